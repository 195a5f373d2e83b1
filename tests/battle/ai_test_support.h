#pragma once
// AI tests: a battle list made directly (no entry, no sprites) with actors of
// either side in chosen formation slots, and AI banks written with the data
// kit's script builder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ai_opcodes.h"
#include "battle/ai_state.h"
#include "battle_test_support.h"
#include "datakit/script_bank_writer.h"
#include "datakit/script_builder.h"
#include "engine/script_vars.h"

class AiTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    AiState_Clear();
    ScriptVars_Reset();
    g_LivingPartyMembers = 1;
    g_LivingMonsters = 1;
  }
  void TearDown() override {
    if (game_->battleActors != nullptr && game_->battleDrawList == nullptr) {
      ActorList_Clear(*game_->battleActors);
      delete game_->battleActors;
      game_->battleActors = nullptr;
    }
    AiState_Clear();
    BattleTest::TearDown();
  }

  // An actor of `side` in formation slot `slot`, appended to the battle list
  // (made on first use). It owns its record.
  Actor& AddActor(std::int32_t side, std::int32_t slot, std::int32_t hp, std::int32_t maxHp = 100) {
    if (game_->battleActors == nullptr) {
      game_->battleActors = new ActorList;
      ActorList_Construct(*game_->battleActors);
    }
    auto* actor = new Actor;
    Actor_Construct(*actor);
    actor->side = side;
    actor->battleSlot = slot;
    actor->state = AS_READY;
    actor->record = new CharacterRecord{};
    actor->ownsRecord = 1;
    CharacterRecord& record = *actor->record;
    record.side = side;
    record.formationSlot = slot;
    record.hp = hp;
    record.maxHp = maxHp;
    record.level = 10;
    record.aiScriptTextId = -1;
    for (std::int32_t& magic : record.magics) {
      magic = -1;
    }
    record.dropItems[0] = -1;
    record.dropItems[1] = -1;
    ActorList_Append(*game_->battleActors, actor);
    return *actor;
  }

  // Builds the bank and loads it as a turn would (script 0 is the entry).
  void LoadBank(datakit::ScriptBankBuilder& builder, ScriptBank& bank) {
    datakit::ScriptBankImage image;
    std::vector<std::string> errors;
    ASSERT_TRUE(builder.Build(image, errors)) << (errors.empty() ? "" : errors[0]);
    const std::vector<std::uint8_t> bytes = datakit::EncodeScriptBank(image);
    ScriptBank_Construct(&bank);
    ASSERT_TRUE(ScriptBank_Parse(&bank, bytes));
  }

  // Writes the bank to `file` and names it by text `textId`.
  void WriteBank(datakit::ScriptBankBuilder& builder, const std::string& file, int textId) {
    datakit::ScriptBankImage image;
    std::vector<std::string> errors;
    ASSERT_TRUE(builder.Build(image, errors)) << (errors.empty() ? "" : errors[0]);
    ASSERT_TRUE(datakit::WriteScriptBank(file, image));
    texts_.Set(textId, file);
  }

  // Makes the texts set so far the game's text resources.
  void LoadTexts() {
    texts_.Set(9999, "-");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts_));
    ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
  }
};
