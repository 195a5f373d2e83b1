// The demo's victory content: wave row 211 names a fanfare that reads as a wave file, tool
// row 270 is a crafting material for recruits to inherit, and the slime is a
// recruitable template whose id names its own row; the ogre's fight, and its
// encounter zone's cells.
#include "demo-world/content/demo_battle_rewards.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/wave_file.h"
#include "game/tables/game_tables.h"
#include "game/tables/table_loaders.h"
#include "game/tables/tables_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using DemoRewardsTest = GameTablesTest;

TEST_F(DemoRewardsTest, TheFanfareRow270AndTheSlimeAreThere) {
  datakit::WriteDemoTables("world");
  datakit::WriteDemoRewardSounds("world");
  std::filesystem::current_path("world");
  ASSERT_TRUE(LoadGameTables());

  EXPECT_EQ(FindWaveFileName(datakit::DEMO_VICTORY_WAVE_ROW), datakit::kDemoVictoryWave);
  WaveFile fanfare;
  EXPECT_TRUE(WaveFile_Load(fanfare, datakit::kDemoVictoryWave));

  const ItemRecord& blank = g_ToolTable[datakit::DEMO_RECRUIT_BLANK_ROW];
  EXPECT_EQ(blank.id, datakit::DEMO_RECRUIT_BLANK_ROW);
  EXPECT_EQ(blank.forgeMaterial, 1);

  const CharacterRecord& slime = g_People[2];
  EXPECT_EQ(slime.id, 3);
  EXPECT_EQ(slime.monsterKind, 1);
  EXPECT_EQ(slime.expReward, g_LevelUpTable[0]) << "one slime raises level 1 to 2";
  EXPECT_EQ(slime.moneyReward, 5);
  EXPECT_EQ(slime.dropItems[0], 0);

  const FightRecord* strong = FindFightRecord(datakit::DEMO_STRONG_FIGHT);
  ASSERT_NE(strong, nullptr);
  EXPECT_EQ(CountFightGroups(*strong), 1);
  const MonsterGroupRecord* ogres = FindMonsterGroup(strong->groups[0]);
  ASSERT_NE(ogres, nullptr);
  const CharacterRecord& ogre = g_People[static_cast<std::size_t>(ogres->slots[1].person)];
  EXPECT_EQ(ogre.side, 1);
  EXPECT_EQ(ogre.monsterKind, 0);
  EXPECT_GT(ogre.maxHp, 50 * g_People[0].maxHp);
}

TEST(DemoStrongZone, TheSouthEastCornerHoldsTheOgresCellsAndNothingElseChanges) {
  datakit::MapFile map = datakit::NewMapFile(100, 70, 0);
  for (auto* layer : {&map.layerA, &map.layerB}) {
    for (MapCell& cell : *layer) {
      cell.encounterZone = 1;  // the quiet fight
    }
  }
  datakit::MarkDemoStrongZone(map);
  for (int layer = 0; layer < 2; ++layer) {
    EXPECT_EQ(datakit::MapFile_Cell(map, layer, 92, 64).encounterZone, datakit::DEMO_STRONG_FIGHT);
    EXPECT_EQ(datakit::MapFile_Cell(map, layer, 97, 67).encounterZone, datakit::DEMO_STRONG_FIGHT);
    EXPECT_EQ(datakit::MapFile_Cell(map, layer, 91, 64).encounterZone, 1);
    EXPECT_EQ(datakit::MapFile_Cell(map, layer, 92, 63).encounterZone, 1);
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
