/*
 * Connects the menu to the game. It registers the handlers for opening and running the menu and
 * its options page, the hook the save screens call to close it and the teardown step. The crafting
 * states register through their own function.
 */
#include "menus/party_menu_states.h"

#include "game/save/slot_screens.h"
#include "game/spine/game_state_table.h"
#include "game/spine/game_teardown_steps.h"
#include "menus/craft_screens.h"
#include "menus/menu_options.h"
#include "menus/party_menu_frame.h"

void RegisterPartyMenuStateHandlers() {
  RegisterGameStateHandler(GS_ENTER_PARTY_MENU, OpenPartyMenu);
  RegisterGameStateHandler(GS_PARTY_MENU, RunPartyMenu);
  RegisterGameStateHandler(GS_ENTER_OPTIONS, OpenMenuOptionsScreen);
  RegisterGameStateHandler(GS_OPTIONS, RunMenuOptionsScreen);
  RegisterSaveScreenHooks(SaveScreenHooks{ClosePartyMenu});
  RegisterTeardownStep(FreePartyMenuOnTeardown);
  RegisterCraftStateHandlers();
}
