// The demo's victory content: wave row 211 names a fanfare that reads as a wave file, tool
// row 270 is a crafting material for recruits to inherit, and the slime is a
// recruitable template whose id names its own row.
#include "demo-world/content/demo_battle_rewards.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/wave_file.h"
#include "game/tables/game_tables.h"
#include "game/tables/table_loaders.h"
#include "game/tables/tables_fixture.h"

namespace {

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
  EXPECT_EQ(slime.expReward, 10);
  EXPECT_EQ(slime.moneyReward, 5);
  EXPECT_EQ(slime.dropItems[0], 0);
}

}  // namespace
