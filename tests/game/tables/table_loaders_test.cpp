// Every table through its data-kit writer and its loader, and the files a
// loader must survive: missing, cut short, with counts that lie.
#include "game/tables/table_loaders.h"

#include <gtest/gtest.h>

#include <limits>

#include "datakit/tables/game_script_writer.h"
#include "datakit/tables/table_writer.h"
#include "engine/game_script.h"
#include "game/tables/tables_fixture.h"
#include "platform/file.h"

namespace {
namespace QUORVEL_UNITY_FILE {

template <typename R, auto& kTable, bool (*kWrite)(std::string_view, std::span<const R>),
          bool (*kLoad)(std::string_view), const char* kTxtName, const char* kTableName,
          bool kCounted>
struct TableCase {
  using Record = R;
  static constexpr bool kIsCounted = kCounted;
  // The number of rows in the global array; LevelCase's record is a bare int32_t, so each of its
  // rows is one value.
  static constexpr std::size_t kCapacity = sizeof(kTable) / sizeof(R);
  static bool Write(std::span<const R> records) { return kWrite("", records); }
  static bool Load() { return kLoad(kTxtName); }
  static constexpr const char* kName = kTableName;
  // Writes the given bytes under the table's name, for files the writer would not produce.
  static bool WriteRaw(std::span<const std::uint8_t> bytes) {
    return datakit::WriteTableFile("", kTableName, bytes);
  }
  // Bytes and Row expose the loaded global table as raw bytes, so tests compare byte for byte with
  // the records written.
  static std::span<std::byte> Bytes() { return std::as_writable_bytes(std::span(kTable)); }
  static std::span<std::byte> Row(std::size_t row) {
    return Bytes().subspan(row * sizeof(R), sizeof(R));
  }
};

constexpr char kSceneTxt[] = "_Debug\\SceneTable.txt", kSceneName[] = "SceneTable";
constexpr char kWaveTxt[] = "_Debug\\WaveTable.txt", kWaveName[] = "WaveTable";
constexpr char kMagicTxt[] = "_Debug\\MagicTable.txt", kMagicName[] = "MagicTable";
constexpr char kShopTxt[] = "_Debug\\ShopTable.txt", kShopName[] = "ShopTable";
constexpr char kToolTxt[] = "_Debug\\ToolTable.txt", kToolName[] = "ToolTable";
// Several files are not named after their table: the event-object table is "item" and the journal
// is "eventtable".
constexpr char kObjectTxt[] = "_Debug\\item.txt", kObjectName[] = "item";
constexpr char kAniTxt[] = "_Debug\\anitable.txt", kAniName[] = "anitable";
constexpr char kNpcTxt[] = "_Debug\\NPCTable.txt", kNpcName[] = "NPCTable";
constexpr char kFightTxt[] = "_Debug\\FightTable.txt", kFightName[] = "FightTable";
constexpr char kGroupTxt[] = "_Debug\\MonsterGroup.txt", kGroupName[] = "MonsterGroup";
constexpr char kJournalTxt[] = "_Debug\\eventtable.txt", kJournalName[] = "eventtable";
constexpr char kEffectTxt[] = "_Debug\\ToolFunctionTable.txt", kEffectName[] = "ToolFunctionTable";
constexpr char kLevelTxt[] = "_Debug\\LevelUpTable.txt", kLevelName[] = "LevelUpTable";
constexpr char kGainTxt[] = "_Debug\\LevelUpData.txt", kGainName[] = "LevelUpData";
constexpr char kPeopleTxt[] = "_Debug\\People.txt", kPeopleName[] = "People";
constexpr char kVigorTxt[] = "_Debug\\VigorTable.txt", kVigorName[] = "VigorTable";

// The last argument picks the format: wave, ani, journal, level and gain tables are block files,
// the rest counted, matching the two type lists below.
struct SceneCase : TableCase<SceneRecord, g_SceneTable, datakit::WriteSceneTable, LoadSceneTable,
                             kSceneTxt, kSceneName, true> {};
struct WaveCase : TableCase<WaveRecord, g_WaveTable, datakit::WriteWaveTable, LoadWaveTable,
                            kWaveTxt, kWaveName, false> {};
struct MagicCase : TableCase<MagicRecord, g_MagicTable, datakit::WriteMagicTable, LoadMagicTable,
                             kMagicTxt, kMagicName, true> {};
struct ShopCase : TableCase<ShopRecord, g_ShopTable, datakit::WriteShopTable, LoadShopTable,
                            kShopTxt, kShopName, true> {};
struct ToolCase : TableCase<ItemRecord, g_ToolTable, datakit::WriteToolTable, LoadToolTable,
                            kToolTxt, kToolName, true> {};
struct ObjectCase : TableCase<EventObjectRecord, g_EventObjectTable, datakit::WriteEventObjectTable,
                              LoadEventObjectTable, kObjectTxt, kObjectName, true> {};
struct AniCase : TableCase<AniSetRecord, g_AniTable, datakit::WriteAniTable, LoadAniTable, kAniTxt,
                           kAniName, false> {};
struct NpcCase : TableCase<NpcRecord, g_NPCTable, datakit::WriteNpcTable, LoadNpcTable, kNpcTxt,
                           kNpcName, true> {};
struct FightCase : TableCase<FightRecord, g_FightTable, datakit::WriteFightTable, LoadFightTable,
                             kFightTxt, kFightName, true> {};
struct GroupCase : TableCase<MonsterGroupRecord, g_MonsterGroup, datakit::WriteMonsterGroup,
                             LoadMonsterGroup, kGroupTxt, kGroupName, true> {};
struct JournalCase : TableCase<JournalEntry, g_EventTable, datakit::WriteEventTable, LoadEventTable,
                               kJournalTxt, kJournalName, false> {};
struct EffectCase
    : TableCase<ToolFunctionRecord, g_ToolFunctionTable, datakit::WriteToolFunctionTable,
                LoadToolFunctionTable, kEffectTxt, kEffectName, true> {};
struct LevelCase : TableCase<std::int32_t, g_LevelUpTable, datakit::WriteLevelUpTable,
                             LoadLevelUpTable, kLevelTxt, kLevelName, false> {};
struct GainCase : TableCase<LevelUpGainRecord, g_LevelUpData, datakit::WriteLevelUpData,
                            LoadLevelUpData, kGainTxt, kGainName, false> {};
struct PeopleCase : TableCase<CharacterRecord, g_People, datakit::WritePeopleTable, LoadPeopleTable,
                              kPeopleTxt, kPeopleName, true> {};
struct VigorCase : TableCase<VigorRecord, g_VigorTable, datakit::WriteVigorTable, LoadVigorTable,
                             kVigorTxt, kVigorName, true> {};

using AllTables = testing::Types<SceneCase, WaveCase, MagicCase, ShopCase, ToolCase, ObjectCase,
                                 AniCase, NpcCase, FightCase, GroupCase, JournalCase, EffectCase,
                                 LevelCase, GainCase, PeopleCase, VigorCase>;
using CountedTables = testing::Types<SceneCase, MagicCase, ShopCase, ToolCase, ObjectCase, NpcCase,
                                     FightCase, GroupCase, EffectCase, PeopleCase, VigorCase>;

// Test names carry the table's name.
struct TableName {
  // Test names show the table's name instead of a type index.
  template <typename Case>
  static std::string GetName(int) {
    return Case::kName;
  }
};

template <typename Case>
class EveryTable : public GameTablesTest {};
TYPED_TEST_SUITE(EveryTable, AllTables, TableName);

template <typename Case>
class CountedTable : public GameTablesTest {};
TYPED_TEST_SUITE(CountedTable, CountedTables, TableName);

template <typename Record>
std::span<const std::byte> BytesOf(const std::vector<Record>& records) {
  // Gives the written records' bytes, the same view Bytes gives of the table, so ranges::equal
  // compares like with like.
  return std::as_bytes(std::span(records));
}

TYPED_TEST(EveryTable, WrittenRowsLoadByteForByte) {
  using Case = TypeParam;
  const auto records = PatternRecords<typename Case::Record>(3);
  ASSERT_TRUE(Case::Write(records));

  EXPECT_TRUE(Case::Load());

  const auto loaded = Case::Bytes().first(3 * sizeof(typename Case::Record));
  EXPECT_TRUE(std::ranges::equal(loaded, BytesOf(records)));
  // Row 3 staying zero shows the loader copies only the rows the file holds.
  EXPECT_TRUE(AllZero(Case::Row(3)));
}

TYPED_TEST(EveryTable, MissingFileFailsAndLeavesTheTableZero) {
  EXPECT_FALSE(TypeParam::Load());
  EXPECT_TRUE(AllZero(TypeParam::Bytes()));
}

TYPED_TEST(EveryTable, FileCutInsideARecordKeepsTheWholeRecordsBeforeIt) {
  using Case = TypeParam;
  using Record = typename Case::Record;
  const auto records = PatternRecords<Record>(3);
  // Counted files carry a count of 3, block files hold 3 rows; half a record is then cut from the
  // end, so the third row is incomplete.
  std::vector<std::uint8_t> bytes = Case::kIsCounted ? datakit::CountedTableBytes<Record>(records)
                                                     : datakit::BlockTableBytes<Record>(records, 3);
  bytes.resize(bytes.size() - sizeof(Record) / 2);
  ASSERT_TRUE(Case::WriteRaw(bytes));

  // The load fails, yet the two whole rows are kept and no part of the third row is copied.
  EXPECT_FALSE(Case::Load());

  const auto loaded = Case::Bytes().first(2 * sizeof(Record));
  EXPECT_TRUE(std::ranges::equal(loaded, BytesOf(records).first(2 * sizeof(Record))));
  EXPECT_TRUE(AllZero(Case::Row(2)));
}

TYPED_TEST(CountedTable, CountOfTwoLeavesRowTwoZero) {
  using Case = TypeParam;
  using Record = typename Case::Record;
  const auto records = PatternRecords<Record>(3);
  // A count of 2 with three records in the file: the count, not the file size, decides how many
  // rows load.
  ASSERT_TRUE(Case::WriteRaw(datakit::CountedTableBytes<Record>(records, 2)));

  EXPECT_TRUE(Case::Load());

  EXPECT_TRUE(std::ranges::equal(Case::Bytes().first(2 * sizeof(Record)),
                                 BytesOf(records).first(2 * sizeof(Record))));
  EXPECT_TRUE(AllZero(Case::Row(2)));
}

TYPED_TEST(CountedTable, CountAboveTheCapacityFillsTheTableAndStops) {
  using Case = TypeParam;
  using Record = typename Case::Record;
  // Two rows more than the table holds: every row is filled, the extra two are dropped and the
  // load still succeeds.
  const auto records = PatternRecords<Record>(Case::kCapacity + 2);
  ASSERT_TRUE(Case::Write(records));

  EXPECT_TRUE(Case::Load());

  // The whole table must equal the first kCapacity records written.
  EXPECT_TRUE(std::ranges::equal(Case::Bytes(), BytesOf(records).first(Case::Bytes().size())));
}

TYPED_TEST(CountedTable, CountLargerThanTheFileLoadsWhatIsThere) {
  using Case = TypeParam;
  using Record = typename Case::Record;
  const auto records = PatternRecords<Record>(1);
  // A count of INT32_MAX with one record behind it: that record loads, row 1 stays zero and the
  // load reports failure.
  ASSERT_TRUE(Case::WriteRaw(
      datakit::CountedTableBytes<Record>(records, std::numeric_limits<std::int32_t>::max())));

  EXPECT_FALSE(Case::Load());

  EXPECT_TRUE(std::ranges::equal(Case::Row(0), BytesOf(records)));
  EXPECT_TRUE(AllZero(Case::Row(1)));
}

TYPED_TEST(CountedTable, NegativeCountReadsNothing) {
  using Case = TypeParam;
  using Record = typename Case::Record;
  const auto records = PatternRecords<Record>(2);
  // A count of -1 loads no rows and still counts as success.
  ASSERT_TRUE(Case::WriteRaw(datakit::CountedTableBytes<Record>(records, -1)));

  EXPECT_TRUE(Case::Load());

  EXPECT_TRUE(AllZero(Case::Bytes()));
}

TYPED_TEST(CountedTable, FileTooShortForTheCountFailsAndChangesNothing) {
  using Case = TypeParam;
  // Two bytes cannot hold the count, so the load fails before any row is touched.
  const std::uint8_t twoBytes[] = {3, 0};
  ASSERT_TRUE(Case::WriteRaw(twoBytes));

  EXPECT_FALSE(Case::Load());

  EXPECT_TRUE(AllZero(Case::Bytes()));
}

using TableLoadersTest = GameTablesTest;

TEST_F(TableLoadersTest, JournalIsClearedEvenWhenItsFileIsMissing) {
  // The journal is zeroed before its file is opened, so a missing file still leaves this entry
  // cleared.
  g_EventTable[7] = JournalEntry{2000, 5};

  EXPECT_FALSE(LoadEventTable("_Debug\\eventtable.txt"));

  EXPECT_EQ(g_EventTable[7].variable, 0);
  EXPECT_EQ(g_EventTable[7].textId, 0);
}

// Unlike the journal, the scene table keeps its contents when its file is missing.
TEST_F(TableLoadersTest, MissingFileLeavesAFilledTableAsItWas) {
  g_SceneTable[4].startX = 33;

  EXPECT_FALSE(LoadSceneTable("_Debug\\SceneTable.txt"));

  EXPECT_EQ(g_SceneTable[4].startX, 33);
}

TEST_F(TableLoadersTest, TableFolderAndFileMatchInAnyCase) {
  // Folder and file are written in other letter cases than the name the loader is given, and the
  // load must still find them.
  ASSERT_TRUE(plat::MakeFolder("_debug"));
  const auto records = PatternRecords<VigorRecord>(1);
  ASSERT_TRUE(plat::WriteWholeFile("_debug\\vigortable.DAT",
                                   datakit::CountedTableBytes<VigorRecord>(records)));

  EXPECT_TRUE(LoadVigorTable("_Debug\\VigorTable.txt"));

  // A matching maxVigor shows the row came from the file with the other case.
  EXPECT_EQ(g_VigorTable[0].maxVigor, records[0].maxVigor);
}

// One pattern row in the file of each table, under the names this test gives
// them, then the first rows after the load.
template <typename... Cases>
void WriteFirstRows(testing::Types<Cases...>) {
  (
      [] {
        using Record = typename Cases::Record;
        // Counted files get a count of 1; block files are built for the table's full capacity with
        // one pattern row.
        const auto row = PatternRecords<Record>(1);
        ASSERT_TRUE(Cases::WriteRaw(Cases::kIsCounted
                                        ? datakit::CountedTableBytes<Record>(row)
                                        : datakit::BlockTableBytes<Record>(row, Cases::kCapacity)))
            << Cases::kName;
      }(),
      ...);
}

// Compares row 0 of each table with the same single pattern row; the fold expands one lambda per
// case, so each failure names its table.
template <typename... Cases>
void ExpectFirstRows(testing::Types<Cases...>) {
  (
      [] {
        EXPECT_TRUE(
            std::ranges::equal(Cases::Row(0), BytesOf(PatternRecords<typename Cases::Record>(1))))
            << Cases::kName;
      }(),
      ...);
}

TEST_F(TableLoadersTest, LoadGameTablesReadsEveryTableFromItsFile) {
  // Writes every table's file and a one-word GameScript file, all of which LoadGameTables must
  // read.
  WriteFirstRows(AllTables{});
  datakit::GameScriptFile scripts;
  const std::int32_t words[] = {7};
  scripts.SetWords(0, words);
  // The GameScript file goes through the plain table writer using the bytes the GameScriptFile
  // builds.
  ASSERT_TRUE(datakit::WriteTableFile("", "GameScript", scripts.Bytes()));

  EXPECT_TRUE(LoadGameTables());

  ExpectFirstRows(AllTables{});
  EXPECT_EQ(GameScript_Word(GameScript_Get(0), 0), 7) << "GameScript";
}

TEST_F(TableLoadersTest, LoadGameTablesReportsSuccessWithNoFiles) {
  // With no files at all LoadGameTables still returns true, though each single loader returns
  // false for a missing file, and the tables stay zero.
  EXPECT_TRUE(LoadGameTables());
  EXPECT_TRUE(AllZero(std::as_bytes(std::span(g_People))));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
