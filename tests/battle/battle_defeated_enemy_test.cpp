// A defeated monster's drops and recruit noted for the victory.
#include "battle/battle_defeated_enemy.h"

#include "battle/battle_death.h"
#include "battle/hits_test_support.h"
#include "engine/script_vars.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class DefeatedEnemyTest : public HitsTest {};

// A drop entry of -1 is skipped, so the 9 in slot 1 lands first and the list keeps -1 after it; a
// recruit is only noted while the script variable is nonzero.
TEST_F(DefeatedEnemyTest, DropsInOrderAndARecruitOnlyWhileRecruitingIsOpen) {
  EnterDuel();
  CharacterRecord& record = *monster_->record;
  record.dropItems[0] = -1;
  record.dropItems[1] = 9;
  record.monsterKind = MONSTER_KIND_RECRUITABLE;
  record.level = 12;
  g_ScriptVars[SCRIPT_VAR_RECRUITING] = 0;
  RecordDefeatedEnemy(game_, *monster_);
  EXPECT_EQ(g_DropList[0], 9);
  EXPECT_EQ(g_DropList[1], -1);
  EXPECT_EQ(g_RecruitList[0], -1);
  g_ScriptVars[SCRIPT_VAR_RECRUITING] = 1;
  RecordDefeatedEnemy(game_, *monster_);
  // The level sits above the low 16 bits, so 12 * 65536 = 786432, and 41 fills the low part.
  EXPECT_EQ(g_RecruitList[0], 12 * 65536 + 41);
  record.monsterKind = 0;
  RecordDefeatedEnemy(game_, *monster_);
  // A monster of another kind adds nothing, so slot 1 keeps its -1.
  EXPECT_EQ(g_RecruitList[1], -1);
  // The script variable is global, so it is cleared again before the next test.
  g_ScriptVars[SCRIPT_VAR_RECRUITING] = 0;
}

TEST_F(DefeatedEnemyTest, AFullListTakesNoMore) {
  EnterDuel();
  monster_->record->dropItems[0] = 1;
  monster_->record->dropItems[1] = 2;
  // Eleven defeats bring 22 drops; slots 18 and 19 hold the tenth defeat's pair, and the list
  // takes no more.
  for (int i = 0; i < 11; ++i) {
    RecordDefeatedEnemy(game_, *monster_);
  }
  EXPECT_EQ(g_DropList[18], 1);
  EXPECT_EQ(g_DropList[19], 2);
}

TEST_F(DefeatedEnemyTest, ADeathCountsEachSide) {
  EnterDuel();
  monster_->record->expReward = INT32_MAX;
  g_BattleExpSum = 1;
  CountBattleDeath(game_, *monster_);
  EXPECT_EQ(g_BattleExpSum, INT32_MIN);  // wraps, never undefined
  EXPECT_EQ(g_LivingMonsters, 0);
  // The gauge starts nonzero so that its zeroing on a member's death shows.
  member_->gauge = 3.0F;
  CountBattleDeath(game_, *member_);
  EXPECT_EQ(g_LivingPartyMembers, 0);
  EXPECT_EQ(member_->gauge, 0.0F);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
