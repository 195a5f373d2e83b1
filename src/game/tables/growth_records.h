#pragma once
// Records of a character's growth: the gains of each level and the vigor of
// each level.
#include <cstddef>
#include <cstdint>

#include "game/tables/record_text.h"

// The gains added on going from one level to the next, to the character's
// maximum HP and MP and its six base stats.
struct LevelUpGainRecord {
  std::int32_t maxHp;
  std::int32_t maxMp;
  std::int32_t attack;
  std::int32_t defence;
  std::int32_t magic;
  std::int32_t skill;
  std::int32_t speed;
  std::int32_t agility;
};
static_assert(sizeof(LevelUpGainRecord) == 32);
static_assert(offsetof(LevelUpGainRecord, maxHp) == 0);
static_assert(offsetof(LevelUpGainRecord, maxMp) == 4);
static_assert(offsetof(LevelUpGainRecord, attack) == 8);
static_assert(offsetof(LevelUpGainRecord, defence) == 12);
static_assert(offsetof(LevelUpGainRecord, magic) == 16);
static_assert(offsetof(LevelUpGainRecord, skill) == 20);
static_assert(offsetof(LevelUpGainRecord, speed) == 24);
static_assert(offsetof(LevelUpGainRecord, agility) == 28);

// Stored at row level - 1.
struct VigorRecord {
  std::int32_t maxVigor;
  std::int32_t drain;   // lost per frame while running
  std::int32_t refill;  // regained per frame otherwise
};
static_assert(sizeof(VigorRecord) == 12);
static_assert(offsetof(VigorRecord, maxVigor) == 0);
static_assert(offsetof(VigorRecord, drain) == 4);
static_assert(offsetof(VigorRecord, refill) == 8);
