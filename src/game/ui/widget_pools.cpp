/*
 * Resets or frees the game's six widget pools. Clearing only nulls every slot. Freeing deletes
 * each widget with its own kind's delete function and nulls its slot, so a later clear, free or
 * lookup finds empty slots.
 */
#include "game/ui/widget_pools.h"

#include <algorithm>

#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/toggle_button.h"
#include "game/spine/game.h"

namespace {

template <typename Widget>
void DeleteSlot(Widget*& slot, void (*deleteWidget)(Widget*)) {
  // The slot is nulled right after the delete, so a second free or a lookup by number sees an
  // empty slot rather than a freed pointer.
  deleteWidget(slot);
  slot = nullptr;
}

}  // namespace

void Game_ClearWidgetPools(Game* game) {
  std::fill(std::begin(game->sprites), std::end(game->sprites), nullptr);
  std::fill(std::begin(game->buttons), std::end(game->buttons), nullptr);
  std::fill(std::begin(game->toggles), std::end(game->toggles), nullptr);
  std::fill(std::begin(game->anims), std::end(game->anims), nullptr);
  std::fill(std::begin(game->labels), std::end(game->labels), nullptr);
  std::fill(std::begin(game->scrollBars), std::end(game->scrollBars), nullptr);
}

void Game_FreeWidgetPools(Game* game) {
  // Every index is visited in every pool, so each pool holds WIDGET_POOL_SIZE slots; empty slots
  // reach the delete functions as null.
  for (int i = 0; i < WIDGET_POOL_SIZE; ++i) {
    DeleteSlot(game->sprites[i], Sprite_Delete);
    DeleteSlot(game->toggles[i], ToggleButton_Delete);
    DeleteSlot(game->labels[i], TextLabel_Delete);
    DeleteSlot(game->scrollBars[i], ScrollBar_Delete);
    DeleteSlot(game->buttons[i], Button_Delete);
    DeleteSlot(game->anims[i], AnimWidget_Delete);
  }
}
