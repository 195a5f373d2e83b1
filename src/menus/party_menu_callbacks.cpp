/*
 * Holds the party menu's widget callbacks and the member-selection steps they share. Each callback
 * takes no arguments and reaches the game through g_Game. Small helpers make the tab and filter
 * toggles act as a group where only one stays selected: choosing one deselects the others.
 * ChooseTab also resets per-tab state, and SetAutoBattle keeps each member's on/off pair
 * exclusive. ShowMenuMember is the one path that changes menuMember. It syncs the member toggles,
 * the element label, the portrait and the craft button. The callback tables at the end list the
 * functions by index for the code that wires the widgets.
 */
#include "menus/party_menu_callbacks.h"

#include "engine/button.h"
#include "engine/text_label.h"
#include "engine/toggle_button.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "menus/party_menu_globals.h"

namespace {

// Tolerates a missing toggle, so the loops need no checks of their own.
void Deselect(ToggleButton* toggle) {
  if (toggle != nullptr) {
    toggle->selected = 0;
  }
}

// Uses the member's portrait frame for both of the portrait toggle's frames.
void SetPortraitFrames(Game* game, const CharacterRecord& member) {
  if (game->menuPortrait != nullptr) {
    ToggleButton_SetFrames(*game->menuPortrait, member.portraitFrame, member.portraitFrame);
  }
}

// Every other tab toggle is deselected. The pending magic is cleared and the effect sprite
// deleted, so nothing from the previous tab carries over.
void ChooseTab(std::int32_t tab) {
  Game* game = g_Game;
  if (game == nullptr) {
    return;
  }
  for (std::int32_t i = 0; i < PARTY_MENU_TAB_COUNT; ++i) {
    if (i != tab) {
      Deselect(game->toggles[MENU_TAB_TOGGLE + i]);
    }
  }
  game->menuTab = tab;
  g_PendingMenuMagic = -1;
  DeleteMenuEffectSprite();
  // The portrait is refreshed only for the magic, equipment and items tabs.
  const CharacterRecord* member = game->party[game->menuMember];
  if (member != nullptr &&
      (tab == MENU_TAB_MAGIC || tab == MENU_TAB_EQUIPMENT || tab == MENU_TAB_ITEMS)) {
    SetPortraitFrames(game, *member);
  }
  // Entering the equipment tab clears the held item, the list row and the pick counter.
  if (tab == MENU_TAB_EQUIPMENT) {
    game->itemHeld = 0;
    game->listRow = 0;
    game->pickCounter = 0;
  }
}

// An empty slot is ignored. Otherwise the selected magic is cleared before the member changes.
void SelectMember(std::int32_t slot) {
  Game* game = g_Game;
  if (game == nullptr || game->party[slot] == nullptr) {
    return;
  }
  g_SelectedMagic = -1;
  ShowMenuMember(game, slot);
}

// Deselects the opposite toggle of the member's pair and stores 1 or 0. For example,
// OnMemberAutoOn2 deselects MENU_AUTO_OFF_TOGGLE + 2 and sets party[2]->autoBattle to 1.
void SetAutoBattle(std::int32_t slot, bool on) {
  Game* game = g_Game;
  if (game == nullptr) {
    return;
  }
  Deselect(game->toggles[(on ? MENU_AUTO_OFF_TOGGLE : MENU_AUTO_ON_TOGGLE) + slot]);
  if (CharacterRecord* member = game->party[slot]) {
    member->autoBattle = on ? 1 : 0;
  }
}

// Only the other filter toggles are changed here. The chosen filter's toggle keeps the state its
// own click gave it.
void ChooseFilter(std::int32_t filter) {
  if (g_Game == nullptr) {
    return;
  }
  for (std::int32_t i = 0; i < MENU_ITEM_FILTER_COUNT; ++i) {
    if (i != filter) {
      Deselect(g_Game->toggles[MENU_ITEM_FILTER_TOGGLE + i]);
    }
  }
}

}  // namespace

// An empty slot, or a skill for which CraftButtonFramesOf returns null, disables the button and
// leaves its frames as they were.
void SetupCraftButton(Game* game, std::int32_t slot) {
  Button* button = game->buttons[MENU_CRAFT_BUTTON];
  if (button == nullptr) {
    return;
  }
  const CharacterRecord* member = game->party[slot];
  const CraftButtonFrames* frames =
      member != nullptr ? CraftButtonFramesOf(member->specialSkill) : nullptr;
  if (frames == nullptr) {
    button->enabled = 0;
    return;
  }
  button->enabled = 1;
  Button_SetFrames(*button, frames->normal, frames->pressed);
}

