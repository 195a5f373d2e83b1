#include "battle/monster_level.h"

#include "engine/random.h"
#include "engine/sprite.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"

namespace {

std::int32_t RollLevel(std::int32_t baseLevel, std::int32_t spread) {
  if (spread <= 0) {
    return baseLevel;
  }
  std::int32_t r = static_cast<std::int32_t>(GameRand() % (std::int64_t{spread} + 1));
  if ((GameRand() & 1) != 0) {
    r = -r;
  }
  return WrappingAdd(baseLevel, r);
}

// Both the base stat and the effective one grow by the gain.
void Grow(std::int32_t& base, std::int32_t& effective, std::int32_t gain) {
  base = WrappingAdd(base, gain);
  effective = WrappingAdd(effective, gain);
}

void AddGains(CharacterRecord& record, const LevelUpGainRecord& gain) {
  record.maxHp = WrappingAdd(record.maxHp, gain.maxHp);
  record.maxMp = WrappingAdd(record.maxMp, gain.maxMp);
  Grow(record.baseAttack, record.attack, gain.attack);
  Grow(record.baseDefence, record.defence, gain.defence);
  Grow(record.baseMagic, record.magic, gain.magic);
  Grow(record.baseSkill, record.skill, gain.skill);
  Grow(record.baseSpeed, record.speed, gain.speed);
  Grow(record.baseAgility, record.agility, gain.agility);
}

}  // namespace

void SetMonsterLevel(Actor& actor, std::int32_t baseLevel, std::int32_t spread,
                     std::int32_t maxLevel) {
  CharacterRecord& record = *actor.record;
  std::int32_t level = RollLevel(baseLevel, spread);
  if (level < 1) {
    level = 1;
  } else if (level > maxLevel) {
    level = maxLevel;
  }
  for (std::int32_t row = 0; row < level && row < LEVEL_UP_ROWS_PER_CLASS; ++row) {
    if (const LevelUpGainRecord* gain = FindLevelUpGain(record.growthClass, row)) {
      AddGains(record, *gain);
    }
  }
  record.level = level;
  record.hp = record.maxHp;
  record.mp = record.maxMp;
}
