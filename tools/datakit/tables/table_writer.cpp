/*
 * Writes the game's table files into the "_Debug" folder under a game folder. Each named writer
 * picks the file name and a layout. Counted tables go through CountedTableBytes, and block tables
 * go through BlockTableBytes with the table's capacity. Both end in WriteTableFile, which makes
 * the folder and then writes the whole file, returning false if either step fails.
 */
#include "datakit/tables/table_writer.h"

#include "game/tables/game_tables.h"
#include "platform/file.h"

namespace datakit {

namespace {

std::string TableFolder(std::string_view gameFolder) {
  // An empty game folder gives the relative "_Debug". Any other folder is joined with a backslash,
  // so "Game" becomes "Game\_Debug".
  return gameFolder.empty() ? std::string("_Debug") : std::string(gameFolder) + "\\_Debug";
}

template <typename Record>
bool WriteCounted(std::string_view gameFolder, std::string_view tableName,
                  std::span<const Record> records) {
  return WriteTableFile(gameFolder, tableName, CountedTableBytes(records));
}

template <typename Record>
bool WriteBlock(std::string_view gameFolder, std::string_view tableName,
                std::span<const Record> records, std::size_t capacity) {
  return WriteTableFile(gameFolder, tableName, BlockTableBytes(records, capacity));
}

}  // namespace

std::string TableFilePath(std::string_view gameFolder, std::string_view tableName) {
  // For the folder "Game" and the table "NPCTable", this yields "Game\_Debug\NPCTable.dat".
  return TableFolder(gameFolder) + "\\" + std::string(tableName) + ".dat";
}

bool WriteTableFile(std::string_view gameFolder, std::string_view tableName,
                    std::span<const std::uint8_t> bytes) {
  // The && stops after a failed folder creation, so no file write is attempted in that case.
  return plat::MakeFolder(TableFolder(gameFolder)) &&
         plat::WriteWholeFile(TableFilePath(gameFolder, tableName), bytes);
}

bool WriteSceneTable(std::string_view gameFolder, std::span<const SceneRecord> records) {
  return WriteCounted(gameFolder, "SceneTable", records);
}

bool WriteWaveTable(std::string_view gameFolder, std::span<const WaveRecord> records) {
  // In the block layout, records fill the front and zero records pad the table to
  // WAVE_TABLE_CAPACITY. A list longer than the capacity is still written whole, because the
  // padding count clamps to 0.
  return WriteBlock(gameFolder, "WaveTable", records, WAVE_TABLE_CAPACITY);
}

bool WriteMagicTable(std::string_view gameFolder, std::span<const MagicRecord> records) {
  return WriteCounted(gameFolder, "MagicTable", records);
}

bool WriteShopTable(std::string_view gameFolder, std::span<const ShopRecord> records) {
  return WriteCounted(gameFolder, "ShopTable", records);
}

bool WriteToolTable(std::string_view gameFolder, std::span<const ItemRecord> records) {
  return WriteCounted(gameFolder, "ToolTable", records);
}

bool WriteEventObjectTable(std::string_view gameFolder,
                           std::span<const EventObjectRecord> records) {
  return WriteCounted(gameFolder, "item", records);
}

bool WriteAniTable(std::string_view gameFolder, std::span<const AniSetRecord> records) {
  return WriteBlock(gameFolder, "anitable", records, ANI_TABLE_CAPACITY);
}

bool WriteNpcTable(std::string_view gameFolder, std::span<const NpcRecord> records) {
  return WriteCounted(gameFolder, "NPCTable", records);
}

bool WriteFightTable(std::string_view gameFolder, std::span<const FightRecord> records) {
  return WriteCounted(gameFolder, "FightTable", records);
}

bool WriteMonsterGroup(std::string_view gameFolder, std::span<const MonsterGroupRecord> records) {
  return WriteCounted(gameFolder, "MonsterGroup", records);
}

bool WriteEventTable(std::string_view gameFolder, std::span<const JournalEntry> records) {
  return WriteBlock(gameFolder, "eventtable", records, EVENT_TABLE_CAPACITY);
}

bool WriteToolFunctionTable(std::string_view gameFolder,
                            std::span<const ToolFunctionRecord> records) {
  return WriteCounted(gameFolder, "ToolFunctionTable", records);
}

bool WriteLevelUpTable(std::string_view gameFolder, std::span<const std::int32_t> thresholds) {
  // The thresholds are plain int32 values written as block records and padded with zero words to
  // LEVEL_UP_TABLE_CAPACITY.
  return WriteBlock(gameFolder, "LevelUpTable", thresholds, LEVEL_UP_TABLE_CAPACITY);
}

bool WriteLevelUpData(std::string_view gameFolder, std::span<const LevelUpGainRecord> rows) {
  // The capacity is the whole grid of growth classes times rows per class, so a short list leaves
  // the rows of the missing classes zero.
  return WriteBlock(gameFolder, "LevelUpData", rows, GROWTH_CLASS_COUNT * LEVEL_UP_ROWS_PER_CLASS);
}

bool WritePeopleTable(std::string_view gameFolder, std::span<const CharacterRecord> records) {
  // In the counted layout, the span's size is written as an int32, followed by the records with no
  // padding.
  return WriteCounted(gameFolder, "People", records);
}

bool WriteVigorTable(std::string_view gameFolder, std::span<const VigorRecord> records) {
  return WriteCounted(gameFolder, "VigorTable", records);
}

}  // namespace datakit
