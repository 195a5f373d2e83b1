#include "game/world/path_finder.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

#include "game/world/direction.h"
#include "game/world/marker_grid.h"
#include "game/world/path_report.h"

namespace {

struct PathQueueEntry {
  std::int32_t x;
  std::int32_t y;
  std::int32_t depth;
  std::int32_t parent;  // queue index of the entry this one was reached from; -1 for the start
};

// One search runs at a time, on the window thread, so all share the queue.
PathQueueEntry g_PathQueue[PATH_QUEUE_SIZE];

void ShowIllegalPositionBox(std::int32_t startX, std::int32_t startY, std::int32_t goalX,
                            std::int32_t goalY) {
  char text[128];
  std::snprintf(
      text, sizeof text,
      "\xA4\xA3\xA6\x58\xAA\x6B\xAA\xBA\xB7\x6A\xB4\x4D\xA6\xEC\xB8\x6D\xB0\x5F\xA9\x6C:%d %d"
      "\xB2\xD7\xA4\xEE:%d %d" /* 不合法的搜尋位置起始:%d %d終止:%d %d */,
      startX, startY, goalX, goalY);
  PathReport_ShowMessage(text, "\xB8\xF4\xAE\x7C\xB7\x6A\xB4\x4D" /* 路徑搜尋 */);
}

// Bit 31 of the flags word: walkable exactly when the word is negative.
bool IsWalkable(const MapCell& cell) {
  return cell.flags < 0;
}

// One of the eight neighbours, in the order the search tries them: its cell
// offset and the offsets of its byte in the visited grid and its layer cell.
struct NeighbourStep {
  std::int32_t dx;
  std::int32_t dy;
  std::ptrdiff_t marker;
  std::ptrdiff_t cell;
};

// Breadth first from the start, marking cells as they are queued and testing
// for the goal as they leave the queue. Returns the goal's queue index, or -1.
// The grid's set border keeps every neighbour of a queued cell on the grid,
// and a neighbour not yet marked lies inside the layer, so neighbours are
// reached by offsets without bounds checks.
std::int32_t SearchQueue(const MapLayer& layer, MarkerGrid& marker, std::int32_t startX,
                         std::int32_t startY, std::int32_t goalX, std::int32_t goalY,
                         std::int32_t depthLimit) {
  const std::int32_t firstDirection = DirectionToward(startX, startY, goalX, goalY);
  NeighbourStep steps[DIRECTION_COUNT];
  for (std::int32_t k = 0; k < DIRECTION_COUNT; ++k) {
    const CellOffset step = g_DirectionOffsets[(firstDirection + k) % DIRECTION_COUNT];
    steps[k] = {step.dx, step.dy, step.dx + std::ptrdiff_t{marker.width} * step.dy,
                step.dx + std::ptrdiff_t{layer.columns} * step.dy};
  }
  std::uint8_t* const marks = marker.cells.get();
  const MapCell* const cells = layer.cells.data();
  g_PathQueue[0] = {startX, startY, 0, -1};
  MarkerSet(&marker, startX, startY);
  std::int32_t tail = 1;
  for (std::int32_t head = 0; head != tail; ++head) {
    const PathQueueEntry entry = g_PathQueue[head];
    if (entry.x == goalX && entry.y == goalY) {
      return head;
    }
    if (entry.depth > depthLimit) {
      return -1;
    }
    const std::ptrdiff_t markerAt = MarkerIndex(marker, entry.x, entry.y);
    const std::ptrdiff_t cellAt = std::ptrdiff_t{layer.columns} * entry.y + entry.x;
    for (const NeighbourStep& step : steps) {
      std::uint8_t& mark = marks[markerAt + step.marker];
      if (mark != 0) {
        continue;
      }
      // A blocked cell is marked too, so it is tested only once.
      mark = 1;
      if (!IsWalkable(cells[cellAt + step.cell])) {
        continue;
      }
      g_PathQueue[tail] = {entry.x + step.dx, entry.y + step.dy, entry.depth + 1, head};
      if (++tail == PATH_QUEUE_SIZE) {
        return -1;
      }
    }
  }
  return -1;
}

// The path from the start to the goal entry, built backward from the goal.
PathNode* BuildPath(std::int32_t goalEntry) {
  const PathQueueEntry& goal = g_PathQueue[goalEntry];
  PathNode* first = new (std::nothrow) PathNode{goal.x, goal.y, -1, nullptr, nullptr};
  if (first == nullptr) {
    return nullptr;
  }
  for (std::int32_t i = goal.parent; i >= 0; i = g_PathQueue[i].parent) {
    const PathQueueEntry& entry = g_PathQueue[i];
    PathNode* node = new (std::nothrow)
        PathNode{entry.x, entry.y, DirectionBetweenCells(entry.x, entry.y, first->x, first->y),
                 first, nullptr};
    if (node == nullptr) {
      FreePath(first);
      return nullptr;
    }
    first->prev = node;
    first = node;
  }
  return first;
}

}  // namespace

PathNode* FindPath(MapLayer& layer, std::int32_t startX, std::int32_t startY, std::int32_t goalX,
                   std::int32_t goalY, std::int32_t depthLimit) {
  if (startX < 0 || startY < 0 || goalX < 0 || goalY < 0) {
    ShowIllegalPositionBox(startX, startY, goalX, goalY);
    return nullptr;
  }
  // An empty layer has no cell to search, and a start beyond the layer has no
  // byte in the visited grid, whose size must also fit its int32 fields.
  if (!MapLayer_IsUsable(layer) || layer.columns > INT32_MAX - 2 || layer.rows > INT32_MAX - 2 ||
      startX >= layer.columns || startY >= layer.rows) {
    return nullptr;
  }
  goalX = std::min(goalX, layer.columns - 1);
  goalY = std::min(goalY, layer.rows - 1);
  if (startX == goalX && startY == goalY) {
    return nullptr;
  }
  std::unique_ptr<MarkerGrid> marker;
  if (!MarkerCreate(marker, 0, 0, layer.columns + 2, layer.rows + 2)) {
    return nullptr;
  }
  // The goal counts as walkable during the search, whatever it holds.
  MapCell& goalCell = *MapLayer_At(layer, goalX, goalY);
  const std::int32_t goalFlags = goalCell.flags;
  goalCell.flags = -1;
  const std::int32_t goalEntry =
      SearchQueue(layer, *marker, startX, startY, goalX, goalY, depthLimit);
  MarkerDestroy(marker);
  goalCell.flags = goalFlags;
  return goalEntry < 0 ? nullptr : BuildPath(goalEntry);
}

void FreePath(PathNode* path) {
  while (path != nullptr) {
    PathNode* next = path->next;
    delete path;
    path = next;
  }
}

bool IsCellBlocked(const MapLayer& layer, std::int32_t x, std::int32_t y) {
  const MapCell* cell = MapLayer_At(layer, x, y);
  return cell == nullptr || !IsWalkable(*cell);
}
