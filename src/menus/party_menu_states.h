#pragma once
// The party menu's place in the program: its states and the options page's,
// the saves' hook that closes the menu before a load, and the teardown step
// for a window closed while the menu is up.
class Game;

// GS_ENTER_PARTY_MENU OpenPartyMenu, GS_PARTY_MENU RunPartyMenu,
// GS_ENTER_OPTIONS OpenMenuOptionsScreen, GS_OPTIONS RunMenuOptionsScreen;
// ClosePartyMenu as the save screens' closePartyMenu; FreePartyMenuOnTeardown
// as a teardown step.
void RegisterPartyMenuStateHandlers();

// GS_FORGE, GS_CRAFT_B and GS_CRAFT_C go straight back to GS_PARTY_MENU until
// the crafting screens exist.
void RegisterCraftStandInHandlers();
