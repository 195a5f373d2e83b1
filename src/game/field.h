#pragma once
// Field play.
#include <array>
#include <cstdint>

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
