#pragma once
// Records of battles: magics, the effects that items, magics and battle
// functions apply, encounter zones and monster groups.
#include <cstddef>
#include <cstdint>

#include "game/tables/record_text.h"

inline constexpr int MAGIC_ANI_SCRIPT_SLOTS = 6;  // formation slots of caster and target

struct MagicRecord {
  std::int32_t reserved0;
  std::int32_t nameTextId;
  std::int32_t mpCost;
  std::int32_t targetPattern;   // 1..4: one, row, column, all
  std::int32_t patternVariant;  // refines the target pattern
  std::int32_t menuFrame;       // icon frame in the party menu
  std::int32_t effect;          // row of g_ToolFunctionTable: read it through FindToolFunction
  std::int32_t side;            // 1 allies, 2 enemies
  std::int32_t requiredLevel;
  std::int32_t menuUsable;  // non-zero: castable from the party menu
  std::int32_t captionTextId;
  std::int32_t descTextId;
  std::int32_t effectPicture;  // text holding the effect picture file
  std::int32_t effectStartFrame;
  std::int32_t hitCount;
  // Animation script by the caster's (row) and the target's (column) formation slot.
  std::int32_t aniScripts[MAGIC_ANI_SCRIPT_SLOTS][MAGIC_ANI_SCRIPT_SLOTS];
};
static_assert(sizeof(MagicRecord) == 204);
static_assert(offsetof(MagicRecord, reserved0) == 0);
static_assert(offsetof(MagicRecord, nameTextId) == 4);
static_assert(offsetof(MagicRecord, mpCost) == 8);
static_assert(offsetof(MagicRecord, targetPattern) == 12);
static_assert(offsetof(MagicRecord, patternVariant) == 16);
static_assert(offsetof(MagicRecord, menuFrame) == 20);
static_assert(offsetof(MagicRecord, effect) == 24);
static_assert(offsetof(MagicRecord, side) == 28);
static_assert(offsetof(MagicRecord, requiredLevel) == 32);
static_assert(offsetof(MagicRecord, menuUsable) == 36);
static_assert(offsetof(MagicRecord, captionTextId) == 40);
static_assert(offsetof(MagicRecord, descTextId) == 44);
static_assert(offsetof(MagicRecord, effectPicture) == 48);
static_assert(offsetof(MagicRecord, effectStartFrame) == 52);
static_assert(offsetof(MagicRecord, hitCount) == 56);
static_assert(offsetof(MagicRecord, aniScripts) == 60);

struct ToolFunctionRecord {
  std::int32_t kind;
  std::int32_t chance;  // percent
  std::int32_t subtype;
  std::int32_t amount;
  std::int32_t value;
  std::int32_t turns;
  std::int32_t effectPicture;
  std::int32_t effectScript;  // animation script; below 1: the effect has no animation
  std::int32_t targetVariant;
  std::int32_t reserved36;
  // Picture and animation script of the effect sprite when used from the party menu.
  std::int32_t menuPicture;
  std::int32_t menuScript;
};
// ToolFunctionRecord.kind of the cures (of ailments, revival among them) and
// of the effects that restore.
inline constexpr std::int32_t TOOL_FUNCTION_CURE = 10;
inline constexpr std::int32_t TOOL_FUNCTION_RESTORE = 11;
static_assert(sizeof(ToolFunctionRecord) == 48);
static_assert(offsetof(ToolFunctionRecord, kind) == 0);
static_assert(offsetof(ToolFunctionRecord, chance) == 4);
static_assert(offsetof(ToolFunctionRecord, subtype) == 8);
static_assert(offsetof(ToolFunctionRecord, amount) == 12);
static_assert(offsetof(ToolFunctionRecord, value) == 16);
static_assert(offsetof(ToolFunctionRecord, turns) == 20);
static_assert(offsetof(ToolFunctionRecord, effectPicture) == 24);
static_assert(offsetof(ToolFunctionRecord, effectScript) == 28);
static_assert(offsetof(ToolFunctionRecord, targetVariant) == 32);
static_assert(offsetof(ToolFunctionRecord, reserved36) == 36);
static_assert(offsetof(ToolFunctionRecord, menuPicture) == 40);
static_assert(offsetof(ToolFunctionRecord, menuScript) == 44);

inline constexpr int FIGHT_GROUP_COUNT = 10;

// An encounter zone.
struct FightRecord {
  std::int32_t reserved0;
  // Monster-group numbers (from 1); the list ends at the first negative entry.
  std::int32_t groups[FIGHT_GROUP_COUNT];
  std::int32_t backgroundTextId;
  std::int32_t musicTextId;
  std::int32_t scriptTextId;  // battle event-script bank file
};
static_assert(sizeof(FightRecord) == 56);
static_assert(offsetof(FightRecord, reserved0) == 0);
static_assert(offsetof(FightRecord, groups) == 4);
static_assert(offsetof(FightRecord, backgroundTextId) == 44);
static_assert(offsetof(FightRecord, musicTextId) == 48);
static_assert(offsetof(FightRecord, scriptTextId) == 52);

struct MonsterGroupSlot {
  std::int32_t person;  // row of g_People, -1 empty
  std::int32_t levelSpread;
  std::int32_t maxLevel;
};
static_assert(sizeof(MonsterGroupSlot) == 12);
static_assert(offsetof(MonsterGroupSlot, person) == 0);
static_assert(offsetof(MonsterGroupSlot, levelSpread) == 4);
static_assert(offsetof(MonsterGroupSlot, maxLevel) == 8);

inline constexpr int MONSTER_GROUP_SLOT_COUNT = 6;

// Stored at row group number - 1: read it through FindMonsterGroup.
struct MonsterGroupRecord {
  std::int32_t reserved0;
  MonsterGroupSlot slots[MONSTER_GROUP_SLOT_COUNT];  // one per formation slot
};
static_assert(sizeof(MonsterGroupRecord) == 76);
static_assert(offsetof(MonsterGroupRecord, reserved0) == 0);
static_assert(offsetof(MonsterGroupRecord, slots) == 4);
