/*
 * Ends a frame by drawing the cursor sprite onto the back surface at no offset, then presenting.
 * Each step is skipped when its object is missing.
 */
#include "game/ui/screen_present.h"

#include "engine/display.h"
#include "engine/sprite.h"
#include "game/spine/game.h"

void DrawCursorAndPresent(Game* game) {
  if (game->cursorSprite != nullptr && game->backSurface != nullptr) {
    Sprite_DrawAnimated(*game->cursorSprite, *game->backSurface, 0, 0);
  }
  if (game->display != nullptr) {
    Display_Present(*game->display);
  }
}
