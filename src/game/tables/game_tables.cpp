/*
 * Defines the sixteen global table arrays that the loaders fill, and the lookups that turn a row
 * number into a record pointer. Each lookup goes through Row, which returns nullptr for a negative
 * row or one past the array, so callers must check for null instead of reading out of range.
 * ResetGameTables zeroes every array and frees the game scripts as well.
 */
#include "game/tables/game_tables.h"

#include "engine/game_script.h"

std::array<SceneRecord, SCENE_TABLE_CAPACITY> g_SceneTable;
std::array<WaveRecord, WAVE_TABLE_CAPACITY> g_WaveTable;
std::array<MagicRecord, MAGIC_TABLE_CAPACITY> g_MagicTable;
std::array<ShopRecord, SHOP_TABLE_CAPACITY> g_ShopTable;
std::array<ItemRecord, TOOL_TABLE_CAPACITY> g_ToolTable;
std::array<EventObjectRecord, EVENT_OBJECT_TABLE_CAPACITY> g_EventObjectTable;
std::array<AniSetRecord, ANI_TABLE_CAPACITY> g_AniTable;
std::array<NpcRecord, NPC_TABLE_CAPACITY> g_NPCTable;
std::array<FightRecord, FIGHT_TABLE_CAPACITY> g_FightTable;
std::array<MonsterGroupRecord, MONSTER_GROUP_CAPACITY> g_MonsterGroup;
std::array<JournalEntry, EVENT_TABLE_CAPACITY> g_EventTable;
std::array<ToolFunctionRecord, TOOL_FUNCTION_TABLE_CAPACITY> g_ToolFunctionTable;
std::array<std::int32_t, LEVEL_UP_TABLE_CAPACITY> g_LevelUpTable;
std::array<std::array<LevelUpGainRecord, LEVEL_UP_ROWS_PER_CLASS>, GROWTH_CLASS_COUNT>
    g_LevelUpData;
std::array<CharacterRecord, PEOPLE_CAPACITY> g_People;
std::array<VigorRecord, VIGOR_TABLE_CAPACITY> g_VigorTable;

namespace {

template <typename Table>
void Zero(Table& table) {
  // fill({}) copies one value-initialised element into every slot, so each record becomes all
  // zero; for g_LevelUpData each element is a whole inner array.
  table.fill({});
}

template <typename Record, std::size_t N>
const Record* Row(const std::array<Record, N>& table, std::int32_t row) {
  // With N = 10, row -1 and row 10 both give nullptr, while row 9 gives the last record.
  if (row < 0 || static_cast<std::size_t>(row) >= N) {
    return nullptr;
  }
  return &table[static_cast<std::size_t>(row)];
}

}  // namespace

void ResetGameTables() {
  Zero(g_SceneTable);
  Zero(g_WaveTable);
  Zero(g_MagicTable);
  Zero(g_ShopTable);
  Zero(g_ToolTable);
  Zero(g_EventObjectTable);
  Zero(g_AniTable);
  Zero(g_NPCTable);
  Zero(g_FightTable);
  Zero(g_MonsterGroup);
  Zero(g_EventTable);
  Zero(g_ToolFunctionTable);
  Zero(g_LevelUpTable);
  Zero(g_LevelUpData);
  Zero(g_People);
  Zero(g_VigorTable);
  // The scripts are freed here as well, so a reset leaves no scripts behind the zeroed tables.
  FreeGameScripts();
}

// Group numbers count from 1: group 1 reads row 0, and a group past MONSTER_GROUP_CAPACITY gets
// nullptr from Row.
const MonsterGroupRecord* FindMonsterGroup(std::int32_t group) {
  // Rejects group 0 and below before subtracting, so no number wraps.
  return group < 1 ? nullptr : Row(g_MonsterGroup, group - 1);
}

const FightRecord* FindFightRecord(std::int32_t row) {
  return Row(g_FightTable, row);
}

std::int32_t CountFightGroups(const FightRecord& fight) {
  std::int32_t count = 0;
  // Counting stops at the first negative entry or after all ten; for groups 3, 7, -1, 5 the count
  // is 2, and the 5 is never reached.
  while (count < FIGHT_GROUP_COUNT && fight.groups[count] >= 0) {
    ++count;
  }
  return count;
}

const EventObjectRecord* FindEventObject(std::int32_t row) {
  return Row(g_EventObjectTable, row);
}

const VigorRecord* FindVigorRecord(std::int32_t row) {
  return Row(g_VigorTable, row);
}

const AniSetRecord* FindAniSet(std::int32_t row) {
  return Row(g_AniTable, row);
}

const NpcRecord* FindNpcRecord(std::int32_t row) {
  return Row(g_NPCTable, row);
}

const ToolFunctionRecord* FindToolFunction(std::int32_t row) {
  return Row(g_ToolFunctionTable, row);
}

const MagicRecord* FindMagic(std::int32_t row) {
  return Row(g_MagicTable, row);
}

const ItemRecord* FindItemRow(std::int32_t row) {
  return Row(g_ToolTable, row);
}

const LevelUpGainRecord* FindLevelUpGain(std::int32_t growthClass, std::int32_t level) {
  // The class picks a block and the level picks a row inside it; either index out of range gives
  // nullptr.
  const auto* block = Row(g_LevelUpData, growthClass);
  return block == nullptr ? nullptr : Row(*block, level);
}

const ShopRecord* FindShopRow(std::int32_t row) {
  return Row(g_ShopTable, row);
}

std::string_view FindWaveFileName(std::int32_t sound) {
  const WaveRecord* wave = Row(g_WaveTable, sound);
  // A sound outside the table gives an empty view rather than nullptr, so callers test for
  // emptiness.
  return wave == nullptr ? std::string_view() : RecordText(wave->fileName);
}
