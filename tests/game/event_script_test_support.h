#pragma once
// Event-script tests: a constructed game and a bank whose scripts are filled
// straight from the data kit's builder (or from raw words for malformed ones).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datakit/script_builder.h"
#include "game/game_test_support.h"
#include "game/script/event_script.h"
#include "game/script/script_bank.h"
#include "game/spine/battle_flags.h"
#include "game/world/field_pictures.h"

class EventScriptTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    EventScript_Reset();
    BattleFlags_Reset();
    FieldPictures_Reset();
    ScriptBank_Construct(&bank_);
  }
  void TearDown() override {
    ScriptBank_Destruct(&bank_);
    FieldPictures_Reset();
    GameTest::TearDown();
  }

  // Builds the scripts into the bank, as a loaded file would hold them.
  void Install(datakit::ScriptBankBuilder& builder) {
    datakit::ScriptBankImage image;
    std::vector<std::string> errors;
    ASSERT_TRUE(builder.Build(image, errors)) << (errors.empty() ? "" : errors.front());
    for (int i = 0; i < SCRIPT_BANK_SIZE; ++i) {
      SetScript(i, image.scripts[i]);
    }
  }
  void SetScript(int number, std::vector<std::int32_t> words) {
    bank_.length[number] = static_cast<std::int32_t>(words.size());
    bank_.code[number] = std::move(words);
  }
  // A caller's start of script n: pc 0, the index to resume, not chained.
  int Start(int n) {
    bank_.pc = 0;
    g_CurrentScriptIndex = n;
    return RunEventScript(game_, &bank_, n, false);
  }
  // The owner's call of a later frame.
  int Resume() { return RunEventScript(game_, &bank_, g_CurrentScriptIndex, false); }

  ScriptBank bank_;
};
