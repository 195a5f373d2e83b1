#pragma once
// The virtual clock and date of the headless backend. Moving the clock forward
// runs the periodic timers' ticks due on the way and steps the mixer along.
#include <cstdint>

#include "platform/clock.h"

namespace plat::headless {

std::uint32_t VirtualTimeMs();
void AdvanceVirtualTimeMs(std::uint32_t ms);
LocalDate VirtualToday();
LocalTime VirtualNow();
void ResetVirtualClock();

}  // namespace plat::headless
