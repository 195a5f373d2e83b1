/*
 * Draws the items tab each frame and uses the clicked bag item. The filter toggles give one mask,
 * which both the scroll range and the pick list use. A left click on the hovered item goes through
 * UseInventoryItem: it picks one member or the whole party by target kind, applies HP, MP and
 * cures through UseOn, and starts the effect animation that RunMenuEffectSprite plays. Only
 * UpdateItemsTab takes the used item from its stack.
 */
#include "menus/menu_items_tab.h"

#include "engine/input.h"
#include "engine/scroll_bar.h"
#include "engine/toggle_button.h"
#include "game/party/bag.h"
#include "game/party/character_stats.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "menus/bag_pick_list.h"
#include "menus/menu_equip_tab.h"
#include "menus/menu_magic_tab.h"
#include "menus/menu_member_panels.h"
#include "menus/party_menu_tabs.h"

namespace {

constexpr std::int32_t kItemsSprite = 6;
constexpr std::int32_t kFilterLabel = 19;
constexpr std::int32_t kBagRows = 8;
constexpr std::int32_t kFilterMasks[MENU_ITEM_FILTER_COUNT] = {0x80000, 0x200000, 0x100000,
                                                               0x3c70000};
constexpr std::int32_t kOnMember = 1;
constexpr std::int32_t kFirstOnParty = 2;
constexpr std::int32_t kLastOnParty = 4;

bool IsCure(const ToolFunctionRecord& row) {
  return (row.kind == TOOL_FUNCTION_CURE && row.subtype >= 8 && row.subtype <= 12) ||
         (row.kind == TOOL_FUNCTION_RESTORE && (row.subtype == 13 || row.subtype == 14));
}

bool UseOn(Game* game, const ItemRecord& item, CharacterRecord& member) {
  bool applied = false;
  if (item.hpRestore > 0) {
    ChangeCharacterHp(&member, item.hpRestore);
    applied = true;
  }
  if (item.mpRestore > 0) {
    ChangeCharacterMp(&member, item.mpRestore);
    applied = true;
  }
  const ToolFunctionRecord* row = FindToolFunction(item.effect);
  if (row != nullptr && IsCure(*row)) {
    if (row->kind == TOOL_FUNCTION_CURE) {
      ApplyEffectToCharacter(game, member, item.effect);
    }
    // Set for any cure row whether or not the member had the status, so such an item is used up
    // even when it changes nothing.
    applied = true;
  }
  return applied;
}

}  // namespace

std::int32_t ItemsTabMask(const Game* game) {
  // -1 has every bit set, so with no toggle selected the list shows the whole bag.
  std::int32_t mask = -1;
  for (std::int32_t f = 0; f < MENU_ITEM_FILTER_COUNT; ++f) {
    const ToggleButton* toggle = game->toggles[MENU_ITEM_FILTER_TOGGLE + f];
    if (toggle != nullptr && toggle->selected != 0) {
      mask = kFilterMasks[f];
    }
  }
  return mask;
}

bool UseItemOnMember(Game* game, std::int32_t i) {
  CharacterRecord* member = MenuMemberOf(game);
  return member != nullptr && UseOn(game, game->bag[static_cast<std::size_t>(i)], *member);
}

bool UseItemOnParty(Game* game, std::int32_t i) {
  bool applied = false;
  for (CharacterRecord* member : game->party) {
    if (member != nullptr && UseOn(game, game->bag[static_cast<std::size_t>(i)], *member)) {
      applied = true;
    }
  }
  return applied;
}

bool UseInventoryItem(Game* game, std::int32_t i) {
  if (i < 0 || i >= BAG_SLOT_COUNT) {
    return false;
  }
  const ItemRecord& item = game->bag[static_cast<std::size_t>(i)];
  // Type 0 marks an empty slot.
  if (item.type == 0) {
    return false;
  }
  bool used = false;
  if (item.targetKind == kOnMember) {
    used = UseItemOnMember(game, i);
  } else if (item.targetKind >= kFirstOnParty && item.targetKind <= kLastOnParty) {
    used = UseItemOnParty(game, i);
  }
  if (used) {
    StartMenuEffect(item.effect);
  }
  return used;
}

void UpdateItemsTab(Game* game) {
  if (game->backSurface == nullptr || MenuMemberOf(game) == nullptr) {
    return;
  }
  RunMemberTabCommon(game, kItemsSprite);
  DrawMenuLabels(game, {kFilterLabel});
  UpdateMenuToggles(game, MENU_ITEM_FILTER_TOGGLE,
                    MENU_ITEM_FILTER_TOGGLE + MENU_ITEM_FILTER_COUNT - 1);
  UpdateMemberButtons(game);
  const std::int32_t mask = ItemsTabMask(game);
  ScrollBar* bar = game->scrollBars[MENU_BAG_BAR];
  if (bar != nullptr) {
    ScrollBar_SetRange(*bar, Bag_CountByMask(game->bag, mask) - kBagRows);
    ScrollBar_UpdateV(*bar, *game->backSurface, game->mouseX, game->mouseY, game->inputBits);
  }
  const std::int32_t idx = Bag_DrawPickList(game, bar, 485, 322, kBagRows, mask, true);
  if (idx >= 0) {
    ItemRecord& item = game->bag[static_cast<std::size_t>(idx)];
    DrawItemInfo(game, item, true);
    if ((game->inputBits & MB_LEFT_CLICK) != 0 && item.effect >= 0 && UseInventoryItem(game, idx)) {
      // The count is taken here, only after the use succeeded; an item with a negative effect is
      // never tried.
      item.count -= 1;
    }
  }
  DrawMemberPanels(game, *MenuMemberOf(game), MEMBER_PANELS_MAGIC);
  // Run last so the effect plays over the panels.
  RunMenuEffectSprite(game);
}
