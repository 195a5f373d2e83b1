#pragma once
// The visited-cell grid of a search: one byte per cell, 1 once visited, with a
// ring of set bytes around the area so a search never steps off it.
#include <cstddef>
#include <cstdint>
#include <memory>

struct MarkerGrid {
  std::int32_t x0 = 0;  // area origin
  std::int32_t y0 = 0;
  std::int32_t width = 0;  // in cells, the border included
  std::int32_t height = 0;
  // Cell (x, y) is byte (x - x0 + 1) + width * (y - y0 + 1).
  std::unique_ptr<std::uint8_t[]> cells;
};

// The byte of (x, y) in grid.cells, unchecked. A search that walks the bytes by
// neighbour offsets stays on the grid: the set ring stops it at the border.
inline std::ptrdiff_t MarkerIndex(const MarkerGrid& grid, std::int32_t x, std::int32_t y) {
  return (std::ptrdiff_t{x} - grid.x0 + 1) +
         std::ptrdiff_t{grid.width} * (std::ptrdiff_t{y} - grid.y0 + 1);
}

// A zeroed grid whose outer ring is set; false when memory runs out or the
// size is not positive, and then nothing is left allocated.
bool MarkerCreate(std::unique_ptr<MarkerGrid>& grid, std::int32_t x0, std::int32_t y0,
                  std::int32_t width, std::int32_t height);

// Frees the grid and clears the reference.
void MarkerDestroy(std::unique_ptr<MarkerGrid>& grid);

// A missing grid or a cell beyond the border is a reported programming error
// and reads as set, so a search treats it as a wall.
bool MarkerIsSet(const MarkerGrid* grid, std::int32_t x, std::int32_t y);

// Marking a cell already set, a missing grid or a cell beyond the border is a
// reported programming error and changes nothing.
void MarkerSet(MarkerGrid* grid, std::int32_t x, std::int32_t y);
