// A fallen actor's way out of the battle: whatever reaches a monster while
// its fall plays, the fall goes on to take it out, and the won battle ends.
#include <string>

#include "battle/battle_death.h"
#include "battle/battle_events.h"
#include "battle/battle_flow.h"
#include "battle/battle_test_support.h"
#include "engine/int_stack.h"
#include "engine/sprite_handle.h"

namespace {

// What the attack sends the falling monster, in the order it sends it.
enum class Exchange { kLoneHitCheck, kHurtThenHit, kHitThenHurt };

std::string ExchangeName(const ::testing::TestParamInfo<Exchange>& info) {
  switch (info.param) {
    case Exchange::kLoneHitCheck:
      return "LoneHitCheck";
    case Exchange::kHurtThenHit:
      return "HurtThenHit";
    case Exchange::kHitThenHurt:
      return "HitThenHurt";
  }
  return "";
}

class FallenDefenderTest : public BattleTest, public ::testing::WithParamInterface<Exchange> {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    SpriteHandles_Reset();
  }
  void TearDown() override {
    BattleTest::TearDown();
    SpriteHandles_Reset();
  }

  // The code as an animation script's Message sends it: the sender, then it.
  static void Send(Actor& target, Sprite& sender, std::int32_t code) {
    IntStack_Push(target.events, SpriteHandle_OfSender(sender));
    IntStack_Push(target.events, code);
  }
};

// The monster is far quicker than the hero, so the hit check misses and
// would draw for a counter-attack or a dodge.
TEST_P(FallenDefenderTest, AMissedMonsterFallsAndTheBattleIsWon) {
  datakit::BattleFixture fixture;
  CharacterRecord hero{};
  hero.id = 1;
  hero.hp = hero.maxHp = 100;
  hero.level = 3;
  CharacterRecord slime = hero;
  slime.id = 3;
  slime.hp = slime.maxHp = 30;
  slime.agility = 500;
  const std::int32_t heroRow = fixture.AddMember(hero);
  const std::int32_t slimeRow = fixture.AddMonster(slime, 0);
  std::string error;
  ASSERT_TRUE(
      fixture.SetActionScript(slimeRow, datakit::BATTLE_POSE_FALLEN, kLeavingFallScript, error))
      << error;
  LoadFixture(fixture);
  AddFixtureMember(0, heroRow);
  SetScript(BATTLE_HURT_RECOVER_SCRIPT, "Message 3\nClear");
  ASSERT_TRUE(Enter());
  for (int frame = 0; frame < 60 && g_AniEventCounter > 0; ++frame) {
    UpdateBattle(game_);
  }
  ASSERT_EQ(g_AniEventCounter, 0);
  Actor& attacker = *BattleActors()[0];
  Actor& monster = *BattleActors()[1];
  // The monster has just been struck down: counted, its fall begun.
  monster.record->hp = 0;
  CountBattleDeath(game_, monster);
  Actor_SetAction(monster, BATTLE_ANIM_VARIANT, BATTLE_ACTION_FALLEN, nullptr);
  Sprite& strike = *SpriteList_Append(*game_->drawList);
  strike.owner = &attacker;
  switch (GetParam()) {
    case Exchange::kLoneHitCheck:
      Send(monster, strike, BEV_HIT_CHECK);
      break;
    case Exchange::kHurtThenHit:
      Send(monster, strike, BEV_HURT);
      Send(monster, strike, BEV_HIT_CHECK);
      break;
    case Exchange::kHitThenHurt:
      Send(monster, strike, BEV_HIT_CHECK);
      Send(monster, strike, BEV_HURT);
      break;
  }
  ResetGameRand();
  for (int frame = 0; frame < 200 && game_->battlePhase == BS_RUNNING; ++frame) {
    UpdateBattle(game_);
  }
  EXPECT_EQ(game_->battlePhase, BS_REWARDS);
  EXPECT_EQ(game_->battleActors->count, 1);
}

INSTANTIATE_TEST_SUITE_P(Exchanges, FallenDefenderTest,
                         ::testing::Values(Exchange::kLoneHitCheck, Exchange::kHurtThenHit,
                                           Exchange::kHitThenHurt),
                         ExchangeName);

}  // namespace
