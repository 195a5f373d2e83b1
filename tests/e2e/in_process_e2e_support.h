#pragma once
// Playing the demo world in process through WinMain with the program's state
// handlers, some of them swapped for a test's recording wrappers, under the
// headless runner's input script.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_flow.h"
#include "engine/config_options.h"
#include "engine/log.h"
#include "engine/random.h"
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

// Runner lines from the title: a new game, the brewer and the merchant talked
// to in the village, east of the shop's merchant, so that both give their
// crafting supplies and gear (the merchant's hearty slap takes 40 HP from
// everyone) and the merchant goes with the party while the brewer, one
// specialist at a time, waits on the roster; the field is free again from
// frame 450. Clicks are taps;
// talks are right clicks near enough to the villager. The Say box closes on a
// left click once typed, each gift box on a right click.
inline constexpr const char* DEMO_CRAFTERS_JOIN_SESSION =
    "5 move 400 272\n10 down left\n11 up left\n"   // New game
    "60 move 498 270\n61 down left\n97 up left\n"  // east, as to the shop's merchant
    "100 move 600 222\n101 down left\n109 up left\n"
    "115 move 436 215\n116 tap right\n"  // the brewer
    "200 tap left\n215 tap right\n230 tap right\n245 tap right\n"
    "255 move 436 255\n256 tap right\n"  // the merchant
    "390 tap left\n405 tap right\n420 tap right\n435 tap right\n";

// The first frame of a test's per-frame notes from `from` on that passes
// `test`, or the notes' end.
template <typename Noted, typename Test>
typename std::map<std::uint64_t, Noted>::const_iterator FirstNotedFrom(
    const std::map<std::uint64_t, Noted>& notes, std::uint64_t from, Test test) {
  auto it = notes.lower_bound(from);
  while (it != notes.end() && !test(it->second)) {
    ++it;
  }
  return it;
}

// A state handler that runs `Handler` and then lets the test note the game.
template <GameStateHandler Handler, void (*Note)(Game*)>
bool NotingAfter(Game* game) {
  const bool result = Handler(game);
  Note(game);
  return result;
}

// Runs `session` on the demo world in the current folder, capturing into
// `shots`, with `wrappers` in place of the handlers of their states. Like a
// fresh program, each run draws from the generator's first state, whatever
// ran before it in this process.
inline void RunDemoInProcess(const char* session, const std::string& shots,
                             std::initializer_list<std::pair<int, GameStateHandler>> wrappers) {
  plat::Backend_InitAs(plat::BackendKind::Headless);
  ResetGlobals();
  ResetGameRand();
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
