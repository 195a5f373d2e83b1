#pragma once
// One cell of a path. A path is a doubly linked list from its first node, the
// start cell, to its last, the goal; whoever holds the first node owns the
// path and frees it node by node.
#include <cstdint>

struct PathNode {
  std::int32_t x = 0;           // cell column
  std::int32_t y = 0;           // cell row
  std::int32_t direction = -1;  // 0..7 toward the next node's cell; -1 in the goal node
  PathNode* next = nullptr;
  PathNode* prev = nullptr;
};
