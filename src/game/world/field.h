#pragma once
// Field play's tables: the day's light and periods, the screen shake's
// pattern, where the clock's hand and day-half marker stand, and the facing
// table of conversations.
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

// A pixel offset or position on the back surface.
struct ScreenPoint {
  std::int32_t x;
  std::int32_t y;
};

// The screen shake moves the frame by these offsets in turn, one a frame.
inline constexpr int SHAKE_PATTERN_LENGTH = 8;
extern const std::array<ScreenPoint, SHAKE_PATTERN_LENGTH> g_ShakePattern;
// Position in the shake pattern; it only ever counts up.
extern std::int32_t g_ShakeStep;

// The clock face: by hour modulo 12, where its hand frame is drawn and where
// the day-half marker stands in the first and in the second half of the day.
inline constexpr int CLOCK_POSITIONS = 12;
extern const std::array<ScreenPoint, CLOCK_POSITIONS> g_ClockHandPositions;
extern const std::array<ScreenPoint, CLOCK_POSITIONS> g_ClockMarkerMorning;
extern const std::array<ScreenPoint, CLOCK_POSITIONS> g_ClockMarkerAfternoon;

// The direction (0..7) from a character toward another at cell offset
// (dx, dy), each -10..10, as conversations turn the two to each other; 8 at
// the centre and for offsets beyond the table. Not exact 45-degree sectors,
// and rows 4 and 9 lean to one side.
inline constexpr int FACING_TABLE_REACH = 10;
std::int32_t FacingTableValue(std::int32_t dx, std::int32_t dy);

// SceneRecord.outdoor of the current scene (0 outside the table): the
// animation sets' variant, whether the leader may run and the vigor gauge.
std::int32_t CurrentSceneOutdoor();

// Script variable 0 is set: the player does not steer the leader, who follows
// its path like the other characters.
bool InCutsceneMode();
