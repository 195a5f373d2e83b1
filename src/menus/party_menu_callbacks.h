#pragma once
// The party menu's widget callbacks: the seven tabs, the member selectors,
// the auto-battle switches and the item filters. None takes arguments; each
// reaches the game through g_Game and does nothing without it.
#include <cstdint>

class Game;

void MenuTab_OnStatus();
void MenuTab_OnMagic();
void MenuTab_OnEquipment();
void MenuTab_OnItems();
void MenuTab_OnFormation();
void MenuTab_OnJournal();
void MenuTab_OnSystem();

// Party slot K: nothing for an empty slot.
void MenuSelectMember0();
void MenuSelectMember1();
void MenuSelectMember2();
void MenuSelectMember3();
void MenuSelectMember4();
void MenuSelectMember5();

void OnMemberAutoOn0();
void OnMemberAutoOn1();
void OnMemberAutoOn2();
void OnMemberAutoOn3();
void OnMemberAutoOn4();
void OnMemberAutoOn5();
void OnMemberAutoOff0();
void OnMemberAutoOff1();
void OnMemberAutoOff2();
void OnMemberAutoOff3();
void OnMemberAutoOff4();
void OnMemberAutoOff5();

void OnItemFilter0();
void OnItemFilter1();
void OnItemFilter2();
void OnItemFilter3();

// The callbacks by tab, party slot and filter, as the opening wires them.
using MenuCallback = void (*)();
extern const MenuCallback MENU_TAB_CALLBACKS[7];
extern const MenuCallback MENU_MEMBER_CALLBACKS[6];
extern const MenuCallback MENU_AUTO_ON_CALLBACKS[6];
extern const MenuCallback MENU_AUTO_OFF_CALLBACKS[6];
extern const MenuCallback MENU_ITEM_FILTER_CALLBACKS[4];

// The craft button (button 1) for party slot `slot`: frames of the member's
// special skill, disabled for none, an unknown skill or an empty slot.
void SetupCraftButton(Game* game, std::int32_t slot);
// What choosing a member shows: selector 7 + slot selected and the other
// five not, Game.menuMember, label 3's element frame, the portrait's frames
// and the craft button. The slot must hold a member.
void ShowMenuMember(Game* game, std::int32_t slot);
