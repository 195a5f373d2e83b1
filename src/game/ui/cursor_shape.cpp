/*
 * Holds the table of cursor shapes and switches the global game's cursor sprite between them by
 * setting the run of frames its animation uses.
 */
#include "game/ui/cursor_shape.h"

#include "engine/sprite.h"
#include "game/spine/game.h"

// The runs lie end to end: each firstFrame is the previous firstFrame plus its frameCount, e.g.
// shape 1 starts at 0 + 16 = 16.
const CursorShape g_CursorShapes[CURSOR_SHAPE_COUNT] = {
    {0, 16},   {16, 8},   {24, 8},   {32, 8},   {40, 8},   {48, 8},   {56, 8},
    {64, 8},   {72, 8},   {80, 16},  {96, 8},   {104, 16}, {120, 16}, {136, 16},
    {152, 16}, {168, 16}, {184, 16}, {200, 16}, {216, 21}, {237, 8},  {245, 16},
};

void SetCursorShape(std::int32_t shape) {
  if (shape < 0 || shape >= CURSOR_SHAPE_COUNT || g_Game == nullptr ||
      g_Game->cursorSprite == nullptr) {
    return;
  }
  g_Game->cursorSprite->frameBase = g_CursorShapes[shape].firstFrame;
  g_Game->cursorSprite->frameCount = g_CursorShapes[shape].frameCount;
}
