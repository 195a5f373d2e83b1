// Level-ups at the victory: how far the experience table takes a member,
// which gain rows it gets, the heal, the level-100 road, summons and hostile
// records, and the panels shown one member at a time.
#include <string>

#include "battle/rewards_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Only growth class 0 gets gain rows here, so the growth class 7 case below expects its level to
// rise with no HP from its rows.
class LevelUpTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    // Row i of class 0 gives i + 1 HP, so the sum names the rows passed.
    for (int i = 0; i < LEVEL_UP_ROWS_PER_CLASS; ++i) {
      g_LevelUpData[0][static_cast<std::size_t>(i)].maxHp = i + 1;
    }
  }
};

// Reaching level L applies row L−1. Level 1 with 20 experience reaches 2 and gains row 1's 2 HP.
// With 60 it passes both thresholds 20 and 60, reaching 3 through rows 1 and 2 (+2+3), and the
// next threshold becomes 120. Level 0 and a hostile negative level both end at 1 with row 0's
// single HP. Level 98 with 99000 experience jumps to 100 through rows 98 and 99. Level 99 neither
// rises nor heals.
TEST_F(LevelUpTest, TheExperienceTableDecidesTheLevelTheRowsAndTheHeal) {
  struct Case {
    const char* what;
    std::int32_t level;
    std::int32_t experience;
    std::int32_t growthClass;
    std::int32_t newLevel;
    std::int32_t nextLevelExp;
    std::int32_t maxHp;  // from 1000
    bool healed;
  };
  const std::int32_t entry98 = 10 * 99 * 100;
  const std::int32_t entry99 = 10 * 100 * 101;
  for (const Case& c : {
           Case{"one threshold", 1, 20, 0, 2, 60, 1000 + 2, true},
           Case{"two thresholds at once", 1, 60, 0, 3, 120, 1000 + 2 + 3, true},
           Case{"short of the threshold", 1, 19, 0, 1, 20, 1000, false},
           Case{"level 99", 99, entry99 + 5, 0, 99, 0, 1000, false},
           Case{"98 between entries 98 and 99", 98, entry98, 0, 100, entry99, 1000 + 99 + 100,
                true},
           Case{"98 at entry 99", 98, entry99, 0, 98, 0, 1000, true},
           Case{"a summon at level 0", 0, 0, 0, 1, 20, 1000 + 1, true},
           Case{"a hostile level", -2000000000, 0, 0, 1, 20, 1000 + 1, true},
           Case{"growth class 7", 1, 60, 7, 3, 120, 1000, true},
       }) {
    CharacterRecord record{};
    record.level = c.level;
    record.experience = c.experience;
    // Only level-1 records start with the first threshold of 20. The others start at 0, so any
    // nextLevelExp they end with, such as the summon's 20, comes from the table.
    record.nextLevelExp = c.level == 1 ? 20 : 0;
    record.growthClass = c.growthClass;
    record.maxHp = 1000;
    record.hp = 1;
    record.maxMp = 50;
    record.mp = 2;
    ApplyLevelUp(record);
    // levelBeforeBattle takes the incoming level whether or not anything rises, even for the
    // hostile value.
    EXPECT_EQ(record.levelBeforeBattle, c.level) << c.what;
    EXPECT_EQ(record.level, c.newLevel) << c.what;
    EXPECT_EQ(record.nextLevelExp, c.nextLevelExp) << c.what;
    EXPECT_EQ(record.experience, c.experience) << c.what;
    EXPECT_EQ(record.maxHp, c.maxHp) << c.what;
    // A rise heals HP and MP to their maxima. Without one they stay at 1 and 2.
    EXPECT_EQ(record.hp, c.healed ? c.maxHp : 1) << c.what;
    EXPECT_EQ(record.mp, c.healed ? record.maxMp : 2) << c.what;
  }
}

// Level 1 with 60 experience passes two rows. baseSkill becomes 1+5+5=11 and baseAttack 10+4+4=18.
// Effective attack adds equipment slot 1's bonus of 100, giving 118. The tier expected for base
// skill 11 is 2.
TEST_F(LevelUpTest, TheGainsRaiseTheBaseStatsTheTierAndTheEffectiveStats) {
  for (LevelUpGainRecord& gain : g_LevelUpData[0]) {
    gain.skill = 5;
    gain.attack = 4;
    gain.maxMp = 2147483647;  // summed beyond int32, held at its top
  }
  CharacterRecord record{};
  record.level = 1;
  record.experience = 60;
  record.nextLevelExp = 20;
  record.maxMp = 10;
  record.baseSkill = 1;
  record.baseAttack = 10;
  record.equipment[1].count = 1;
  record.equipment[1].attackBonus = 100;
  ApplyLevelUp(record);
  EXPECT_EQ(record.baseSkill, 11);
  EXPECT_EQ(record.skillTier, 2);
  EXPECT_EQ(record.baseAttack, 18);
  EXPECT_EQ(record.attack, 118);
  // Adding two rows of 2147483647 to 10 overflows int32, so maxMp is expected to stop at
  // 2147483647, and the heal sets MP to that.
  EXPECT_EQ(record.maxMp, 2147483647);
  EXPECT_EQ(record.mp, 2147483647);
}

