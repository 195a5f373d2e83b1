#pragma once
// Breadth-first path finding over one map layer, in the eight directions.
#include <cstdint>

#include "game/world/map_cell.h"
#include "game/world/path_node.h"

// Entries of the search queue, shared by every search; a search that would
// need more comes back without a path.
inline constexpr std::int32_t PATH_QUEUE_SIZE = 9999;
// The depth limit every caller passes.
inline constexpr std::int32_t PATH_DEPTH_LIMIT = 9999;

// A shortest path in steps from the start cell to the goal cell, or null.
// The goal is pulled onto the last column and row when beyond them, and is
// entered even when blocked. Among equally short paths the search prefers
// steps clockwise from the direction toward the goal. The layer is written
// during the search (the goal's flags) and is exactly as before afterwards.
// No path: a negative coordinate (shown in a message box), an empty layer, a
// start outside the layer or equal to the goal, an unreachable goal, a search
// deeper than the limit or larger than the queue, or memory running out.
PathNode* FindPath(MapLayer& layer, std::int32_t startX, std::int32_t startY, std::int32_t goalX,
                   std::int32_t goalY, std::int32_t depthLimit);

// Frees every node of the path from the given node on.
void FreePath(PathNode* path);

// True when (x, y) lies outside the layer or its cell is not walkable.
bool IsCellBlocked(const MapLayer& layer, std::int32_t x, std::int32_t y);
