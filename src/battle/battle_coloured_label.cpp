/*
 * Spawns a shadow-and-text popup pair for an item label, with the shadow one pixel down and right.
 * Both are tinted only when the pair was made. The draw callback looks the item up again from the
 * sprite's user value each time it draws.
 */
#include "battle/battle_coloured_label.h"

#include "battle/battle_popups.h"
#include "engine/sprite.h"
#include "game/tables/game_tables.h"

namespace {

void Tint(Sprite& sprite, std::int32_t r, std::int32_t g, std::int32_t b) {
  sprite.tintR = r;
  sprite.tintG = g;
  sprite.tintB = b;
}

}  // namespace

void ShowColouredLabel(Game* game, std::int32_t itemId, std::int32_t x, std::int32_t y) {
  Sprite* shadow = nullptr;
  Sprite* text = nullptr;
  if (SpawnPopupPair(game, {POPUP_NUMBER_SHADOW_SCRIPT, WrappingAdd(x, 1), WrappingAdd(y, 1)},
                     {POPUP_NUMBER_TEXT_SCRIPT, x, y}, DrawColouredLabel, itemId, &shadow, &text)) {
    // A dark red shadow under pale warm text.
    Tint(*shadow, 102, 13, 13);
    Tint(*text, 255, 254, 197);
  }
}

std::int32_t DrawColouredLabel(Sprite* sprite) {
  const ItemRecord* item = FindItemRow(sprite->userValue);
  const std::string body =
      item == nullptr ? PopupText(POPUP_MISS_TEXT)
                      : PopupText(COLOURED_LABEL_PREFIX_TEXT) + PopupText(item->nameTextId);
  DrawPopupLine(*sprite, PopupColourCode(*sprite) + body, true);
  return 1;
}
