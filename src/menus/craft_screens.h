#pragma once
// The crafting states: GS_FORGE (the forge makes weapons), GS_CRAFT_B
// (consumables) and GS_CRAFT_C (summon items). Each runs on top of the still
// built party menu, which the status tab's craft button left for it, in two
// phases kept in Game.craftPhase: 0 select (place a base and materials,
// confirm), 1 name (the result appears and is named into the bag). Leaving
// the select phase goes back to GS_PARTY_MENU.
class Game;

// The states' handlers: the select phase for phase 0, the naming phase for
// phase 1, nothing for any other phase.
bool RunForgeScreen(Game* game);
bool RunCraftScreenB(Game* game);
bool RunCraftScreenC(Game* game);

// The phases, one frame each.
bool RunForgeSelect(Game* game);
bool RunCraftSelectB(Game* game);
bool RunCraftSelectC(Game* game);
bool RunForgeNaming(Game* game);
bool RunCraftNamingB(Game* game);
bool RunCraftNamingC(Game* game);

// GS_FORGE RunForgeScreen, GS_CRAFT_B RunCraftScreenB, GS_CRAFT_C
// RunCraftScreenC.
void RegisterCraftStateHandlers();
