/*
 * Builds, queries and marks the visited-cell grid of a search. MarkerCreate allocates a zeroed
 * byte array and sets its outer ring. MarkerIsSet and MarkerSet reach a byte only through
 * MarkerByte, which refuses cells beyond the ring. Argument errors are reported through PATH_CHECK
 * and turn into a failure result instead of a crash.
 */
#include "game/world/marker_grid.h"

#include <cstring>
#include <new>
#include <utility>

#include "game/world/path_report.h"

namespace {

// The byte of (x, y), or null beyond the border.
std::uint8_t* MarkerByte(const MarkerGrid& grid, std::int32_t x, std::int32_t y) {
  // The +1 makes the area's origin column 1 and row 1. Example: with x0 = 0, x = -1 gives column
  // 0, the ring itself, which still has a byte.
  const std::int64_t column = std::int64_t{x} - grid.x0 + 1;
  const std::int64_t row = std::int64_t{y} - grid.y0 + 1;
  if (column < 0 || row < 0 || column >= grid.width || row >= grid.height) {
    return nullptr;
  }
  return &grid.cells[static_cast<size_t>(MarkerIndex(grid, x, y))];
}

}  // namespace

bool MarkerCreate(std::unique_ptr<MarkerGrid>& grid, std::int32_t x0, std::int32_t y0,
                  std::int32_t width, std::int32_t height) {
  grid.reset();
  if (!PATH_CHECK(width > 0 && height > 0)) {
    return false;
  }
  // Both allocations are nothrow. On failure, created frees whatever it holds, and grid stays
  // reset.
  std::unique_ptr<MarkerGrid> created(new (std::nothrow) MarkerGrid);
  if (created == nullptr) {
    return false;
  }
  const size_t w = static_cast<size_t>(width);
  const size_t h = static_cast<size_t>(height);
  // The () zero-fills every byte.
  created->cells.reset(new (std::nothrow) std::uint8_t[w * h]());
  if (created->cells == nullptr) {
    return false;
  }
  created->x0 = x0;
  created->y0 = y0;
  created->width = width;
  created->height = height;
  std::uint8_t* cells = created->cells.get();
  // Example: width 4, height 3 gives rows 1111, 1001, 1111. With height 1, both memsets set the
  // same row.
  std::memset(cells, 1, w);
  std::memset(cells + (h - 1) * w, 1, w);
  for (size_t row = 1; row + 1 < h; ++row) {
    cells[row * w] = 1;
    cells[row * w + w - 1] = 1;
  }
  grid = std::move(created);
  return true;
}

void MarkerDestroy(std::unique_ptr<MarkerGrid>& grid) {
  grid.reset();
}

bool MarkerIsSet(const MarkerGrid* grid, std::int32_t x, std::int32_t y) {
  if (!PATH_CHECK(grid != nullptr)) {
    // A missing grid reads as set, so a search treats it as a wall.
    return true;
  }
  const std::uint8_t* byte = MarkerByte(*grid, x, y);
  if (!PATH_CHECK(byte != nullptr)) {
    return true;
  }
  return *byte != 0;
}

void MarkerSet(MarkerGrid* grid, std::int32_t x, std::int32_t y) {
  if (!PATH_CHECK(grid != nullptr)) {
    return;
  }
  std::uint8_t* byte = MarkerByte(*grid, x, y);
  if (!PATH_CHECK(byte != nullptr) || !PATH_CHECK(*byte == 0)) {
    return;
  }
  *byte = 1;
}
