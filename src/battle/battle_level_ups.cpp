/*
 * Raises party-side characters after a won battle and finds one that rose. ApplyLevelUps walks the
 * battle actor list and runs ApplyLevelUp on each record on side 0. That call stores the current
 * level as levelBeforeBattle before any check, so FindLevelledUpMember can later compare the
 * stored level with the new one. FindLevelledUpMember only means something after ApplyLevelUps has
 * run over the same list.
 */
#include "battle/battle_level_ups.h"

#include <algorithm>
#include <cstddef>

#include "game/party/character_stats.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

namespace {

// The last experience-table entry a level-up looks at.
constexpr std::int32_t kLastThresholdEntry = 99;

// True only for an actor that has a record whose side is 0; actors without a record are skipped by
// both walks.
bool OnPartySide(const Actor& actor) {
  return actor.record != nullptr && actor.record->side == 0;
}

}  // namespace

void ApplyLevelUp(CharacterRecord& record) {
  record.levelBeforeBattle = record.level;
  if (record.nextLevelExp > record.experience || record.level >= MAX_CHARACTER_LEVEL) {
    return;
  }
  const std::int32_t oldLevel = record.level;
  std::int32_t newLevel = oldLevel;
  // A summon's level comes from its item: a level below 1 starts at entry 0.
  for (std::int32_t k = std::max(oldLevel - 1, 0); k <= kLastThresholdEntry; ++k) {
    // Example: from level 5 the scan starts at entry 4. If experience reaches entries 4, 5 and 6
    // but not entry 7, the loop stops at k = 7, giving level 8 and nextLevelExp = entry 7.
    const std::int32_t threshold = g_LevelUpTable[static_cast<std::size_t>(k)];
    if (record.experience < threshold) {
      newLevel = k + 1;
      record.nextLevelExp = threshold;
      break;
    }
  }
  // AddLevelGains is given both levels while record.level still holds the old one, so it sees the
  // record as it was before the rise.
  AddLevelGains(record, oldLevel, newLevel);
  record.level = newLevel;
  // HP and MP are refilled from maxHp and maxMp as they stand here; the skill tier and equipment
  // stats are worked out after the new level is set.
  record.hp = record.maxHp;
  record.mp = record.maxMp;
  record.skillTier = GetStatTier(record);
  RecalcEquipStats(record);
}

void ApplyLevelUps(Game* game) {
  if (game->battleActors == nullptr) {
    return;
  }
  for (Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
    if (OnPartySide(*actor)) {
      ApplyLevelUp(*actor->record);
    }
  }
}

Actor* FindLevelledUpMember(Game* game) {
  if (game->battleActors == nullptr) {
    return nullptr;
  }
  for (Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
    if (OnPartySide(*actor) && actor->record->levelBeforeBattle < actor->record->level) {
      return actor;
    }
  }
  return nullptr;
}
