#pragma once
// The virtual clock and date of the headless backend.
#include <cstdint>

#include "platform/clock.h"

namespace plat::headless {

std::uint32_t VirtualTimeMs();
void AdvanceVirtualTimeMs(std::uint32_t ms);
LocalDate VirtualToday();
void ResetVirtualClock();

}  // namespace plat::headless
