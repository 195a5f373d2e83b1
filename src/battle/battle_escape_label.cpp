#include "battle/battle_escape_label.h"

#include "battle/battle_popups.h"
#include "engine/sprite.h"

namespace {

constexpr std::int32_t kTextScript = 20000;
constexpr std::int32_t kShadowScript = 20001;

}  // namespace

void ShowEscapeFailedLabel(Game* game, std::int32_t x, std::int32_t y) {
  SpawnPopupPair(game, {kShadowScript, WrappingAdd(x, 1), WrappingAdd(y, 1)}, {kTextScript, x, y},
                 DrawEscapeFailedLabel, ESCAPE_FAILED_TEXT);
}

std::int32_t DrawEscapeFailedLabel(Sprite* sprite) {
  DrawPopupLine(*sprite, PopupColourCode(*sprite) + PopupText(ESCAPE_FAILED_TEXT), true);
  return 1;
}
