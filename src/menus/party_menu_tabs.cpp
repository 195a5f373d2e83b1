/*
 * Maps Game.menuTab to the tab's per-frame update and provides the pieces those updates share.
 * Every helper reads pool slots by number and skips null slots, and those that draw do nothing
 * without a back surface. RunMenuPageFrame runs the common sprites, the tab toggles and the close
 * button. The system tab adds buttons 2-6, whose releases RunPartyMenu reads after the tab update.
 */
#include "menus/party_menu_tabs.h"

#include "engine/anim_script.h"
#include "engine/button.h"
#include "engine/sprite.h"
#include "engine/toggle_button.h"
#include "game/spine/game.h"
#include "menus/menu_equip_tab.h"
#include "menus/menu_items_tab.h"
#include "menus/menu_magic_tab.h"
#include "menus/menu_status_tab.h"
#include "menus/party_menu_formation.h"
#include "menus/party_menu_globals.h"
#include "menus/party_menu_journal.h"

namespace {

// Tab toggles are 0-6, so this is 6.
constexpr std::int32_t kLastTabToggle = MENU_TAB_TOGGLE + PARTY_MENU_TAB_COUNT - 1;

}  // namespace

void RunMenuSprites(Game* game, std::initializer_list<std::int32_t> sprites) {
  if (game->backSurface == nullptr) {
    return;
  }
  for (const std::int32_t i : sprites) {
    if (Sprite* sprite = game->sprites[i]) {
      Sprite_RunScript(*sprite, *game->backSurface, 0, 0, ANIM_UNLIT);
    }
  }
}

void UpdateMenuToggles(Game* game, std::int32_t first, std::int32_t last) {
  if (game->backSurface == nullptr) {
    return;
  }
  for (std::int32_t i = first; i <= last; ++i) {
    if (ToggleButton* toggle = game->toggles[i]) {
      ToggleButton_Update(*toggle, *game->backSurface, game->mouseX, game->mouseY, 0, 0,
                          game->inputBits);
    }
  }
}

void UpdateMenuButton(Game* game, std::int32_t i) {
  if (Button* button = game->buttons[i]; button != nullptr && game->backSurface != nullptr) {
    Button_UpdateRepeat(*button, *game->backSurface, game->mouseX, game->mouseY, 0, 0,
                        game->inputBits);
  }
}

bool MenuButtonReleased(const Game* game, std::int32_t i) {
  // Reads the state left by the last update of the button; a button not updated this frame keeps
  // its earlier state.
  return game->buttons[i] != nullptr && game->buttons[i]->state == BTN_RELEASED;
}

void RunMenuPageFrame(Game* game, std::int32_t page) {
  RunMenuSprites(game, {0, 1, page});
  UpdateMenuToggles(game, MENU_TAB_TOGGLE, kLastTabToggle);
  UpdateMenuButton(game, MENU_CLOSE_BUTTON);
}

void UpdateSystemTab(Game* game) {
  RunMenuPageFrame(game, MENU_SYSTEM_SPRITE);
  for (std::int32_t i = MENU_SAVE_BUTTON; i <= MENU_TITLE_BUTTON; ++i) {
    UpdateMenuButton(game, i);
  }
}

MenuTabUpdate MenuTabUpdateOf(std::int32_t tab) {
  // Example: 7 or -1 both give UpdateStatusTab, so a bad menuTab still draws a page.
  switch (tab) {
    case MENU_TAB_MAGIC:
      return UpdateMagicTab;
    case MENU_TAB_EQUIPMENT:
      return UpdateEquipTab;
    case MENU_TAB_ITEMS:
      return UpdateItemsTab;
    case MENU_TAB_FORMATION:
      return UpdateFormationTab;
    case MENU_TAB_JOURNAL:
      return UpdateJournalTab;
    case MENU_TAB_SYSTEM:
      return UpdateSystemTab;
    default:
      return UpdateStatusTab;
  }
}
