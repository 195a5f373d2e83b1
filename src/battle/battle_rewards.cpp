/*
 * Decides the end of a won battle and keeps the sums the reward panel shows. ResolveVictory does
 * nothing while any listed actor's record is on side 1. After that it thins the drop list and then
 * the recruit list with RetainRewards, sharing one kept count between them. It then plays the
 * victory sound, gives the experience to the living party members and applies the level-ups.
 */
#include "battle/battle_rewards.h"

#include <algorithm>
#include <limits>

#include "battle/actor_update.h"
#include "battle/battle_flow.h"
#include "battle/battle_level_ups.h"
#include "engine/random.h"
#include "game/sound/game_music.h"
#include "game/sound/sound_channels.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

std::int32_t g_BattleExpShown = 0;
std::int32_t g_BattleMoneyShown = 0;

namespace {

constexpr std::int32_t kVictoryChannel = 0;

bool MonsterStillListed(const ActorList& list) {
  for (const Actor* actor = list.head; actor != nullptr; actor = actor->next) {
    // Monsters are recognised by their record's side, while PayExperience below tests the actor's
    // own side.
    if (actor->record != nullptr && actor->record->side == 1) {
      return true;
    }
  }
  return false;
}

// The sum is taken in 64 bits and clamped. For example, 2147483000 + 1000 is held at 2147483647
// instead of wrapping.
std::int32_t HeldSum(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

// The whole sum to each living member; summons (negative ids) and the fallen
// get nothing.
void PayExperience(ActorList& list) {
  for (Actor* actor = list.head; actor != nullptr; actor = actor->next) {
    CharacterRecord* record = actor->record;
    if (actor->side != 0 || record == nullptr || record->id < 0 || record->hp <= 0) {
      continue;
    }
    record->experience = HeldSum(record->experience, g_BattleExpSum);
    Actor_SetAction(*actor, BATTLE_ANIM_VARIANT, BATTLE_ACTION_VICTORY, nullptr);
  }
}

}  // namespace

void RetainRewards(std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE>& list, std::int32_t chance,
                   int& kept) {
  // Slots not filled keep -1 and read as empty entries.
  std::array<std::int32_t, BATTLE_REWARD_LIST_SIZE> retained;
  retained.fill(-1);
  std::size_t next = 0;
  for (const std::int32_t entry : list) {
    // `kept` carries over from the drop pass, so recruits only get the room drops left. For
    // example, three kept drops leave one recruit slot.
    if (kept >= BATTLE_KEPT_REWARDS) {
      break;
    }
    // Empty entries draw no number. A kept entry moves to the front, next after the previous kept
    // one.
    if (entry != -1 && GameRand() % 100 < chance) {
      retained[next++] = entry;
      ++kept;
    }
  }
  list = retained;
}

void ResolveVictory(Game* game) {
  // A null actor list ends the call as surely as a monster still listed does.
  if (game->battleActors == nullptr || MonsterStillListed(*game->battleActors)) {
    return;
  }
  int kept = 0;
  RetainRewards(g_DropList, g_DropChance, kept);
  RetainRewards(g_RecruitList, g_RecruitChance, kept);
  game->battlePhase = BS_REWARDS;
  g_BattleExpShown = g_BattleExpSum;
  Game_PauseMusic(game);
  PlayWaveOnChannel(kVictoryChannel, BATTLE_VICTORY_WAVE, false);
  PayExperience(*game->battleActors);
  ApplyLevelUps(game);
}
