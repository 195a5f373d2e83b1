#include "platform/headless/headless_clock.h"

#include "platform/headless/headless_control.h"

namespace plat::headless {

namespace {
constexpr LocalDate kDefaultDate{2000, 1, 1};
std::uint32_t g_nowMs = 0;
LocalDate g_today = kDefaultDate;
}  // namespace

std::uint32_t VirtualTimeMs() {
  return g_nowMs;
}

void AdvanceVirtualTimeMs(std::uint32_t ms) {
  g_nowMs += ms;
}

LocalDate VirtualToday() {
  return g_today;
}

void ResetVirtualClock() {
  g_nowMs = 0;
  g_today = kDefaultDate;
}

void SetTimeMs(std::uint32_t ms) {
  g_nowMs = ms;
}

void AdvanceTimeMs(std::uint32_t ms) {
  AdvanceVirtualTimeMs(ms);
}

void SetToday(LocalDate date) {
  g_today = date;
}

}  // namespace plat::headless
