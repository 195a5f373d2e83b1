#include "battle/monster_level.h"

#include <algorithm>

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
  // The gain rows are one table, a class's hundred rows after another's: a
  // level above 100 reads on into the next class. Rows outside the table add
  // nothing, so only the levels that land inside it are walked.
  constexpr std::int64_t kRows = std::int64_t{GROWTH_CLASS_COUNT} * LEVEL_UP_ROWS_PER_CLASS;
  const std::int64_t first = std::int64_t{record.growthClass} * LEVEL_UP_ROWS_PER_CLASS;
  const std::int64_t from = std::max<std::int64_t>(first, 0);
  const std::int64_t to = std::min<std::int64_t>(first + level, kRows);
  for (std::int64_t row = from; row < to; ++row) {
    AddGains(record, *FindLevelUpGain(static_cast<std::int32_t>(row / LEVEL_UP_ROWS_PER_CLASS),
                                      static_cast<std::int32_t>(row % LEVEL_UP_ROWS_PER_CLASS)));
  }
  record.level = level;
  record.hp = record.maxHp;
  record.mp = record.maxMp;
}
