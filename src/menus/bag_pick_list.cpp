/*
 * Draws a filtered, scrolled slice of the bag as a list and finds the row under the pointer.
 * Bag_DrawPickList keeps bag slots that have items and match the type mask, and feeds them in slot
 * order to BagPickRows_Add. Other filters can feed the same BagPickRows after BagPickRows_Start.
 * Each Add counts one entry, skips those above the scroll position, and stops the feed once the
 * visible rows are full.
 */
#include "menus/bag_pick_list.h"

#include "engine/anim_widget.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "game/party/bag_draw.h"
#include "game/spine/game.h"

namespace {

constexpr std::int32_t kHighlightLeft = 13;
constexpr std::int32_t kHighlightUp = 3;

// Both edges count, so a row at x 100 answers to pointer x 100 through 260.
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
  BagPickRows rows = BagPickRows_Start(game, bar, x, y, visibleRows, highlight);
  for (std::int32_t slot = 0; slot < BAG_SLOT_COUNT; ++slot) {
    const ItemRecord& item = game->bag[static_cast<std::size_t>(slot)];
    // Empty slots and other categories never reach BagPickRows_Add, so they take no row; the walk
    // ends at the first refusal.
    if (item.count >= 1 && (item.type & mask) != 0 && !BagPickRows_Add(rows, slot)) {
      break;
    }
  }
  return rows.found;
}

BagPickRows BagPickRows_Start(Game* game, const ScrollBar* bar, std::int32_t x, std::int32_t y,
                              std::int32_t visibleRows, bool highlight) {
  return BagPickRows{game, bar == nullptr ? 0 : bar->position, x, y, visibleRows, highlight};
}

bool BagPickRows_Add(BagPickRows& rows, std::int32_t slot) {
  // Every call consumes an entry, shown or not: with the bar at 3, entries 0 to 2 return true
  // undrawn and entry 3 lands on row 0.
  const std::int64_t row = rows.entry++ - rows.first;
  if (row < 0) {
    return true;
  }
  if (row >= rows.visibleRows) {
    return false;
  }
  Game* game = rows.game;
  const std::int32_t top = rows.y + BAG_LIST_ROW_HEIGHT * static_cast<std::int32_t>(row);
  // The hit test runs even when nothing can be drawn, so the result holds without a back surface.
  if (Holds(rows.x, top, game->mouseX, game->mouseY)) {
    rows.found = slot;
    if (rows.highlight) {
      Highlight(game, rows.x, top);
    }
  }
  if (game->backSurface != nullptr) {
    Bag_DrawListLine(*game->backSurface, &game->textRes, game->bag[static_cast<std::size_t>(slot)],
                     rows.x, top);
  }
  return true;
}
