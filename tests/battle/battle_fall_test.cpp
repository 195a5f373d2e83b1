// A fallen actor's way out of the battle: whatever reaches a monster while
// its fall plays, the fall goes on to take it out, and the won battle ends.
#include <string>

#include "battle/battle_death.h"
#include "battle/battle_flow.h"
#include "battle/hits_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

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

class FallenDefenderTest : public HitsTest, public ::testing::WithParamInterface<Exchange> {};

// The monster is far quicker than the hero, so the hit check misses and
// would draw for a counter-attack or a dodge.
TEST_P(FallenDefenderTest, AMissedMonsterFallsAndTheBattleIsWon) {
  EnterSlimeDuel(500);
  Actor& attacker = *BattleActors()[0];
  Actor& monster = *BattleActors()[1];
  // The monster has just been struck down: counted, its fall begun.
  monster.record->hp = 0;
  CountBattleDeath(game_, monster);
  Actor_SetAction(monster, BATTLE_ANIM_VARIANT, BATTLE_ACTION_FALLEN, nullptr);
  switch (GetParam()) {
    case Exchange::kLoneHitCheck:
      Send(monster, attacker, BEV_HIT_CHECK);
      break;
    case Exchange::kHurtThenHit:
      Send(monster, attacker, BEV_HURT);
      Send(monster, attacker, BEV_HIT_CHECK);
      break;
    case Exchange::kHitThenHurt:
      Send(monster, attacker, BEV_HIT_CHECK);
      Send(monster, attacker, BEV_HURT);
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

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
