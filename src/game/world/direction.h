#pragma once
// Directions on the cell grid: 0 up, then clockwise, 1 up-right, 2 right,
// 3 down-right, 4 down, 5 down-left, 6 left, 7 up-left.
#include <array>
#include <cstdint>

inline constexpr std::int32_t DIRECTION_COUNT = 8;

struct CellOffset {
  std::int32_t dx;
  std::int32_t dy;
};

// The unit cell step of each direction.
inline constexpr std::array<CellOffset, DIRECTION_COUNT> g_DirectionOffsets = {{
    {0, -1},
    {1, -1},
    {1, 0},
    {1, 1},
    {0, 1},
    {-1, 1},
    {-1, 0},
    {-1, -1},
}};

// The direction table: for an offset (dx, dy) from a centre, dx -40..39 and
// dy -30..29, the direction toward it, or 8 at the centre and on the three
// cells above it. Its sectors are deliberately not exact 45-degree sectors.
inline constexpr std::int32_t DIRECTION_TABLE_WIDTH = 80;
inline constexpr std::int32_t DIRECTION_TABLE_HEIGHT = 60;
inline constexpr std::int32_t DIRECTION_NONE_IN_TABLE = 8;

// The table's value 0..8 for (dx, dy); an offset beyond the table reads the
// nearest entry on its edge.
std::int32_t DirectionTableValue(std::int32_t dx, std::int32_t dy);

// 0..7 toward (x1, y1) from (x0, y0): the table's value for the offset after
// halving dx while |dx| > 38 and dy while |dy| > 28, modulo 8 (the centre gives 0).
std::int32_t DirectionToward(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);

// 0..7 from the signs of the offset between two different cells; equal cells
// are a programming error, reported, and give -1.
std::int32_t DirectionBetweenCells(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                   std::int32_t y1);
