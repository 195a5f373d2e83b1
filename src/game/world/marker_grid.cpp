#include "game/world/marker_grid.h"

#include <cstring>
#include <new>
#include <utility>

#include "game/world/path_report.h"

namespace {

// The byte of (x, y), or null beyond the border.
uint8_t* MarkerByte(const MarkerGrid& grid, int32_t x, int32_t y) {
  const int64_t column = int64_t{x} - grid.x0 + 1;
  const int64_t row = int64_t{y} - grid.y0 + 1;
  if (column < 0 || row < 0 || column >= grid.width || row >= grid.height) {
    return nullptr;
  }
  return &grid.cells[static_cast<size_t>(row * grid.width + column)];
}

}  // namespace

bool MarkerCreate(std::unique_ptr<MarkerGrid>& grid, int32_t x0, int32_t y0, int32_t width,
                  int32_t height) {
  grid.reset();
  if (!PATH_CHECK(width > 0 && height > 0)) {
    return false;
  }
  std::unique_ptr<MarkerGrid> created(new (std::nothrow) MarkerGrid);
  if (created == nullptr) {
    return false;
  }
  const size_t w = static_cast<size_t>(width);
  const size_t h = static_cast<size_t>(height);
  created->cells.reset(new (std::nothrow) uint8_t[w * h]());
  if (created->cells == nullptr) {
    return false;
  }
  created->x0 = x0;
  created->y0 = y0;
  created->width = width;
  created->height = height;
  uint8_t* cells = created->cells.get();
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

bool MarkerIsSet(const MarkerGrid* grid, int32_t x, int32_t y) {
  if (!PATH_CHECK(grid != nullptr)) {
    return true;
  }
  const uint8_t* byte = MarkerByte(*grid, x, y);
  if (!PATH_CHECK(byte != nullptr)) {
    return true;
  }
  return *byte != 0;
}

void MarkerSet(MarkerGrid* grid, int32_t x, int32_t y) {
  if (!PATH_CHECK(grid != nullptr)) {
    return;
  }
  uint8_t* byte = MarkerByte(*grid, x, y);
  if (!PATH_CHECK(byte != nullptr) || !PATH_CHECK(*byte == 0)) {
    return;
  }
  *byte = 1;
}
