#pragma once
// The end of a frame of the screens whose cursor sprite follows the pointer
// itself: the cursor drawn on the back surface, then the frame presented.
class Game;

// Game.cursorSprite drawn where it stands, without camera (nothing without a
// cursor sprite or back surface), then the display presented (nothing without
// one).
void DrawCursorAndPresent(Game* game);
