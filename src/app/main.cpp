// The program: the platform's backend, then the log and the configuration
// (which exist before the game object), the state handlers of the libraries
// above the game, and the game's entry point.
#include "battle/battle_flow.h"
#include "battle/battle_popups.h"
#include "engine/config_options.h"
#include "engine/log.h"
#include "game/save/slot_screens.h"
#include "game/script/event_script_popup.h"
#include "game/spine/engine_hooks_game.h"
#include "game/spine/game_winmain.h"
#include "game/title/title_states.h"
#include "game/world/field_states.h"
#include "game/world/scene.h"
#include "menus/party_menu_states.h"
#include "menus/shop_screen.h"
#include "movie/movie_player_hooks.h"
#include "platform/backend.h"

namespace {

// The battle and menu libraries register their state handlers here as they
// come (the battle also its teardown); the movie library gives the game its
// player.
void RegisterStateHandlers() {
  RegisterTitleStateHandlers();
  RegisterSceneStateHandlers();
  RegisterFieldStateHandlers();
  RegisterSaveStateHandlers();
  RegisterMoviePlayerHooks();
  RegisterBattleStateHandlers();
  RegisterPartyMenuStateHandlers();
  // Field scripts float their texts with the battle's popups.
  RegisterEventTextPopup(ShowResTextPopup);
  RegisterShopStateHandlers();
}

}  // namespace

int main() {
  plat::Backend_Init();
  StaticInitLog();
  InitGlobalConfig();
  RegisterStateHandlers();
  InstallGameEngineHooks();
  const int exitCode = WinMain();
  plat::Backend_Shutdown();
  return exitCode;
}
