#include "game/tables/game_tables.h"

#include "engine/game_script.h"

std::array<SceneRecord, kSceneTableCapacity> g_SceneTable;
std::array<WaveRecord, kWaveTableCapacity> g_WaveTable;
std::array<MagicRecord, kMagicTableCapacity> g_MagicTable;
std::array<ShopRecord, kShopTableCapacity> g_ShopTable;
std::array<ItemRecord, kToolTableCapacity> g_ToolTable;
std::array<EventObjectRecord, kEventObjectTableCapacity> g_EventObjectTable;
std::array<AniSetRecord, kAniTableCapacity> g_AniTable;
std::array<NpcRecord, kNpcTableCapacity> g_NPCTable;
std::array<FightRecord, kFightTableCapacity> g_FightTable;
std::array<MonsterGroupRecord, kMonsterGroupCapacity> g_MonsterGroup;
std::array<JournalEntry, kEventTableCapacity> g_EventTable;
std::array<ToolFunctionRecord, kToolFunctionTableCapacity> g_ToolFunctionTable;
std::array<std::int32_t, kLevelUpTableCapacity> g_LevelUpTable;
std::array<std::array<LevelUpGainRecord, kLevelUpRowsPerClass>, kGrowthClassCount> g_LevelUpData;
std::array<CharacterRecord, kPeopleCapacity> g_People;
std::array<VigorRecord, kVigorTableCapacity> g_VigorTable;

namespace {

template <typename Table>
void Zero(Table& table) {
  table.fill({});
}

template <typename Record, std::size_t N>
const Record* Row(const std::array<Record, N>& table, std::int32_t row) {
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
  FreeGameScripts();
}

const MonsterGroupRecord* FindMonsterGroup(std::int32_t group) {
  // Rejects group 0 and below before subtracting, so no number wraps.
  return group < 1 ? nullptr : Row(g_MonsterGroup, group - 1);
}

const AniSetRecord* FindAniSet(std::int32_t row) {
  return Row(g_AniTable, row);
}

const ToolFunctionRecord* FindToolFunction(std::int32_t row) {
  return Row(g_ToolFunctionTable, row);
}

const LevelUpGainRecord* FindLevelUpGain(std::int32_t growthClass, std::int32_t level) {
  const auto* block = Row(g_LevelUpData, growthClass);
  return block == nullptr ? nullptr : Row(*block, level);
}

std::string_view FindWaveFileName(std::int32_t sound) {
  const WaveRecord* wave = Row(g_WaveTable, sound);
  return wave == nullptr ? std::string_view() : RecordText(wave->fileName);
}
