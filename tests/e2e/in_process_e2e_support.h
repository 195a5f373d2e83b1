#pragma once
// Playing the demo world in process through WinMain with the program's state
// handlers, some of them swapped for a test's recording wrappers, under the
// headless runner's input script.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_flow.h"
#include "engine/config_options.h"
#include "engine/log.h"
#include "game/game_test_support.h"
#include "game/save/slot_screens.h"
#include "game/spine/engine_hooks_game.h"
#include "game/spine/game_state_table.h"
#include "game/spine/game_teardown_steps.h"
#include "game/spine/game_winmain.h"
#include "game/title/title_states.h"
#include "game/world/field_states.h"
#include "game/world/scene.h"
#include "menus/party_menu_states.h"
#include "menus/shop_screen.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/input_script.h"

// A state handler that runs `Handler` and then lets the test note the game.
template <GameStateHandler Handler, void (*Note)(Game*)>
bool NotingAfter(Game* game) {
  const bool result = Handler(game);
  Note(game);
  return result;
}

// Runs `session` on the demo world in the current folder, capturing into
// `shots`, with `wrappers` in place of the handlers of their states.
inline void RunDemoInProcess(const char* session, const std::string& shots,
                             std::initializer_list<std::pair<int, GameStateHandler>> wrappers) {
  plat::Backend_InitAs(plat::BackendKind::Headless);
  ResetGlobals();
  ResetTeardownSteps();
  RegisterTitleStateHandlers();
  RegisterSceneStateHandlers();
  RegisterFieldStateHandlers();
  RegisterSaveStateHandlers();
  RegisterBattleStateHandlers();
  RegisterPartyMenuStateHandlers();
  RegisterShopStateHandlers();
  for (const auto& [state, handler] : wrappers) {
    EXPECT_TRUE(RegisterGameStateHandler(state, handler));
  }
  InstallGameEngineHooks();
  std::vector<plat::headless::ScriptEvent> events;
  std::string error;
  EXPECT_TRUE(plat::headless::ParseInputScript(session, events, error)) << error;
  plat::headless::Runner_Start(events, shots, plat::headless::DEFAULT_MAX_FRAMES);
  StaticInitLog();
  InitGlobalConfig();
  EXPECT_EQ(WinMain(), 0);
  plat::Backend_Shutdown();
  ResetTeardownSteps();
}
