#pragma once
// The party menu's place in the program: its states, the options page's and
// the crafting screens', the saves' hook that closes the menu before a load,
// and the teardown step for a window closed while the menu is up.
class Game;

// GS_ENTER_PARTY_MENU OpenPartyMenu, GS_PARTY_MENU RunPartyMenu,
// GS_ENTER_OPTIONS OpenMenuOptionsScreen, GS_OPTIONS RunMenuOptionsScreen,
// the crafting states (RegisterCraftStateHandlers); ClosePartyMenu as the save
// screens' closePartyMenu; FreePartyMenuOnTeardown as a teardown step.
void RegisterPartyMenuStateHandlers();
