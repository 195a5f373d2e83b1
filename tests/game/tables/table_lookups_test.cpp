// The checked lookups of rows that records name, and texts read bounded.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "datakit/tables/table_writer.h"
#include "game/tables/table_loaders.h"
#include "game/tables/tables_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The int32 extremes join the probes so each lookup's range check is tried at both ends of its
// argument type, not only just past the table.
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

using TableLookupsTest = GameTablesTest;

// Group numbers are one-based: after loading two written records, number 1 answers the first
// record and number 2 the second, each told apart by its first slot's person.
TEST_F(TableLookupsTest, MonsterGroupOneIsTheFirstRecordOfTheFile) {
  std::vector<MonsterGroupRecord> groups(2);
  groups[0].slots[0].person = 11;
  groups[1].slots[0].person = 22;
  ASSERT_TRUE(datakit::WriteMonsterGroup("", groups));
  ASSERT_TRUE(LoadMonsterGroup("_Debug\\MonsterGroup.txt"));

  ASSERT_NE(FindMonsterGroup(1), nullptr);
  EXPECT_EQ(FindMonsterGroup(1)->slots[0].person, 11);
  EXPECT_EQ(FindMonsterGroup(2)->slots[0].person, 22);
}

// FindMonsterGroup(n) answers &g_MonsterGroup[n - 1] for n from 1 to MONSTER_GROUP_CAPACITY; zero,
// negatives and anything past the capacity answer null.
TEST_F(TableLookupsTest, MonsterGroupNumbersRunFromOneToTheCapacity) {
  EXPECT_EQ(FindMonsterGroup(1), &g_MonsterGroup[0]);
  EXPECT_EQ(FindMonsterGroup(MONSTER_GROUP_CAPACITY), &g_MonsterGroup[MONSTER_GROUP_CAPACITY - 1]);
  for (std::int32_t group : {0, -1, MONSTER_GROUP_CAPACITY + 1, kIntMin, kIntMax}) {
    EXPECT_EQ(FindMonsterGroup(group), nullptr) << group;
  }
}

// Unlike monster groups, these lookups take zero-based rows: row 0 is the first element and
// capacity - 1 the last, while -1, the capacity itself and the extremes answer null.
TEST_F(TableLookupsTest, RowLookupsAnswerNullOutsideTheirTable) {
  EXPECT_EQ(FindAniSet(0), &g_AniTable[0]);
  EXPECT_EQ(FindAniSet(ANI_TABLE_CAPACITY - 1), &g_AniTable[ANI_TABLE_CAPACITY - 1]);
  EXPECT_EQ(FindNpcRecord(0), &g_NPCTable[0]);
  EXPECT_EQ(FindNpcRecord(NPC_TABLE_CAPACITY - 1), &g_NPCTable[NPC_TABLE_CAPACITY - 1]);
  EXPECT_EQ(FindToolFunction(TOOL_FUNCTION_TABLE_CAPACITY - 1),
            &g_ToolFunctionTable[TOOL_FUNCTION_TABLE_CAPACITY - 1]);
  for (std::int32_t row : {-1, kIntMin, kIntMax}) {
    EXPECT_EQ(FindAniSet(row), nullptr) << row;
    EXPECT_EQ(FindNpcRecord(row), nullptr) << row;
    EXPECT_EQ(FindToolFunction(row), nullptr) << row;
  }
  EXPECT_EQ(FindAniSet(ANI_TABLE_CAPACITY), nullptr);
  EXPECT_EQ(FindNpcRecord(NPC_TABLE_CAPACITY), nullptr);
  EXPECT_EQ(FindToolFunction(TOOL_FUNCTION_TABLE_CAPACITY), nullptr);
}

// Class and level are checked apart, so a pair answers null when either one is outside, even with
// the other valid, as in {0, LEVEL_UP_ROWS_PER_CLASS}.
TEST_F(TableLookupsTest, LevelUpGainsAreFoundByGrowthClassAndLevel) {
  EXPECT_EQ(FindLevelUpGain(0, 0), &g_LevelUpData[0][0]);
  EXPECT_EQ(FindLevelUpGain(2, 7), &g_LevelUpData[2][7]);
  EXPECT_EQ(FindLevelUpGain(GROWTH_CLASS_COUNT - 1, LEVEL_UP_ROWS_PER_CLASS - 1),
            &g_LevelUpData[GROWTH_CLASS_COUNT - 1][LEVEL_UP_ROWS_PER_CLASS - 1]);
  const std::pair<std::int32_t, std::int32_t> outside[] = {
      {GROWTH_CLASS_COUNT, 0}, {-1, 0}, {0, LEVEL_UP_ROWS_PER_CLASS}, {0, -1}, {kIntMax, kIntMax}};
  for (const auto& [growthClass, level] : outside) {
    EXPECT_EQ(FindLevelUpGain(growthClass, level), nullptr) << growthClass << " " << level;
  }
}

// The rows are written in class order with every byte patterned, so the memcmp fails if loading
// shifted, dropped or skipped any byte before or inside the looked-up row.
TEST_F(TableLookupsTest, LevelUpRowsOfAClassFollowEachOtherInTheFile) {
  auto rows = PatternRecords<LevelUpGainRecord>(GROWTH_CLASS_COUNT * LEVEL_UP_ROWS_PER_CLASS);
  ASSERT_TRUE(datakit::WriteLevelUpData("", rows));
  ASSERT_TRUE(LoadLevelUpData("_Debug\\LevelUpData.txt"));

  // Row growth class * 100 + L.
  EXPECT_EQ(std::memcmp(FindLevelUpGain(3, 42), &rows[342], sizeof(LevelUpGainRecord)), 0);
}

// The first name fills its whole field with no zero and still reads as exactly 64 characters; row
// 2 was never written, and out-of-range rows answer the empty text as well.
TEST_F(TableLookupsTest, WaveNamesStopAtTheirFieldWithoutATerminator) {
  std::vector<WaveRecord> waves(2);
  std::memset(waves[0].fileName, 'a', sizeof(waves[0].fileName));
  datakit::SetRecordText(waves[1].fileName, "wav\\hit.wav");
  ASSERT_TRUE(datakit::WriteWaveTable("", waves));
  ASSERT_TRUE(LoadWaveTable("_Debug\\WaveTable.txt"));

  EXPECT_EQ(FindWaveFileName(0), std::string(64, 'a'));
  EXPECT_EQ(FindWaveFileName(1), "wav\\hit.wav");
  EXPECT_EQ(FindWaveFileName(2), "");
  EXPECT_EQ(FindWaveFileName(-1), "");
  EXPECT_EQ(FindWaveFileName(WAVE_TABLE_CAPACITY), "");
}

// With no zero anywhere in the 32-byte field, the text is the whole field; a zero at index 5 cuts
// it to five characters.
TEST(RecordText, ReadsUpToTheFirstZeroOrTheFieldsEnd) {
  ItemRecord item{};
  std::memset(item.customName, 'x', sizeof(item.customName));
  item.count = 0x41414141;  // the bytes after the field must not join the text
  EXPECT_EQ(RecordText(item.customName), std::string(32, 'x'));

  item.customName[5] = '\0';
  EXPECT_EQ(RecordText(item.customName), "xxxxx");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
