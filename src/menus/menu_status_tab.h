#pragma once
// The party menu's status tab (tab 0): the selected member's record and the
// craft button, which enters a crafting screen or calls the merchant by the
// member's special skill.
#include <cstdint>

#include "game/spine/game_crafting.h"
#include "menus/party_menu_globals.h"

class Game;
struct CharacterRecord;

// Where the crafting screens place their four material slots: forge and
// crafting C use the first table, crafting B the second.
extern const MenuPoint g_CraftSlotPositions[CRAFT_SLOT_COUNT];
extern const MenuPoint g_CraftSlotPositionsB[CRAFT_SLOT_COUNT];

// What the craft button does for the member: skills 0-2 set up and enter
// GS_FORGE, GS_CRAFT_B or GS_CRAFT_C over the built menu; skill 3 asks for
// the merchant (g_MerchantShop := tier + 1, variable 7 := 1) and releases
// the close button so the menu closes in this frame. Any other skill does
// nothing.
void RunCraftAction(Game* game, const CharacterRecord& member);

// One frame of the status tab.
void UpdateStatusTab(Game* game);