// Each living member gets all 60 rather than a share. Member 0 goes from level 1 to 3. The fallen
// member keeps 0 experience and gets no victory action. The level-99 member takes the experience
// without rising.
TEST_F(LevelUpTest, OnlyLivingMembersGetTheWholeExperienceAndEachRiserOnePanel) {
  AddFreshMember(0, 1);
  AddFreshMember(1, 2, 0);  // fallen: nothing
  AddFreshMember(2, 3).level = 99;
  EnterWon();
  // A summon on the party's side: no experience, and no harm from the test.
  auto* summon = new Actor;
  Actor_Construct(*summon);
  summon->record = new CharacterRecord{};
  summon->record->id = -4;
  summon->record->hp = 10;
  summon->record->maxHp = 10;
  ActorList_Append(*game_->battleActors, summon);
  // g_BattleExpSum is the victory's total, and g_BattleExpShown is expected to equal it.
  g_BattleExpSum = 60;
  ResolveVictory(game_);
  const std::vector<Actor*> actors = BattleActors();
  EXPECT_EQ(game_->battlePhase, BS_REWARDS);
  EXPECT_EQ(g_BattleExpShown, 60);
  EXPECT_EQ(actors[0]->record->experience, 60);
  EXPECT_EQ(actors[0]->record->level, 3);
  EXPECT_EQ(actors[0]->action, BATTLE_ACTION_VICTORY);
  EXPECT_EQ(actors[1]->record->experience, 0);
  EXPECT_EQ(actors[1]->record->level, 1);
  EXPECT_NE(actors[1]->action, BATTLE_ACTION_VICTORY);
  EXPECT_EQ(actors[2]->record->experience, 60);
  EXPECT_EQ(actors[2]->record->level, 99);
  EXPECT_EQ(summon->record->experience, 0);
  // Level 0 with no experience meets the first threshold: row 0 and a heal.
  EXPECT_EQ(summon->record->level, 1);
  EXPECT_EQ(summon->record->hp, 11);

  // The rewards taken, one panel for the first member, then the summon's.
  Frame(MB_RIGHT_CLICK);
  // Panels advance only on right clicks. A plain frame keeps member 0's panel, and the next click
  // skips the fallen and the level-99 members to reach the summon. After the last click, one more
  // frame passes in BS_LEVEL_UP before BS_LEAVE.
  ASSERT_EQ(game_->battlePhase, BS_LEVEL_UP);
  EXPECT_EQ(FindLevelledUpMember(game_), actors[0]);
  Frame();
  EXPECT_EQ(FindLevelledUpMember(game_), actors[0]);
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(FindLevelledUpMember(game_), summon);
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->battlePhase, BS_LEVEL_UP);
  Frame();
  EXPECT_EQ(game_->battlePhase, BS_LEAVE);
}

TEST_F(LevelUpTest, ThePanelPutsTheMembersPortraitBesideItAndDrawsTheStatGrid) {
  CharacterRecord& record = AddFreshMember(0, 1);
  record.battlePortraitFrame = 6;
  EnterWon();
  g_BattleExpSum = 20;
  ResolveVictory(game_);
  game_->battlePhase = BS_LEVEL_UP;
  Frame();
  const TextLabel& portrait = *game_->labels[BATTLE_LEVEL_UP_PORTRAIT_LABEL];
  EXPECT_EQ(portrait.frame, 6);
  // The portrait sits 61 pixels right of x 200, at y 80, and shows the record's
  // battlePortraitFrame of 6.
  EXPECT_EQ(portrait.x, 200 + 61);
  EXPECT_EQ(portrait.y, 80);

  CharacterRecord grid{};
  grid.level = 7;
  grid.baseAttack = 12;
  grid.baseSkill = 3;
  grid.maxHp = 1234;
  grid.baseDefence = 45;
  grid.baseSpeed = 6;
  grid.maxMp = 78;
  grid.baseMagic = 9;
  grid.baseAgility = 10000;
  // The grid has three rows: level/attack/skill, maxHp/defence/speed and maxMp/magic/agility. The
  // first two columns are padded to 14 characters ("7" plus 13 spaces), and the last to at least 4
  // ("3   "). Only the first row carries the 11-character colour prefix.
  EXPECT_EQ(LevelUpStatGrid(grid),
            "-c0000000007             12            3   \n"
            "1234          45            6   \n"
            "78            9             10000");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
