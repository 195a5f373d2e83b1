#pragma once
// ui/: screen furniture the game's screens share. The six widget pools
// (widget_pools), the cursor's shapes (cursor_shape), the blocking fade to black
// (screen_fade), the end of a frame with the cursor drawn (screen_present),
// the naming line the crafting screens edit (game_edit_line) and the check
// that a script-built screen has its way out (screen_exit).
//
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
