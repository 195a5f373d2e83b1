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

inline constexpr int SCENE_TABLE_CAPACITY = 2000;
inline constexpr int WAVE_TABLE_CAPACITY = 1000;
inline constexpr int MAGIC_TABLE_CAPACITY = 1000;
inline constexpr int SHOP_TABLE_CAPACITY = 500;
inline constexpr int TOOL_TABLE_CAPACITY = 1000;
inline constexpr int EVENT_OBJECT_TABLE_CAPACITY = 500;
inline constexpr int ANI_TABLE_CAPACITY = 1000;
inline constexpr int NPC_TABLE_CAPACITY = 1000;
inline constexpr int FIGHT_TABLE_CAPACITY = 1000;
inline constexpr int MONSTER_GROUP_CAPACITY = 500;
inline constexpr int EVENT_TABLE_CAPACITY = 1000;
inline constexpr int TOOL_FUNCTION_TABLE_CAPACITY = 200;
inline constexpr int LEVEL_UP_TABLE_CAPACITY = 200;
inline constexpr int GROWTH_CLASS_COUNT = 5;
inline constexpr int LEVEL_UP_ROWS_PER_CLASS = 100;
inline constexpr int PEOPLE_CAPACITY = 2000;
inline constexpr int VIGOR_TABLE_CAPACITY = 100;

extern std::array<SceneRecord, SCENE_TABLE_CAPACITY> g_SceneTable;
extern std::array<WaveRecord, WAVE_TABLE_CAPACITY> g_WaveTable;
extern std::array<MagicRecord, MAGIC_TABLE_CAPACITY> g_MagicTable;
extern std::array<ShopRecord, SHOP_TABLE_CAPACITY> g_ShopTable;
extern std::array<ItemRecord, TOOL_TABLE_CAPACITY> g_ToolTable;
extern std::array<EventObjectRecord, EVENT_OBJECT_TABLE_CAPACITY> g_EventObjectTable;
extern std::array<AniSetRecord, ANI_TABLE_CAPACITY> g_AniTable;
extern std::array<NpcRecord, NPC_TABLE_CAPACITY> g_NPCTable;
extern std::array<FightRecord, FIGHT_TABLE_CAPACITY> g_FightTable;
extern std::array<MonsterGroupRecord, MONSTER_GROUP_CAPACITY> g_MonsterGroup;
extern std::array<JournalEntry, EVENT_TABLE_CAPACITY> g_EventTable;
extern std::array<ToolFunctionRecord, TOOL_FUNCTION_TABLE_CAPACITY> g_ToolFunctionTable;
// Entry L - 1: the experience a character of level L needs to reach level L + 1.
extern std::array<std::int32_t, LEVEL_UP_TABLE_CAPACITY> g_LevelUpTable;
// Block growth class, row L: the gains of going from level L to L + 1.
extern std::array<std::array<LevelUpGainRecord, LEVEL_UP_ROWS_PER_CLASS>, GROWTH_CLASS_COUNT>
    g_LevelUpData;
extern std::array<CharacterRecord, PEOPLE_CAPACITY> g_People;
extern std::array<VigorRecord, VIGOR_TABLE_CAPACITY> g_VigorTable;

// Zeroes every table and frees the animation scripts: the state before loading.
void ResetGameTables();

// Group numbers start at 1: group g is row g - 1.
const MonsterGroupRecord* FindMonsterGroup(std::int32_t group);
const FightRecord* FindFightRecord(std::int32_t row);
// The zone's leading group numbers: the first negative one ends the list.
std::int32_t CountFightGroups(const FightRecord& fight);
const EventObjectRecord* FindEventObject(std::int32_t row);
const VigorRecord* FindVigorRecord(std::int32_t row);
const AniSetRecord* FindAniSet(std::int32_t row);
const NpcRecord* FindNpcRecord(std::int32_t row);
const ToolFunctionRecord* FindToolFunction(std::int32_t row);
const MagicRecord* FindMagic(std::int32_t row);
// A row of g_ToolTable (an item id).
const ItemRecord* FindItemRow(std::int32_t row);
const LevelUpGainRecord* FindLevelUpGain(std::int32_t growthClass, std::int32_t level);
// Row `row` of the shop table (a script operand or a merchant's tier).
const ShopRecord* FindShopRow(std::int32_t row);
// The wave file name of sound `sound`, bounded by its field; empty outside the table.
std::string_view FindWaveFileName(std::int32_t sound);
