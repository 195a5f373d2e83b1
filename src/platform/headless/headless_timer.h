#pragma once
// The headless side of the periodic timer: a tick is due every period of
// virtual time, and runs when the clock passes it (headless_clock.cpp).
#include <cstdint>

namespace plat::headless {

// The earliest tick due after `nowMs` and no later than `targetMs`; false when none is.
bool NextTimerTick(std::uint32_t nowMs, std::uint32_t targetMs, std::uint32_t* dueMs);
// Runs the first timer's tick due at `dueMs` on that timer's thread and waits
// until its callback has returned; its next tick is due one period later.
void RunTimerTick(std::uint32_t dueMs);
// After the clock jumped back, every timer's next tick is one period from `nowMs`.
void RestartTimerSchedules(std::uint32_t nowMs);

}  // namespace plat::headless
