/*
 * Each call checks the backend at the time of the call and uses either the headless virtual clock
 * or the system clocks.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/backend.h"
#include "platform/headless/headless_clock.h"

namespace plat {

std::uint32_t TimeMs() {
  if (Backend_IsHeadless()) {
    return headless::VirtualTimeMs();
  }
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  // Keeps the low 32 bits of the steady clock's milliseconds, so the value wraps about every 49.7
  // days.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void SleepMs(std::uint32_t ms) {
  if (Backend_IsHeadless()) {
    headless::AdvanceVirtualTimeMs(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

LocalDate Today() {
  if (Backend_IsHeadless()) {
    return headless::VirtualToday();
  }
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  // localtime_r is the POSIX reentrant form and does not share a static result between threads.
  localtime_r(&now, &parts);
  return LocalDate{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

LocalTime Now() {
  if (Backend_IsHeadless()) {
    return headless::VirtualNow();
  }
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm parts{};
  localtime_r(&now.tv_sec, &parts);
  // Narrows each field to 16 bits. Every value shown, including the year, fits.
  const auto field = [](long value) { return static_cast<std::uint16_t>(value); };
  return LocalTime{field(parts.tm_year + 1900), field(parts.tm_mon + 1),     field(parts.tm_wday),
                   field(parts.tm_mday),        field(parts.tm_hour),        field(parts.tm_min),
                   field(parts.tm_sec),         field(now.tv_nsec / 1000000)};
}

}  // namespace plat
