#pragma once
// Writers of the game's table files, "<game folder>\_Debug\<table>.dat". Counted
// tables are an int32 record count and the records; block tables are the
// records padded with zero records to the table's capacity.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datakit/byte_writer.h"
#include "game/tables/animation_records.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"
#include "game/tables/growth_records.h"
#include "game/tables/item_records.h"
#include "game/tables/world_records.h"

namespace datakit {

// The path of a table file under a game folder; an empty folder is the current one.
std::string TableFilePath(std::string_view gameFolder, std::string_view tableName);

// Writes the bytes of one table file, making the "_Debug" folder when needed.
bool WriteTableFile(std::string_view gameFolder, std::string_view tableName,
                    std::span<const std::uint8_t> bytes);

// A counted table whose stored count may differ from the records that follow it.
template <typename Record>
std::vector<std::uint8_t> CountedTableBytes(std::span<const Record> records, std::int32_t count) {
  ByteWriter writer;
  writer.I32(count);
  for (const Record& record : records) {
    writer.RecordBytes(record);
  }
  return writer.Data();
}

template <typename Record>
std::vector<std::uint8_t> CountedTableBytes(std::span<const Record> records) {
  return CountedTableBytes(records, static_cast<std::int32_t>(records.size()));
}

template <typename Record>
std::vector<std::uint8_t> BlockTableBytes(std::span<const Record> records, std::size_t capacity) {
  ByteWriter writer;
  for (const Record& record : records) {
    writer.RecordBytes(record);
  }
  writer.Zeros((capacity - std::min(capacity, records.size())) * sizeof(Record));
  return writer.Data();
}

// A text copied into a fixed-size record field, cut to the field and zero-filled.
template <std::size_t N>
void SetRecordText(char (&field)[N], std::string_view text) {
  std::fill(field, field + N, '\0');
  std::copy_n(text.data(), std::min(N, text.size()), field);
}

// One writer per table file, in the order the game loads them. The event-object
// table's file is named "item".
bool WriteSceneTable(std::string_view gameFolder, std::span<const SceneRecord> records);
bool WriteWaveTable(std::string_view gameFolder, std::span<const WaveRecord> records);
bool WriteMagicTable(std::string_view gameFolder, std::span<const MagicRecord> records);
bool WriteShopTable(std::string_view gameFolder, std::span<const ShopRecord> records);
bool WriteToolTable(std::string_view gameFolder, std::span<const ItemRecord> records);
bool WriteEventObjectTable(std::string_view gameFolder, std::span<const EventObjectRecord> records);
bool WriteAniTable(std::string_view gameFolder, std::span<const AniSetRecord> records);
bool WriteNpcTable(std::string_view gameFolder, std::span<const NpcRecord> records);
bool WriteFightTable(std::string_view gameFolder, std::span<const FightRecord> records);
// Row g - 1 is monster group g.
bool WriteMonsterGroup(std::string_view gameFolder, std::span<const MonsterGroupRecord> records);
bool WriteEventTable(std::string_view gameFolder, std::span<const JournalEntry> records);
bool WriteToolFunctionTable(std::string_view gameFolder,
                            std::span<const ToolFunctionRecord> records);
// Entry L - 1: the experience level L needs to reach level L + 1.
bool WriteLevelUpTable(std::string_view gameFolder, std::span<const std::int32_t> thresholds);
// Row growth class * 100 + L: the gains of going from level L to L + 1.
bool WriteLevelUpData(std::string_view gameFolder, std::span<const LevelUpGainRecord> rows);
bool WritePeopleTable(std::string_view gameFolder, std::span<const CharacterRecord> records);
// Row level - 1.
bool WriteVigorTable(std::string_view gameFolder, std::span<const VigorRecord> records);

}  // namespace datakit
