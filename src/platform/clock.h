#pragma once
// The millisecond clock the frame pacing and the random warm-up read, and the
// local date the log header writes and the local time save files keep. The headless backend runs a
// virtual clock that only moves when the program waits or sleeps, or when a test moves it.
#include <cstdint>

namespace plat {

// Milliseconds since an arbitrary start, wrapping at 2^32 like a 32-bit tick
// counter. Compare times by unsigned difference.
std::uint32_t TimeMs();

// Sleeps for at least `ms` milliseconds (headless: advances the virtual clock).
void SleepMs(std::uint32_t ms);

struct LocalDate {
  int year = 0;   // e.g. 2024
  int month = 0;  // 1..12
  int day = 0;    // 1..31
};

// Today's date in local time. The headless backend gives a fixed date
// (2000-01-01 unless a test sets another), so its runs are repeatable.
LocalDate Today();

// The local date and time of day, to the millisecond.
struct LocalTime {
  std::uint16_t year = 0;
  std::uint16_t month = 0;      // 1..12
  std::uint16_t dayOfWeek = 0;  // 0 Sunday .. 6 Saturday
  std::uint16_t day = 0;        // 1..31
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
  std::uint16_t milliseconds = 0;
};

// Now in local time. The headless backend gives a fixed moment (2000-01-01, a
// Saturday, 00:00:00.000 unless a test sets another).
LocalTime Now();

}  // namespace plat
