#pragma once
// One cell of a map layer on the 12-pixel grid, as the map file stores it, and
// the layer of cells that the walkers and the path finder read.
#include <cstddef>
#include <cstdint>
#include <vector>

// Flag bits of MapCell.flags.
inline constexpr std::int32_t MCF_TRIGGER = 0x1;  // triggerScript runs when the leader stands here
inline constexpr std::int32_t MCF_EVENT_OBJECT = 0x2;  // eventObject stands anchored here
inline constexpr std::int32_t MCF_EXIT = 0x4;          // standing here enters scene exitTarget
inline constexpr std::int32_t MCF_DEPTH = 0x8;         // a character here sorts by depthKey
// Bit 31: a cell is walkable exactly when its flags word is negative.
inline constexpr std::int32_t MCF_WALKABLE = INT32_MIN;

struct MapCell {
  std::int32_t flags;
  std::int16_t encounterZone;  // row of the fight table for random encounters
  std::int16_t eventObject;    // row of the event-object table
  std::int16_t exitTarget;     // scene number
  std::int16_t triggerScript;  // script number in the scene's bank
  std::int32_t depthKey;
};
static_assert(sizeof(MapCell) == 16);
static_assert(offsetof(MapCell, flags) == 0);
static_assert(offsetof(MapCell, encounterZone) == 4);
static_assert(offsetof(MapCell, eventObject) == 6);
static_assert(offsetof(MapCell, exitTarget) == 8);
static_assert(offsetof(MapCell, triggerScript) == 10);
static_assert(offsetof(MapCell, depthKey) == 12);

// One layer of a map: columns x rows cells, row by row, so cell (c, r) is
// cells[r * columns + c]. An empty layer (0 x 0) is what a failed map load leaves.
struct MapLayer {
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  std::vector<MapCell> cells;
};

// True when the layer has cells and holds exactly columns x rows of them.
inline bool MapLayer_IsUsable(const MapLayer& layer) {
  return layer.columns > 0 && layer.rows > 0 &&
         layer.cells.size() == static_cast<size_t>(layer.columns) * static_cast<size_t>(layer.rows);
}

// The index of cell (x, y) in layer.cells, or -1 when (x, y) lies outside the layer.
inline std::int64_t MapLayer_IndexOf(const MapLayer& layer, std::int32_t x, std::int32_t y) {
  if (x < 0 || y < 0 || x >= layer.columns || y >= layer.rows) {
    return -1;
  }
  const std::int64_t index = std::int64_t{y} * layer.columns + x;
  return static_cast<size_t>(index) < layer.cells.size() ? index : -1;
}

// The cell at (x, y), or null when (x, y) lies outside the layer.
inline MapCell* MapLayer_At(MapLayer& layer, std::int32_t x, std::int32_t y) {
  const std::int64_t index = MapLayer_IndexOf(layer, x, y);
  return index < 0 ? nullptr : &layer.cells[static_cast<size_t>(index)];
}
inline const MapCell* MapLayer_At(const MapLayer& layer, std::int32_t x, std::int32_t y) {
  const std::int64_t index = MapLayer_IndexOf(layer, x, y);
  return index < 0 ? nullptr : &layer.cells[static_cast<size_t>(index)];
}
