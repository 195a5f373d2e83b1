#pragma once
// The game's data tables: global arrays of fixed capacity, filled once at
// start-up and then read by index. Only the character templates (changed by
// event scripts) and the item table's counts (kept by the shop) change later.
// Rows named by other records are read through the checked lookups below,
// which answer null for a row outside the table.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/tables/animation_records.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"
#include "game/tables/growth_records.h"
#include "game/tables/item_records.h"
#include "game/tables/world_records.h"

inline constexpr int kSceneTableCapacity = 2000;
inline constexpr int kWaveTableCapacity = 1000;
inline constexpr int kMagicTableCapacity = 1000;
inline constexpr int kShopTableCapacity = 500;
inline constexpr int kToolTableCapacity = 1000;
inline constexpr int kEventObjectTableCapacity = 500;
inline constexpr int kAniTableCapacity = 1000;
inline constexpr int kNpcTableCapacity = 1000;
inline constexpr int kFightTableCapacity = 1000;
inline constexpr int kMonsterGroupCapacity = 500;
inline constexpr int kEventTableCapacity = 1000;
inline constexpr int kToolFunctionTableCapacity = 200;
inline constexpr int kLevelUpTableCapacity = 200;
inline constexpr int kGrowthClassCount = 5;
inline constexpr int kLevelUpRowsPerClass = 100;
inline constexpr int kPeopleCapacity = 2000;
inline constexpr int kVigorTableCapacity = 100;

extern std::array<SceneRecord, kSceneTableCapacity> g_SceneTable;
extern std::array<WaveRecord, kWaveTableCapacity> g_WaveTable;
extern std::array<MagicRecord, kMagicTableCapacity> g_MagicTable;
extern std::array<ShopRecord, kShopTableCapacity> g_ShopTable;
extern std::array<ItemRecord, kToolTableCapacity> g_ToolTable;
extern std::array<EventObjectRecord, kEventObjectTableCapacity> g_EventObjectTable;
extern std::array<AniSetRecord, kAniTableCapacity> g_AniTable;
extern std::array<NpcRecord, kNpcTableCapacity> g_NPCTable;
extern std::array<FightRecord, kFightTableCapacity> g_FightTable;
extern std::array<MonsterGroupRecord, kMonsterGroupCapacity> g_MonsterGroup;
extern std::array<JournalEntry, kEventTableCapacity> g_EventTable;
extern std::array<ToolFunctionRecord, kToolFunctionTableCapacity> g_ToolFunctionTable;
// Entry L - 1: the experience a character of level L needs to reach level L + 1.
extern std::array<std::int32_t, kLevelUpTableCapacity> g_LevelUpTable;
// Block growth class, row L: the gains of going from level L to L + 1.
extern std::array<std::array<LevelUpGainRecord, kLevelUpRowsPerClass>, kGrowthClassCount>
    g_LevelUpData;
extern std::array<CharacterRecord, kPeopleCapacity> g_People;
extern std::array<VigorRecord, kVigorTableCapacity> g_VigorTable;

// Zeroes every table and frees the animation scripts: the state before loading.
void ResetGameTables();

// Group numbers start at 1: group g is row g - 1.
const MonsterGroupRecord* FindMonsterGroup(std::int32_t group);
const AniSetRecord* FindAniSet(std::int32_t row);
const ToolFunctionRecord* FindToolFunction(std::int32_t row);
const LevelUpGainRecord* FindLevelUpGain(std::int32_t growthClass, std::int32_t level);
// The wave file name of sound `sound`, bounded by its field; empty outside the table.
std::string_view FindWaveFileName(std::int32_t sound);
