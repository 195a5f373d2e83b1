/*
 * Keeps a character's pools, effective stats, level and skill tier consistent, working every sum
 * in int64 and holding the result at the int32 range through HeldInInt32 or ChangePool.
 * ResetCharacterStats fills HP and MP, resets skill and tier, then EquipStartingItems copies table
 * rows into slots 1-6 and calls RecalcEquipStats. RaiseCharacterLevel first adds the growth rows
 * through AddLevelGains. It then refills the pools and works out the tier from the raised base
 * skill. RecalcEquipStats runs last, so the effective stats start from the new bases.
 */
#include "game/party/character_stats.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include "game/tables/game_tables.h"

namespace {

// Holds a wide value at the int32 range; for example 3,000,000,000 becomes 2,147,483,647.
std::int32_t HeldInInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Floor first, then ceiling: current 90, maximum 100, delta 25 gives 115, held to 100; delta -200
// gives -110, held to 0.
void ChangePool(std::int32_t& current, std::int32_t maximum, std::int32_t delta) {
  std::int64_t value = std::max<std::int64_t>(std::int64_t{current} + delta, 0);
  value = std::min<std::int64_t>(value, maximum);
  current = static_cast<std::int32_t>(value);
}

// amount is int64, so stat + amount is worked out wide and cannot overflow before it is clamped.
void Add(std::int32_t& stat, std::int64_t amount) {
  stat = HeldInInt32(stat + amount);
}

// The gains of several levels added up, beyond int32.
struct GainSums {
  std::int64_t maxHp = 0, maxMp = 0, attack = 0, defence = 0, magic = 0, skill = 0, speed = 0,
               agility = 0;

  // Each field is int64, so adding the int32 gains of up to 99 levels cannot overflow.
  void Add(const LevelUpGainRecord& gain) {
    maxHp += gain.maxHp;
    maxMp += gain.maxMp;
    attack += gain.attack;
    defence += gain.defence;
    magic += gain.magic;
    skill += gain.skill;
    speed += gain.speed;
    agility += gain.agility;
  }
};

}  // namespace

void ChangeCharacterHp(CharacterRecord* character, std::int32_t delta) {
  if (character != nullptr) {
    ChangePool(character->hp, character->maxHp, delta);
  }
}

void ChangeCharacterMp(CharacterRecord* character, std::int32_t delta) {
  if (character != nullptr) {
    ChangePool(character->mp, character->maxMp, delta);
  }
}

void RecalcEquipStats(CharacterRecord& character) {
  std::int64_t attack = character.baseAttack;
  std::int64_t defence = character.baseDefence;
  std::int64_t magic = character.baseMagic;
  std::int64_t speed = character.baseSpeed;
  std::int64_t agility = character.baseAgility;
  // Slots 0, 8 and 9 are not summed. A slot whose count is 0 or below adds nothing, even if its
  // bonus fields still hold an earlier item's values.
  for (int k = FIRST_STAT_EQUIP_SLOT; k <= LAST_STAT_EQUIP_SLOT; ++k) {
    const ItemRecord& item = character.equipment[k];
    if (item.count > 0) {
      attack += item.attackBonus;
      defence += item.defenceBonus;
      magic += item.magicBonus;
      speed += item.speedBonus;
      agility += item.agilityBonus;
    }
  }
  character.attack = HeldInInt32(attack);
  character.defence = HeldInInt32(defence);
  character.magic = HeldInInt32(magic);
  character.speed = HeldInInt32(speed);
  character.agility = HeldInInt32(agility);
}

void EquipStartingItems(CharacterRecord& character) {
  for (int i = 0; i < CHARACTER_START_ITEM_COUNT; ++i) {
    const ItemRecord* item = FindItemRow(character.startItems[i]);
    if (item != nullptr) {
      ItemRecord& slot = character.equipment[i + 1];
      // Copies only the bytes laid out before count. The slot's count is then set to 1 whatever
      // the table row holds. Slot 0 is never written, because item i goes to slot i + 1.
      std::memcpy(&slot, item, offsetof(ItemRecord, count));
      slot.count = 1;
    }
  }
  RecalcEquipStats(character);
}

void ResetCharacterStats(CharacterRecord& character) {
  character.hp = character.maxHp;
  character.mp = character.maxMp;
  character.skill = character.baseSkill;
  // The tier is computed from baseSkill, not from the skill just assigned.
  character.skillTier = GetStatTier(character);
  EquipStartingItems(character);
}

int GetStatTier(const CharacterRecord& character) {
  // Counts the thresholds reached: base skill 13 reaches 6, 9 and 12 for tier 3; base skill 5
  // gives tier 0.
  return static_cast<int>(std::count_if(
      STAT_TIER_THRESHOLDS.begin(), STAT_TIER_THRESHOLDS.end(),
      [&character](std::int32_t threshold) { return character.baseSkill >= threshold; }));
}

void AddLevelGains(CharacterRecord& character, std::int32_t fromLevel, std::int32_t toLevel) {
  // Levels below 0 have no gains row; starting at 0 keeps a hostile level
  // from walking billions of them.
  GainSums sums;
  // When toLevel is at or below the start, the loop does not run and nothing is added. A missing
  // gains row is skipped.
  for (std::int32_t from = std::max(fromLevel, 0); from < toLevel; ++from) {
    const LevelUpGainRecord* gain = FindLevelUpGain(character.growthClass, from);
    if (gain != nullptr) {
      sums.Add(*gain);
    }
  }
  Add(character.maxHp, sums.maxHp);
  Add(character.maxMp, sums.maxMp);
  Add(character.baseAttack, sums.attack);
  Add(character.baseDefence, sums.defence);
  Add(character.baseMagic, sums.magic);
  Add(character.baseSkill, sums.skill);
  Add(character.baseSpeed, sums.speed);
  Add(character.baseAgility, sums.agility);
}

void RaiseCharacterLevel(CharacterRecord& character, std::int32_t level) {
  // For example, level 150 becomes target 99. Level 0 gives target 0, which returns at once
  // because it is below 1.
  const std::int32_t target = std::min(level, MAX_CHARACTER_LEVEL);
  if (character.level >= target || target < 1) {
    return;
  }
  AddLevelGains(character, character.level, target);
  character.hp = character.maxHp;
  character.mp = character.maxMp;
  character.level = target;
  character.skillTier = GetStatTier(character);
  // target is at least 1 here, so the index is in range. Target 5 takes table entry 4 as the next
  // threshold and entry 3 as the experience.
  character.nextLevelExp = g_LevelUpTable[static_cast<std::size_t>(target - 1)];
  character.experience = target >= 2 ? g_LevelUpTable[static_cast<std::size_t>(target - 2)] : 0;
  // Runs last because AddLevelGains changed the base stats the effective stats are built on.
  RecalcEquipStats(character);
}
