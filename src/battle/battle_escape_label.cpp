/*
 * Spawns the escape-failed popup pair, with the shadow one pixel right of and below the text, and
 * supplies the callback that draws the label's line.
 */
#include "battle/battle_escape_label.h"

#include "battle/battle_popups.h"
#include "engine/sprite.h"

void ShowEscapeFailedLabel(Game* game, std::int32_t x, std::int32_t y) {
  SpawnPopupPair(game, {POPUP_NUMBER_SHADOW_SCRIPT, WrappingAdd(x, 1), WrappingAdd(y, 1)},
                 {POPUP_NUMBER_TEXT_SCRIPT, x, y}, DrawEscapeFailedLabel, ESCAPE_FAILED_TEXT);
}

std::int32_t DrawEscapeFailedLabel(Sprite* sprite) {
  DrawPopupLine(*sprite, PopupColourCode(*sprite) + PopupText(ESCAPE_FAILED_TEXT), true);
  return 1;
}
