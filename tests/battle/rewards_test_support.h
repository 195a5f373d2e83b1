#pragma once
// Reward tests: an entered battle whose monsters are already gone (members
// only), the reward and level-up panels as caption-only labels where the
// battle screen's script puts them, the experience table 10 x L x (L + 1)
// with constant gains per level, and a recruitable template.
#include <cstring>

#include "battle/battle_defeated_enemy.h"
#include "battle/battle_level_ups.h"
#include "battle/battle_recruits.h"
#include "battle/battle_rewards.h"
#include "battle/battle_test_support.h"
#include "engine/text_label.h"
#include "game/party/bag.h"

// The gains of every level of growth class 0.
inline constexpr LevelUpGainRecord kRewardTestGain{3, 2, 1, 1, 1, 1, 1, 1};

class RewardsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    for (int k = 0; k < LEVEL_UP_TABLE_CAPACITY; ++k) {
      g_LevelUpTable[static_cast<std::size_t>(k)] = 10 * (k + 1) * (k + 2);
    }
    for (LevelUpGainRecord& gain : g_LevelUpData[0]) {
      gain = kRewardTestGain;
    }
  }

  // A member whose next level is one battle of `exp` away (level 1, 20
  // experience needed).
  CharacterRecord& AddFreshMember(int slot, std::int32_t id, std::int32_t hp = 30) {
    CharacterRecord& record = AddMember(slot, id, hp, 30);
    record.level = 1;
    record.experience = 0;
    record.nextLevelExp = 20;
    return record;
  }

  // Enters, then puts the three panels at their places: the reward panel at
  // (100, 50), the level-up panel at (200, 80), the portrait anywhere.
  void EnterWon() {
    ASSERT_TRUE(Enter());
    g_AniEventCounter = 0;
    AddLabel(BATTLE_REWARD_PANEL_LABEL, 100, 50);
    AddLabel(BATTLE_LEVEL_UP_PANEL_LABEL, 200, 80);
    AddLabel(BATTLE_LEVEL_UP_PORTRAIT_LABEL, 0, 0);
  }

  void AddLabel(int index, std::int32_t x, std::int32_t y) {
    auto* label = new TextLabel;
    TextLabel_Construct(*label);
    TextLabel_Setup(*label, -1, x, y, 0, -1);
    game_->labels[index] = label;
  }

  // The texts set so far, loaded without a battle.
  void LoadTexts() {
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts_));
    ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
  }

  // One frame of the battle state with the given buttons.
  void Frame(std::int32_t buttons = 0) {
    game_->inputBits = buttons;
    UpdateBattle(game_);
  }

  // Row `row` of the people table: a recruitable template named by texts
  // 6500 and 6501, with base stats and element 4.
  CharacterRecord& AddRecruitTemplate(std::int32_t row) {
    CharacterRecord& record = g_People[static_cast<std::size_t>(row)];
    record.id = row + 1;
    record.namePart1TextId = 6500;
    record.namePart2TextId = 6501;
    record.element = 4;
    record.maxHp = 40;
    record.maxMp = 10;
    record.baseAttack = 7;
    record.baseDefence = 6;
    record.baseMagic = 5;
    record.baseSpeed = 4;
    record.baseAgility = 3;
    record.growthClass = 0;
    record.monsterKind = MONSTER_KIND_RECRUITABLE;
    texts_.Set(6500, "Sli");
    texts_.Set(6501, "me");
    return record;
  }
};
