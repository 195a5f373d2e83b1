/*
 * Gives each game test a headless backend, freshly reset log, config, input and game globals, and
 * one constructed Game that is also set as g_Game. TearDown undoes SetUp in reverse: destruct and
 * free the game, clear g_Game, then shut the backend down.
 */
#pragma once
// Shared set-up of the game tests: the headless backend, fresh engine and game
// globals, and one constructed Game in g_Game.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/config_options.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/script_vars.h"
#include "game/sound/game_music.h"
#include "game/spine/game.h"
#include "game/spine/game_frame.h"
#include "game/spine/game_messages.h"
#include "game/spine/game_movie.h"
#include "game/spine/game_reset.h"
#include "game/spine/game_state_table.h"
#include "game/ui/game_edit_line.h"
#include "platform/backend.h"
#include "platform/file.h"
#include "platform/headless/headless_control.h"

inline void ResetGlobals() {
  Log_Reset(&g_Log);
  ConfigOptions_Reset(&g_Config);
  Input_ResetButtons();
  ResetGameGlobals();
}

class GameTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    ResetGlobals();
    game_ = new Game;
    Game_Construct(game_);
    g_Game = game_;
  }
  void TearDown() override {
    Game_Destruct(game_);
    delete game_;
    g_Game = nullptr;
    plat::Backend_Shutdown();
  }

  Game* game_ = nullptr;
};

inline std::string ReadFile(const std::string& name) {
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadWholeFile(name, bytes)) {
    // A readable marker instead of an empty string, so a missing file shows plainly in a failed
    // comparison.
    return "<missing>";
  }
  return std::string(bytes.begin(), bytes.end());
}