// Dereferences party[slot] at once. SelectMember and UpdateMemberButton reach this only for filled
// slots.
void ShowMenuMember(Game* game, std::int32_t slot) {
  const CharacterRecord& member = *game->party[slot];
  for (std::int32_t k = 0; k < PARTY_SLOT_COUNT; ++k) {
    if (ToggleButton* toggle = game->toggles[MENU_MEMBER_TOGGLE + k]) {
      toggle->selected = k == slot ? 1 : 0;
    }
  }
  game->menuMember = slot;
  if (TextLabel* label = game->labels[MENU_ELEMENT_LABEL]) {
    label->frame = member.element;
  }
  SetPortraitFrames(game, member);
  SetupCraftButton(game, slot);
}

// One callback per tab, each passing its tab id to ChooseTab.
void MenuTab_OnStatus() {
  ChooseTab(MENU_TAB_STATUS);
}
void MenuTab_OnMagic() {
  ChooseTab(MENU_TAB_MAGIC);
}
void MenuTab_OnEquipment() {
  ChooseTab(MENU_TAB_EQUIPMENT);
}
void MenuTab_OnItems() {
  ChooseTab(MENU_TAB_ITEMS);
}
void MenuTab_OnFormation() {
  ChooseTab(MENU_TAB_FORMATION);
}
void MenuTab_OnJournal() {
  ChooseTab(MENU_TAB_JOURNAL);
}
void MenuTab_OnSystem() {
  ChooseTab(MENU_TAB_SYSTEM);
}

// The member selectors pass their fixed slot number to SelectMember.
void MenuSelectMember0() {
  SelectMember(0);
}
void MenuSelectMember1() {
  SelectMember(1);
}
void MenuSelectMember2() {
  SelectMember(2);
}
void MenuSelectMember3() {
  SelectMember(3);
}
void MenuSelectMember4() {
  SelectMember(4);
}
void MenuSelectMember5() {
  SelectMember(5);
}

// Auto-battle switches: each fixes the slot and the on/off value.
void OnMemberAutoOn0() {
  SetAutoBattle(0, true);
}
void OnMemberAutoOn1() {
  SetAutoBattle(1, true);
}
void OnMemberAutoOn2() {
  SetAutoBattle(2, true);
}
void OnMemberAutoOn3() {
  SetAutoBattle(3, true);
}
void OnMemberAutoOn4() {
  SetAutoBattle(4, true);
}
void OnMemberAutoOn5() {
  SetAutoBattle(5, true);
}
void OnMemberAutoOff0() {
  SetAutoBattle(0, false);
}
void OnMemberAutoOff1() {
  SetAutoBattle(1, false);
}
void OnMemberAutoOff2() {
  SetAutoBattle(2, false);
}
void OnMemberAutoOff3() {
  SetAutoBattle(3, false);
}
void OnMemberAutoOff4() {
  SetAutoBattle(4, false);
}
void OnMemberAutoOff5() {
  SetAutoBattle(5, false);
}

// Filter callbacks for filters 0 to 3.
void OnItemFilter0() {
  ChooseFilter(0);
}
void OnItemFilter1() {
  ChooseFilter(1);
}
void OnItemFilter2() {
  ChooseFilter(2);
}
void OnItemFilter3() {
  ChooseFilter(3);
}

// Entry i is the callback for tab i, slot i or filter i. For example, MENU_AUTO_ON_CALLBACKS[4]
// ends in SetAutoBattle(4, true).
const MenuCallback MENU_TAB_CALLBACKS[7] = {
    MenuTab_OnStatus,    MenuTab_OnMagic,   MenuTab_OnEquipment, MenuTab_OnItems,
    MenuTab_OnFormation, MenuTab_OnJournal, MenuTab_OnSystem};
const MenuCallback MENU_MEMBER_CALLBACKS[6] = {MenuSelectMember0, MenuSelectMember1,
                                               MenuSelectMember2, MenuSelectMember3,
                                               MenuSelectMember4, MenuSelectMember5};
const MenuCallback MENU_AUTO_ON_CALLBACKS[6] = {OnMemberAutoOn0, OnMemberAutoOn1, OnMemberAutoOn2,
                                                OnMemberAutoOn3, OnMemberAutoOn4, OnMemberAutoOn5};
const MenuCallback MENU_AUTO_OFF_CALLBACKS[6] = {OnMemberAutoOff0, OnMemberAutoOff1,
                                                 OnMemberAutoOff2, OnMemberAutoOff3,
                                                 OnMemberAutoOff4, OnMemberAutoOff5};
const MenuCallback MENU_ITEM_FILTER_CALLBACKS[4] = {OnItemFilter0, OnItemFilter1, OnItemFilter2,
                                                    OnItemFilter3};
