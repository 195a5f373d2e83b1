#pragma once
// Field play.
#include <array>
#include <cstdint>

// Leader steps since the last encounter check that fired; 0 when a scene loads.
extern std::int32_t g_EncounterSteps;

// Light factors r, g, b of one row (0..128, 128 leaves the channel unchanged).
struct LightRow {
  std::int32_t r;
  std::int32_t g;
  std::int32_t b;
};

inline constexpr int LIGHT_TABLE_ROWS = 105;

// The day's light: row 0 is the day; green and blue fall toward the evening
// (rows 1-49), then the rows turn to a dark blue night (down to row 72) and
// return to neutral (rows 74-104).
extern const std::array<LightRow, LIGHT_TABLE_ROWS> g_LightTable;

// One period of the day: the g_LightTable row that lights it and its length in
// units of DAY_PERIOD_TICK_UNIT clock ticks.
struct DayPeriod {
  std::int32_t lightRow;
  std::int32_t duration;
};

inline constexpr int DAY_PERIOD_COUNT = 107;
inline constexpr int DAY_PERIOD_TICK_UNIT = 15;

// The day's periods in order; their durations add up to one day of 5,400
// ticks. The dawn periods 0-9 take the last light rows (95-104), the day
// periods 10-12 row 0, and from period 13 on the light runs through rows 1-94
// into the night.
extern const std::array<DayPeriod, DAY_PERIOD_COUNT> g_DayPeriodTable;
