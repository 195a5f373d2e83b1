// The hit roll with its counter and evade, and the damage of a landed hit
// pinned from the generator's first state, hostile records included.
#include "battle/battle_damage.h"

#include "battle/battle_hit.h"
#include "battle/hits_test_support.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kFullHp = 10000;

TEST(HitChance, FromTheAgilityDifference) {
  struct Case {
    std::int32_t d, p;
  };
  for (const Case& c : {Case{0, 95}, Case{5, 90}, Case{-5, 99}, Case{21, 6}, Case{22, 5},
                        Case{23, 5}, Case{-7, 99}, Case{INT32_MIN, 99}, Case{INT32_MAX, 5}}) {
    EXPECT_EQ(HitChance(c.d), c.p) << c.d;
  }
}

class DamageTest : public HitsTest {
 protected:
  // The attacker's attack and level, the defender's defence.
  void Arm(std::int32_t attack, std::int32_t defence, std::int32_t level) {
    member_->record->attack = attack;
    member_->record->level = level;
    monster_->record->defence = defence;
  }
  std::int32_t Hit() {
    ResetGameRand();
    monster_->record->hp = kFullHp;
    ResolveAttackHit(game_, *monster_, *member_);
    return kFullHp - monster_->record->hp;
  }
  std::int32_t Shown() { return Popups().back()->userValue; }
};

TEST_F(DamageTest, PinnedFromTheFirstDraw) {
  EnterDuel();
  Arm(50, 30, 10);
  EXPECT_EQ(Hit(), 812);  // 800 + 10 + 41 mod 5 + 1
  EXPECT_EQ(Shown(), -812);
  EXPECT_EQ(monster_->action, BATTLE_ACTION_HURT);

  // Amount 10, water against fire (70 %), bonus 20: float rounding gives
  // 6915 where doubles give 6916.
  ToolFunctionRecord& effect = UseEffect(7, 12, 0);
  effect.amount = 10;
  monster_->record->element = 1;
  member_->record->element = 5;
  g_BattleDamageBonus = 20;
  Arm(61, 3, 9);
  EXPECT_EQ(Hit(), 6915);
  Arm(73, 9, 1);  // level 1: no draw
  EXPECT_EQ(Hit(), 8543);

  // Below the defence the square is clamped: the level roll alone.
  UseEffect(7, 12, 0);
  g_BattleDamageBonus = 0;
  monster_->record->element = 0;
  member_->record->element = 0;
  Arm(30, 50, 10);
  EXPECT_EQ(Hit(), 12);
}

TEST_F(DamageTest, MagicSubtypeCounterHitsAndItems) {
  EnterDuel();
  Arm(0, 0, 0);
  member_->record->magic = 20;
  UseEffect(3, 12, EFFECT_SUBTYPE_MAGIC_DAMAGE);
  EXPECT_EQ(Hit(), 801);  // 20 squared, doubled, plus 1
  // A defender playing its counter takes attack minus defence, no effect.
  monster_->action = BATTLE_ACTION_COUNTER;
  member_->record->attack = 10;
  EXPECT_EQ(Hit(), 201);

  // Affinity 150 over three hits, then the same as an item, never split.
  monster_->action = 0;
  UseEffect(3, 12, 0);
  monster_->record->element = 1;
  g_MagicTable[4].hitCount = 3;
  g_BattleMagic = 4;
  Arm(20, 0, 0);
  member_->record->element = 4;
  EXPECT_EQ(Hit(), 400);  // (800 * 1.5 + 1) / 3
  g_BattleEffect = static_cast<std::int32_t>(0x80000003U);
  EXPECT_EQ(Hit(), 1201);
}

TEST_F(DamageTest, NoHitCountIsReportedAndNotSplitAndTheCapHolds) {
  EnterDuel();
  g_MagicTable[0].hitCount = 0;
  Arm(50, 30, 0);
  EXPECT_EQ(Hit(), 801);
  ASSERT_FALSE(plat::headless::MessageBoxes().empty());
  EXPECT_EQ(plat::headless::MessageBoxes().back().caption, "\xA7\xF0\xC0\xBB\xBF\xF9\xBB~");
  g_MagicTable[0].hitCount = 1;
  Arm(12000, 0, 0);
  EXPECT_EQ(Hit(), 9999);
  EXPECT_EQ(Shown(), -9999);
}

