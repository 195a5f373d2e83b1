// Until the crafting screens exist, the craft button's states return to the
// party menu at once.
#include "game/spine/game.h"
#include "game/spine/game_state_table.h"
#include "menus/party_menu_states.h"

namespace {

bool BackToPartyMenu(Game* game) {
  game->state = GS_PARTY_MENU;
  return true;
}

}  // namespace

void RegisterCraftStandInHandlers() {
  for (const int state : {GS_FORGE, GS_CRAFT_B, GS_CRAFT_C}) {
    RegisterGameStateHandler(state, BackToPartyMenu);
  }
}
