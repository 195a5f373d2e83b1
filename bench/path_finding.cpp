// FindPath per call on a 200 x 150 layer, next to a plain breadth-first search
// of the same rules written here (the reference it must not be slower than):
// open ground with a near goal; open ground with a far goal, where the search
// fills its whole queue and finds no path; and a maze of one-cell corridors
// whose only path snakes through nearly every open cell. Before timing, each
// layer's FindPath path is checked against the reference's, node for node.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/world/direction.h"
#include "game/world/path_finder.h"
#include "same_run_ratios.h"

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

// The same search written plainly: a visited vector, a bounds check and a
// cell lookup per neighbour, the goal open whatever it holds, the same queue
// size, depth limit and clockwise order from the direction toward the goal.
PathNode* ReferenceFindPath(const MapLayer& layer, std::int32_t startX, std::int32_t startY,
                            std::int32_t goalX, std::int32_t goalY, std::int32_t depthLimit) {
  struct Entry {
    std::int32_t x;
    std::int32_t y;
    std::int32_t depth;
    std::int32_t parent;
  };
  goalX = std::min(goalX, layer.columns - 1);
  goalY = std::min(goalY, layer.rows - 1);
  if (startX == goalX && startY == goalY) {
    return nullptr;
  }
  std::vector<std::uint8_t> visited(static_cast<size_t>(layer.columns) * layer.rows);
  // One queue for every search, as FindPath has.
  static std::vector<Entry> queue(PATH_QUEUE_SIZE);
  queue.clear();
  queue.push_back({startX, startY, 0, -1});
  visited[static_cast<size_t>(startY) * layer.columns + startX] = 1;
  const std::int32_t first = DirectionToward(startX, startY, goalX, goalY);
  std::int32_t found = -1;
  for (size_t head = 0; head < queue.size() && found < 0; ++head) {
    const Entry entry = queue[head];
    if (entry.x == goalX && entry.y == goalY) {
      found = static_cast<std::int32_t>(head);
      break;
    }
    if (entry.depth > depthLimit) {
      break;
    }
    for (std::int32_t k = 0; k < DIRECTION_COUNT; ++k) {
      const CellOffset step = g_DirectionOffsets[(first + k) % DIRECTION_COUNT];
      const std::int32_t x = entry.x + step.dx;
      const std::int32_t y = entry.y + step.dy;
      if (x < 0 || y < 0 || x >= layer.columns || y >= layer.rows) {
        continue;
      }
      const size_t index = static_cast<size_t>(y) * layer.columns + x;
      if (visited[index] != 0) {
        continue;
      }
      visited[index] = 1;
      if (!(x == goalX && y == goalY) && layer.cells[index].flags >= 0) {
        continue;
      }
      queue.push_back({x, y, entry.depth + 1, static_cast<std::int32_t>(head)});
      if (queue.size() == PATH_QUEUE_SIZE) {
        return nullptr;
      }
    }
  }
  if (found < 0) {
    return nullptr;
  }
  PathNode* path = new PathNode{goalX, goalY, -1, nullptr, nullptr};
  for (std::int32_t i = queue[static_cast<size_t>(found)].parent; i >= 0;
       i = queue[static_cast<size_t>(i)].parent) {
    const Entry& entry = queue[static_cast<size_t>(i)];
    PathNode* node = new PathNode{
        entry.x, entry.y, DirectionBetweenCells(entry.x, entry.y, path->x, path->y), path, nullptr};
    path->prev = node;
    path = node;
  }
  return path;
}

struct Search {
  const char* name;
  MapLayer layer;
  std::int32_t startX;
  std::int32_t startY;
  std::int32_t goalX;
  std::int32_t goalY;
};

// The last maze corridor, row 148, is entered at column 0 and ends at column 199.
const std::vector<Search>& Searches() {
  static const std::vector<Search> searches = {
      {"OpenNear", MakeLayer(true), 100, 75, 140, 100},
      {"OpenAcrossQueueFills", MakeLayer(true), 0, 75, 199, 75},
      {"Maze", MakeMaze(), 0, 0, kColumns - 1, 148},
  };
  return searches;
}

std::string Describe(const PathNode* path) {
  std::string text;
  for (const PathNode* node = path; node != nullptr; node = node->next) {
    text += std::to_string(node->x) + "," + std::to_string(node->y) + ":" +
            std::to_string(node->direction) + " ";
  }
  return text;
}

// Exits when FindPath and the reference disagree on any layer.
void CheckSameResults() {
  for (const Search& search : Searches()) {
    MapLayer layer = search.layer;
    PathNode* fast =
        FindPath(layer, search.startX, search.startY, search.goalX, search.goalY, PATH_DEPTH_LIMIT);
    PathNode* plain = ReferenceFindPath(search.layer, search.startX, search.startY, search.goalX,
                                        search.goalY, PATH_DEPTH_LIMIT);
    const bool same = Describe(fast) == Describe(plain);
    FreePath(fast);
    FreePath(plain);
    if (!same) {
      std::fprintf(stderr, "%s: FindPath and the reference differ\n", search.name);
      std::exit(1);
    }
  }
}

template <bool Reference>
void RunSearch(benchmark::State& state, const Search* search) {
  MapLayer layer = search->layer;
  std::int64_t nodes = 0;
  for (auto _ : state) {
    PathNode* path = Reference ? ReferenceFindPath(layer, search->startX, search->startY,
                                                   search->goalX, search->goalY, PATH_DEPTH_LIMIT)
                               : FindPath(layer, search->startX, search->startY, search->goalX,
                                          search->goalY, PATH_DEPTH_LIMIT);
    benchmark::DoNotOptimize(path);
    nodes = 0;
    for (const PathNode* node = path; node != nullptr; node = node->next) {
      ++nodes;
    }
    FreePath(path);
  }
  state.counters["path_nodes"] = static_cast<double>(nodes);
}

std::string ReferenceOf(const std::string& name) {
  const std::string prefix = "FindPath/";
  return name.rfind(prefix, 0) == 0 ? "reference/" + name.substr(prefix.size()) : "";
}

}  // namespace

int main(int argc, char** argv) {
  CheckSameResults();
  for (const Search& search : Searches()) {
    benchmark::RegisterBenchmark((std::string("FindPath/") + search.name).c_str(), RunSearch<false>,
                                 &search)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("reference/") + search.name).c_str(), RunSearch<true>,
                                 &search)
        ->Unit(benchmark::kMicrosecond);
  }
  return bench_ratio::Main(argc, argv, ReferenceOf);
}
