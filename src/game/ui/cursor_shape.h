#pragma once
// The mouse cursor's shapes: each is a run of frames of the cursor picture,
// which Game.cursorSprite animates.
#include <cstdint>

inline constexpr int CURSOR_SHAPE_COUNT = 21;

struct CursorShape {
  std::int32_t firstFrame;
  std::int32_t frameCount;
};

extern const CursorShape g_CursorShapes[CURSOR_SHAPE_COUNT];

// Points the cursor sprite at the shape's frames. A shape outside the table,
// or a game without a cursor sprite, changes nothing.
void SetCursorShape(std::int32_t shape);
