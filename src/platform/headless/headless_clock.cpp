#include "platform/headless/headless_clock.h"

#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_control.h"
#include "platform/headless/headless_timer.h"

namespace plat::headless {

namespace {
constexpr LocalDate kDefaultDate{2000, 1, 1};
constexpr LocalTime kDefaultTime{2000, 1, 6, 1, 0, 0, 0, 0};
std::uint32_t g_nowMs = 0;
LocalDate g_today = kDefaultDate;
LocalTime g_localTime = kDefaultTime;
bool g_moving = false;  // a move is running its ticks

// The clock moves forward to `targetMs`: every timer tick due on the way runs
// at its own time, with the mixer stepped to that time first; then the mixer
// follows to the target. A move made by a tick's callback only sets the time.
void MoveForwardTo(std::uint32_t targetMs) {
  if (g_moving) {
    g_nowMs = targetMs;
    return;
  }
  g_moving = true;
  std::uint32_t due = 0;
  while (NextTimerTick(g_nowMs, targetMs, &due)) {
    g_nowMs = due;
    FollowClock(due);
    RunTimerTick(due);
  }
  g_nowMs = targetMs;
  FollowClock(targetMs);
  g_moving = false;
}

// Setting the clock back restarts the schedules of the mixer and the timers.
void JumpBackTo(std::uint32_t targetMs) {
  g_nowMs = targetMs;
  FollowClock(targetMs);
  RestartTimerSchedules(targetMs);
}

}  // namespace

std::uint32_t VirtualTimeMs() {
  return g_nowMs;
}

void AdvanceVirtualTimeMs(std::uint32_t ms) {
  MoveForwardTo(g_nowMs + ms);
}

LocalDate VirtualToday() {
  return g_today;
}

LocalTime VirtualNow() {
  return g_localTime;
}

void ResetVirtualClock() {
  JumpBackTo(0);
  g_today = kDefaultDate;
  g_localTime = kDefaultTime;
}

void SetTimeMs(std::uint32_t ms) {
  if (static_cast<std::int32_t>(ms - g_nowMs) >= 0) {
    MoveForwardTo(ms);
  } else {
    JumpBackTo(ms);
  }
}

void AdvanceTimeMs(std::uint32_t ms) {
  AdvanceVirtualTimeMs(ms);
}

void SetToday(LocalDate date) {
  g_today = date;
}

void SetLocalTime(LocalTime time) {
  g_localTime = time;
}

}  // namespace plat::headless
