/*
 * Decides how an attack meets its defender. HitChance maps the agility difference through a
 * quadratic curve held to 5..99. RollAttackHit draws against that chance. A landed hit goes to
 * ResolveAttackHit; a miss draws a second time, at half the chance, to choose between a
 * counter-attack and a dodge. A counter raises the shared g_BattleDamageBonus and aims the
 * defender's sprite at the attacker alone. A dodge floats the miss number over the defender.
 */
#include "battle/battle_hit.h"

#include <algorithm>

#include "battle/actor_update.h"
#include "battle/battle_damage.h"
#include "battle/battle_globals.h"
#include "battle/battle_popups.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"

namespace {

constexpr std::int32_t kMinHitChance = 5;
constexpr std::int32_t kMaxHitChance = 99;
// Differences beyond this already hold the chance at 5 or 99.
constexpr std::int32_t kDecisiveDifference = 100;

std::int32_t Agility(const CharacterRecord& record) {
  return WrappingAdd(record.agility, record.agilityMod);
}

}  // namespace

std::int32_t HitChance(std::int32_t agilityDifference) {
  const std::int64_t d = std::clamp(agilityDifference, -kDecisiveDifference, kDecisiveDifference);
  // With d = 0 the chance is 95. With d = 10 it is 80 - 5 = 75. With d = -10 it is 115, held at
  // 99. With d = 30 it is -85, held at 5. A positive d means the defender is more agile, so the
  // attack lands less often.
  const std::int64_t p = (1000 - 2 * d * (d < 0 ? -d : d)) / 10 - 5;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(p, kMinHitChance, kMaxHitChance));
}

void RollAttackHit(Game* game, Actor& defender, Actor& attacker) {
  const CharacterRecord& record = *defender.record;
  std::int32_t chance = HitChance(WrappingAdd(Agility(record), -Agility(*attacker.record)));
  // A stun forces a roll of 0, which is below the minimum chance of 5, so a stunned defender is
  // always hit.
  const std::int32_t roll = record.stunned >= 1 ? 0 : GameRand() % 100;
  if (roll < chance) {
    // A landed hit on a defender at 0 HP or below does nothing.
    if (record.hp > 0) {
      ResolveAttackHit(game, defender, attacker);
    }
    return;
  }
  // A chance of 75 becomes 37, so a roll of 0..36 counters and any other roll dodges.
  chance /= 2;
  // The second number is drawn before the HP check, so a fallen defender still uses two random
  // numbers.
  const bool counters = GameRand() % 100 < chance;
  // A fallen defender keeps its fall: a counter or a dodge would replace the
  // fall's script, which is what takes it out of the battle.
  if (record.hp < 1) {
    return;
  }
  if (counters) {
    Actor_StartCounter(game, defender, attacker);
  } else {
    Actor_Evade(game, defender);
  }
}

void Actor_StartCounter(Game*, Actor& defender, Actor& attacker) {
  // The bonus accumulates: two counters in one exchange add 40 percent.
  g_BattleDamageBonus = WrappingAdd(g_BattleDamageBonus, COUNTER_DAMAGE_BONUS);
  Actor_SetAction(defender, BATTLE_ANIM_VARIANT, BATTLE_ACTION_COUNTER, nullptr);
  if (defender.sprite != nullptr) {
    // All targets are cleared first, so the counter strikes only the attacker.
    defender.sprite->targets.fill(nullptr);
    defender.sprite->targets[0] = &attacker;
  }
  Actor_SetAction(attacker, BATTLE_ANIM_VARIANT, BATTLE_ACTION_IDLE, nullptr);
}

void Actor_Evade(Game* game, Actor& defender) {
  Actor_SetAction(defender, BATTLE_ANIM_VARIANT, BATTLE_ACTION_EVADE, nullptr);
  ShowNumberPopup(game, 0, defender.sprite->x, defender.sprite->y);
}
