#include "menus/bag_pick_list.h"

#include "engine/anim_widget.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "game/party/bag_draw.h"
#include "game/spine/game.h"

namespace {

constexpr std::int32_t kHighlightLeft = 13;
constexpr std::int32_t kHighlightUp = 3;

bool Holds(std::int32_t left, std::int32_t top, std::int32_t px, std::int32_t py) {
  return left <= px && px <= left + BAG_PICK_ROW_WIDTH && top <= py &&
         py <= top + BAG_PICK_ROW_HEIGHT;
}

void Highlight(Game* game, std::int32_t x, std::int32_t top) {
  AnimWidget* anim = game->anims[MENU_BAG_HIGHLIGHT_ANIM];
  if (anim == nullptr || anim->sprite == nullptr) {
    return;
  }
  Sprite_SetPos(*anim->sprite, x - kHighlightLeft, top - kHighlightUp);
  if (game->backSurface != nullptr) {
    AnimWidget_Update(*anim, *game->backSurface, nullptr);
  }
}

}  // namespace

std::int32_t Bag_DrawPickList(Game* game, const ScrollBar* bar, std::int32_t x, std::int32_t y,
                              std::int32_t visibleRows, std::int32_t mask, bool highlight) {
  const std::int64_t first = bar == nullptr ? 0 : bar->position;
  std::int32_t found = -1;
  std::int64_t entry = 0;
  for (std::int32_t slot = 0; slot < BAG_SLOT_COUNT; ++slot) {
    const ItemRecord& item = game->bag[static_cast<std::size_t>(slot)];
    if (item.count < 1 || (item.type & mask) == 0) {
      continue;
    }
    const std::int64_t row = entry++ - first;
    if (row < 0) {
      continue;
    }
    if (row >= visibleRows) {
      break;
    }
    const std::int32_t top = y + BAG_LIST_ROW_HEIGHT * static_cast<std::int32_t>(row);
    if (Holds(x, top, game->mouseX, game->mouseY)) {
      found = slot;
      if (highlight) {
        Highlight(game, x, top);
      }
    }
    if (game->backSurface != nullptr) {
      Bag_DrawListLine(*game->backSurface, &game->textRes, item, x, top);
    }
  }
  return found;
}
