/*
 * Runs the select frame's item list. Outside pick mode it draws the screen's idle list and returns
 * what the drawer returns. In pick mode it hit-tests the rows, clamps the pick to the list's
 * length, moves the highlight, draws the active slot's list and places a clicked entry into that
 * slot. The layout's masks and its forgeFilter flag decide which filter is used, and the count,
 * draw and nth lookup always use the same one. The pick row lives in Game.pickCounter and the
 * active slot in Game.listRow.
 */
#include "menus/craft_screen_list.h"

#include <algorithm>

#include "engine/anim_widget.h"
#include "engine/input.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "game/party/bag.h"
#include "game/party/bag_draw.h"
#include "game/spine/game.h"
#include "menus/bag_pick_list.h"
#include "menus/craft_screen_layout.h"
#include "menus/forge_materials.h"

namespace {

constexpr std::int32_t kListX = 485;
constexpr std::int32_t kListY = 256;
constexpr std::int32_t kHitLeft = 455;
constexpr std::int32_t kHitRight = 660;
constexpr std::int32_t kHitHeight = 30;

// Slot 0 takes the base list; every other slot takes the material list.
std::int32_t SlotMask(const Game& game, const CraftScreenLayout& layout) {
  return game.listRow == 0 ? layout.baseMask : layout.materialMask;
}

int CountEntries(const Game& game, const CraftScreenLayout& layout, std::int32_t mask) {
  return layout.forgeFilter ? CountForgeMaterials(game.bag, mask) : Bag_CountByMask(game.bag, mask);
}

int NthEntry(const Game& game, const CraftScreenLayout& layout, std::int32_t mask, int n) {
  return layout.forgeFilter ? FindNthForgeMaterial(game.bag, mask, n)
                            : Bag_FindNthByMask(game.bag, mask, n);
}

void DrawEntries(Game* game, const CraftScreenLayout& layout, std::int32_t mask,
                 const ScrollBar* bar) {
  if (layout.forgeFilter) {
    DrawForgeMaterialList(game, bar, kListX, kListY, CRAFT_LIST_ROWS, mask, false);
  } else {
    Bag_DrawPickList(game, bar, kListX, kListY, CRAFT_LIST_ROWS, mask, false);
  }
}

// The range is the entry count minus the nine visible rows: 14 entries give 5, and fewer than nine
// give a negative value.
void SetRange(ScrollBar* bar, int entries) {
  if (bar != nullptr) {
    ScrollBar_SetRange(*bar, entries - CRAFT_LIST_ROWS);
  }
}

// The row under the pointer becomes the pick; true when there is one.
bool HoverRow(Game* game) {
  bool over = false;
  for (std::int32_t r = 0; r < CRAFT_LIST_ROWS; ++r) {
    const std::int32_t top = CRAFT_LIST_HIT_TOP + BAG_LIST_ROW_HEIGHT * r;
    if (kHitLeft < game->mouseX && game->mouseX < kHitRight && top < game->mouseY &&
        game->mouseY < top + kHitHeight) {
      game->pickCounter = r;
      over = true;
    }
  }
  return over;
}

void ShowPick(Game* game) {
  AnimWidget* highlight = game->anims[MENU_BAG_HIGHLIGHT_ANIM];
  if (highlight == nullptr || game->backSurface == nullptr) {
    return;
  }
  if (highlight->sprite != nullptr) {
    Sprite_SetPos(*highlight->sprite, highlight->sprite->x,
                  CRAFT_LIST_HIT_TOP + BAG_LIST_ROW_HEIGHT * game->pickCounter);
  }
  AnimWidget_Update(*highlight, *game->backSurface, nullptr);
}

std::int32_t RunPickList(Game* game, const CraftScreenLayout& layout, ScrollBar* bar) {
  // A left click chooses only when the pointer is over a row, and HoverRow has already made that
  // row the pick.
  bool choose = HoverRow(game) && (game->inputBits & MB_LEFT_CLICK) != 0;
  // A right click leaves pick mode and rewinds the scroll bar, but the rest of this frame still
  // runs the pick list.
  if ((game->inputBits & MB_RIGHT_CLICK) != 0) {
    game->itemHeld = 0;
    if (bar != nullptr) {
      ScrollBar_SetPosV(*bar, 0);
    }
  }
  const std::int32_t mask = SlotMask(*game, layout);
  const int entries = CountEntries(*game, layout, mask);
  SetRange(bar, entries);
  const int position = bar != nullptr ? bar->position : 0;
  // The entry is found from the pick row plus the scroll position. For example, 5 entries with row
  // 7 and position 0 give 7 >= 5, so nothing is chosen and the pick moves to row 4. An empty list
  // puts the pick on row 0.
  if (entries <= game->pickCounter + position) {
    choose = false;
    game->pickCounter = std::max(entries - 1, 0);
  }
  // The highlight is drawn before the entries, so the list's text lands on top of it.
  ShowPick(game);
  DrawEntries(game, layout, mask, bar);
  // The entry is returned even when not chosen, so the select frame can show its details; it is -1
  // when the lookup finds nothing.
  const int picked = NthEntry(*game, layout, mask, game->pickCounter + position);
  if (choose && picked >= 0) {
    // Only a forge material goes in; the lists of B and C show others too.
    CraftSlot_Place(game, game->listRow, picked);
  }
  return picked;
}

}  // namespace

// A nonzero Game.itemHeld is pick mode.
std::int32_t CraftList_Run(Game* game, const CraftScreenLayout& layout) {
  ScrollBar* bar = game->scrollBars[CRAFT_LIST_BAR];
  if (game->itemHeld != 0) {
    return RunPickList(game, layout, bar);
  }
  // Outside pick mode the range is counted with plain masks, even on the forge.
  SetRange(bar, Bag_CountByMask(game->bag, layout.idleMask));
  return Bag_DrawPickList(game, bar, kListX, kListY, CRAFT_LIST_ROWS, layout.idleMask, false);
}
