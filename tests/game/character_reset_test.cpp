// A character's current values reset from its base values, with its starting
// equipment put on.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/party/character_stats.h"
#include "game/tables/game_tables.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The global item table is reset before and after each test, so the sword written below does not
// reach other tests.
class CharacterResetTest : public testing::Test {
 protected:
  void SetUp() override { ResetGameTables(); }
  void TearDown() override { ResetGameTables(); }
};

// Reset sets hp and mp to their maxima and skill to baseSkill, 12, which gives tier 3; the sword
// adds 7 attack (20 + 7 = 27) and -2 agility (10 - 2 = 8).
TEST_F(CharacterResetTest, CurrentValuesComeFromTheBaseAndTheStartingEquipment) {
  ItemRecord& sword = g_ToolTable[4];
  sword.id = 4;
  sword.attackBonus = 7;
  sword.agilityBonus = -2;
  auto record = std::make_unique<CharacterRecord>();
  CharacterRecord& r = *record;
  r.maxHp = 120;
  r.hp = 5;
  r.maxMp = 40;
  r.mp = 0;
  r.baseSkill = 12;
  r.skill = 3;
  r.skillTier = 0;
  r.baseAttack = 20;
  r.attack = 999;
  r.baseAgility = 10;
  r.agility = 999;
  // Entry i goes to equipment slot i + 1, so the sword at entry 1 lands in slot 2, and -1 leaves
  // its slot empty.
  const std::int32_t start[] = {-1, 4, -1, -1, -1, -1};
  std::memcpy(r.startItems, start, sizeof start);

  ResetCharacterStats(r);

  EXPECT_EQ(r.hp, 120);
  EXPECT_EQ(r.mp, 40);
  EXPECT_EQ(r.skill, 12);
  EXPECT_EQ(r.skillTier, 3);
  EXPECT_EQ(r.equipment[1].count, 0);
  EXPECT_EQ(r.equipment[2].id, 4);
  EXPECT_EQ(r.equipment[2].count, 1);
  EXPECT_EQ(r.attack, 27);
  EXPECT_EQ(r.agility, 8);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