TEST_F(DamageTest, HostileRecordsStayInRange) {
  EnterDuel();
  // Effect rows outside the table read a zero record; an element outside
  // 0..5 is 100 %; a magic outside the table is one hit.
  for (const std::uint32_t word : {0xFFFFFFFFU, 200U, 0xFFFFFFU, 0x7FFFFFFFU}) {
    g_BattleEffect = static_cast<std::int32_t>(word);
    g_BattleMagic = 5000;
    member_->record->element = 9;
    Arm(50, 30, 0);
    EXPECT_EQ(Hit(), 801) << word;
  }
  // Stats far beyond the cap, with huge modifiers and bonuses: capped, and
  // the HP never wraps.
  g_BattleEffect = 0;
  member_->record->attack = INT32_MAX;
  member_->record->attackMod = INT32_MAX;
  member_->record->level = INT32_MAX;
  g_BattleDamageBonus = INT32_MAX;
  EXPECT_EQ(Hit(), 9999);
  g_BattleDamageBonus = INT32_MIN;
  Arm(1000000, 0, 10);
  member_->record->attackMod = 0;
  ResetGameRand();
  monster_->record->hp = 5;
  ResolveAttackHit(game_, *monster_, *member_);
  EXPECT_EQ(monster_->record->hp, INT32_MAX);
}

TEST_F(DamageTest, AKillCountsOnceAndFallenDefendersTakeNothing) {
  EnterDuel();
  monster_->record->expReward = 30;
  monster_->record->moneyReward = 7;
  monster_->record->dropItems[0] = 4;
  monster_->record->dropItems[1] = -1;
  const std::int32_t living = g_LivingMonsters;
  Arm(50, 30, 0);
  for (int hit = 0; hit < 3; ++hit) {
    monster_->record->hp = hit == 0 ? 801 : 0;  // exactly 0 after the first
    ResetGameRand();
    ResolveAttackHit(game_, *monster_, *member_);
  }
  EXPECT_EQ(monster_->record->hp, 0);
  EXPECT_EQ(g_LivingMonsters, living - 1);
  EXPECT_EQ(g_BattleExpSum, 30);
  EXPECT_EQ(g_BattleMoneySum, 7);
  EXPECT_EQ(g_DropList[0], 4);
  EXPECT_EQ(g_DropList[1], -1);

  // A member's fall: one fewer living, the gauge empty.
  member_->gauge = 100.0F;
  member_->record->hp = 1;
  monster_->record->attack = 50;
  ResolveAttackHit(game_, *member_, *monster_);
  EXPECT_EQ(member_->gauge, 0.0F);
  EXPECT_EQ(g_LivingPartyMembers, 0);
}

class HitRollTest : public HitsTest {
 protected:
  // The roll after `skip` draws, at equal agility (95 %).
  void RollAfter(int skip) {
    ResetGameRand();
    for (int i = 0; i < skip; ++i) {
      GameRand();
    }
    monster_->record->hp = kFullHp;
    RollAttackHit(game_, *monster_, *member_);
  }
};

TEST_F(HitRollTest, LandsBelowTheChanceElseCountersOrEvades) {
  EnterDuel();
  member_->record->attack = 50;
  monster_->record->defence = 30;
  RollAfter(39);  // 94: lands
  EXPECT_LT(monster_->record->hp, kFullHp);

  RollAfter(29);  // 95 misses, then 47 is not below 47: evade
  EXPECT_EQ(monster_->record->hp, kFullHp);
  EXPECT_EQ(monster_->action, BATTLE_ACTION_EVADE);
  EXPECT_EQ(Popups().back()->userValue, 0);
  EXPECT_EQ(g_BattleDamageBonus, 0);

  RollAfter(16);  // 95 misses, then 42: counter
  EXPECT_EQ(monster_->action, BATTLE_ACTION_COUNTER);
  EXPECT_EQ(monster_->sprite->targets[0], member_);
  EXPECT_EQ(monster_->sprite->targets[1], nullptr);
  EXPECT_EQ(member_->action, BATTLE_ACTION_IDLE);
  EXPECT_EQ(g_BattleDamageBonus, 20);
}

TEST_F(HitRollTest, AStunnedDefenderDrawsNothingAndIsHitAndTheFallenAreLeftAlone) {
  EnterDuel();
  monster_->record->stunned = 1;
  monster_->record->agility = 1000;  // would be 5 %
  member_->record->level = 1;        // no level draw either
  member_->record->attack = 10;
  ResetGameRand();
  monster_->record->hp = kFullHp;
  RollAttackHit(game_, *monster_, *member_);
  EXPECT_EQ(monster_->record->hp, kFullHp - 202);
  EXPECT_EQ(GameRand(), 41);  // nothing drawn

  monster_->record->hp = 0;
  RollAttackHit(game_, *monster_, *member_);
  EXPECT_EQ(monster_->record->hp, 0);
  EXPECT_EQ(g_LivingMonsters, 1);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
