#pragma once
// A character's HP and MP, its effective stats from its equipment, its level
// and its skill tier. Equipment slot k is occupied while its count is above 0;
// the starting equipment fills slots 1-6 and the effective stats add up slots
// 1-7 (slots 0, 8 and 9 take no part).
#include <array>
#include <cstdint>

#include "game/tables/character_record.h"

inline constexpr int MAX_CHARACTER_LEVEL = 99;
inline constexpr int FIRST_STAT_EQUIP_SLOT = 1;
inline constexpr int LAST_STAT_EQUIP_SLOT = 7;

// The base skill each tier needs; the tier is the number of them reached.
inline constexpr std::array<std::int32_t, 5> STAT_TIER_THRESHOLDS{6, 9, 12, 16, 20};

// hp += delta, then at least 0 and at most maxHp (in that order, so a negative
// maxHp wins). Worked out beyond int32, so no delta overflows. A null record is
// ignored.
void ChangeCharacterHp(CharacterRecord* character, std::int32_t delta);
// The same for mp and maxMp.
void ChangeCharacterMp(CharacterRecord* character, std::int32_t delta);

// The five effective stats (attack, defence, magic, speed, agility): base plus
// the bonuses of the occupied slots 1-7, held at the int32 range. Skill and
// the battle modifiers are left alone.
void RecalcEquipStats(CharacterRecord& character);

// Slot i + 1 takes the item-table row of starting item i (its bytes before the
// count, count 1) for each of the six that names a row of the table; then the
// effective stats are worked out again.
void EquipStartingItems(CharacterRecord& character);

// A character's current values from its base values: HP and MP full, the
// effective skill its base skill, the skill tier from it, and the starting
// equipment put on (EquipStartingItems, which works out the other effective
// stats again).
void ResetCharacterStats(CharacterRecord& character);

// 0-5: how many of STAT_TIER_THRESHOLDS the base skill reaches.
int GetStatTier(const CharacterRecord& character);

// Adds the gains of each level L from fromLevel to toLevel - 1 (the growth
// class's row L; levels below 0 and rows outside the gains table add nothing)
// to the maximum HP and MP and the six base stats, summed beyond int32 and
// held at its range.
void AddLevelGains(CharacterRecord& character, std::int32_t fromLevel, std::int32_t toLevel);

// Raises the character to min(level, 99); nothing when that is not above its
// level, or is below 1. The gains of each level L from the character's level
// to the target - 1 (the growth class's row L) add to the maximum HP and MP and
// the six base stats; a growth class or level outside the gains table adds
// nothing for those rows. Then HP and MP are full, the skill tier, the
// experience thresholds (the target's, and the previous level's as the
// experience, 0 at level 1) follow the new level, and the effective stats are
// worked out again. Sums are held at the int32 range.
void RaiseCharacterLevel(CharacterRecord& character, std::int32_t level);
