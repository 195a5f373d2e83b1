// A battle of the kit fixture in which nobody waits for the player: every
// member on auto-battle, the monsters by their scripts or the plain attack,
// basic attacks that hit. It plays to its end (the party's defeat), and a
// second run from the same generator state plays the same battle.
#include <span>
#include <string>
#include <vector>

#include "ai_test_support.h"
#include "datakit/anim_script_assembler.h"
#include "datakit/battle_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kAttackScript = 900;
constexpr int kFrameLimit = 5000;

CharacterRecord Fighter(std::int32_t id, std::int32_t hp, std::int32_t attack) {
  CharacterRecord record{};
  record.id = id;
  record.level = 4;
  record.hp = record.maxHp = hp;
  record.attack = record.baseAttack = attack;
  record.speed = 10;
  record.autoBattle = 1;
  record.aiScriptTextId = -1;
  for (std::int32_t& magic : record.magics) {
    magic = -1;
  }
  return record;
}

struct Outcome {
  int frames = 0;
  std::int32_t phase = 0;
  std::int32_t livingMembers = 0;
  std::int32_t livingMonsters = 0;
  std::uint32_t generator = 0;
};

class AiAutoBattleTest : public AiTest {
 protected:
  void Build() {
    datakit::BattleFixture fixture;
    // The monsters outlast the party: the battle ends in its defeat.
    const std::int32_t rows[] = {fixture.AddMember(Fighter(1, 300, 2)),
                                 fixture.AddMember(Fighter(2, 250, 1))};
    fixture.AddMonster(Fighter(50, 9000, 12), 0);
    fixture.AddMonster(Fighter(51, 9000, 10), 4);
    LoadFixture(fixture);
    for (int slot = 0; slot < 2; ++slot) {
      AddFixtureMember(slot, rows[slot]);
    }
    // The basic attack (magic 0): the hit check, then the action ends.
    std::vector<std::int32_t> words;
    std::string error;
    ASSERT_TRUE(datakit::AssembleAnimScript("Message 1\nSetFlag 1\nClear", words, error)) << error;
    ASSERT_TRUE(
        GameScript_Set(kAttackScript, std::span(reinterpret_cast<const std::uint8_t*>(words.data()),
                                                words.size() * sizeof(std::int32_t))));
    g_MagicTable[0].hitCount = 1;
    for (auto& row : g_MagicTable[0].aniScripts) {
      for (std::int32_t& script : row) {
        script = kAttackScript;
      }
    }
  }

  Outcome Play() {
    ResetGameRand();
    Outcome outcome;
    EXPECT_TRUE(Enter());
    while (outcome.frames < kFrameLimit && game_->state == GS_BATTLE &&
           game_->battlePhase == BS_RUNNING) {
      game_->mouseX = game_->mouseY = game_->inputBits = 0;
      UpdateBattle(game_);
      ++outcome.frames;
    }
    outcome.phase = game_->battlePhase;
    outcome.livingMembers = g_LivingPartyMembers;
    outcome.livingMonsters = g_LivingMonsters;
    outcome.generator = GameRandState();
    return outcome;
  }
};

TEST_F(AiAutoBattleTest, AnAllAutoBattlePartyPlaysTheBattleToItsEnd) {
  Build();
  const Outcome first = Play();
  ASSERT_LT(first.frames, kFrameLimit) << "the battle did not end";
  EXPECT_EQ(first.phase, BS_LEAVE);
  EXPECT_EQ(first.livingMembers, 0);
  EXPECT_EQ(first.livingMonsters, 2);
  EXPECT_EQ(g_ScriptVars[1], -1);
  DeleteBattle(game_);
  for (int slot = 0; slot < 2; ++slot) {
    game_->party[slot]->hp = game_->party[slot]->maxHp;
  }
  const Outcome second = Play();
  EXPECT_EQ(second.frames, first.frames);
  EXPECT_EQ(second.livingMembers, first.livingMembers);
  EXPECT_EQ(second.livingMonsters, first.livingMonsters);
  EXPECT_EQ(second.generator, first.generator);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
