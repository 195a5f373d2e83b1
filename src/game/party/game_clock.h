#pragma once
// The day clock: Game.dayTicks counts the ticks of the day (0..5,399, one a
// field frame while the clock runs), Game.dayPeriod the period of
// g_DayPeriodTable and Game.periodTicks the ticks spent in it; Game.hour is
// dayTicks / 225. The day tint goes off when period 10 begins and on again
// when period 13 begins.
#include <cstdint>

class Game;

inline constexpr std::int32_t DAY_TICKS = 5400;
inline constexpr std::int32_t TICKS_PER_HOUR = 225;
inline constexpr std::int32_t HOURS_PER_DAY = 24;

// Set for the frame in which the hour changed; the hourly character schedules
// read it.
extern std::uint8_t g_HourChanged;

// One tick: dayTicks and periodTicks advance; once the period's length is
// spent the next period begins (after the last comes period 0), switching the
// tint at periods 10 and 13. The hour is not touched. A period outside the
// table, as a damaged save may hold, counts as period 0.
void AdvanceDayClock(Game* game);

// Sets the clock to the start of the hour (taken modulo 24; a negative hour
// keeps its sign and so sets the first tick of the day), replaying the ticks
// from the day's start so the period and the tint are as the running clock
// would have them: hour 0 leaves dayTicks at 1, hour h in 1-23 at 225h. Then
// the hour is set and g_HourChanged raised.
void SetGameClock(Game* game, std::int32_t hour);

void GameClock_Reset();
