// FindPath per call on a 200 x 150 layer: open ground, where a far goal makes
// the search fill its whole queue, and a maze of one-cell corridors whose only
// path snakes through nearly every open cell.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/world/path_finder.h"

namespace {

constexpr std::int32_t kColumns = 200;
constexpr std::int32_t kRows = 150;

MapLayer MakeLayer(bool walkable) {
  MapLayer layer;
  layer.columns = kColumns;
  layer.rows = kRows;
  layer.cells.assign(static_cast<size_t>(kColumns) * kRows,
                     MapCell{walkable ? MCF_WALKABLE : 0, 0, 0, 0, 0, 0});
  return layer;
}

// Corridors on every fourth row, joined at alternate ends.
MapLayer MakeMaze() {
  MapLayer layer = MakeLayer(false);
  for (std::int32_t y = 0; y < kRows; y += 4) {
    for (std::int32_t x = 0; x < kColumns; ++x) {
      MapLayer_At(layer, x, y)->flags = MCF_WALKABLE;
    }
    const std::int32_t joint = (y / 4) % 2 == 0 ? kColumns - 1 : 0;
    for (std::int32_t step = 1; step < 4 && y + step < kRows; ++step) {
      MapLayer_At(layer, joint, y + step)->flags = MCF_WALKABLE;
    }
  }
  return layer;
}

void RunSearch(benchmark::State& state, MapLayer layer, std::int32_t startX, std::int32_t startY,
               std::int32_t goalX, std::int32_t goalY) {
  std::int64_t nodes = 0;
  for (auto _ : state) {
    PathNode* path = FindPath(layer, startX, startY, goalX, goalY, PATH_DEPTH_LIMIT);
    benchmark::DoNotOptimize(path);
    nodes = 0;
    for (const PathNode* node = path; node != nullptr; node = node->next) {
      ++nodes;
    }
    FreePath(path);
  }
  state.counters["path_nodes"] = static_cast<double>(nodes);
}

void BM_OpenNear(benchmark::State& state) {
  RunSearch(state, MakeLayer(true), 100, 75, 140, 100);
}
void BM_OpenAcrossQueueFills(benchmark::State& state) {
  RunSearch(state, MakeLayer(true), 0, 75, 199, 75);
}
void BM_Maze(benchmark::State& state) {
  // The last corridor, row 148, is entered at column 0 and ends at column 199.
  RunSearch(state, MakeMaze(), 0, 0, kColumns - 1, 148);
}

BENCHMARK(BM_OpenNear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAcrossQueueFills)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Maze)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
