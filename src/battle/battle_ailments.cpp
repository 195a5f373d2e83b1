// The functions that set and clear statuses and the drains.
#include "battle/actor_update.h"
#include "battle/battle_functions.h"
#include "battle/battle_globals.h"
#include "battle/battle_hit.h"
#include "battle/battle_popups.h"
#include "battle/battle_statuses.h"
#include "battle/status_countdowns.h"
#include "engine/sprite.h"
#include "game/party/character_stats.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"

namespace {

constexpr std::int64_t kRevivalPercent = 5;

// Sets the active word and reloads the countdown from the effect, so inflicting a status that is
// already active only restarts its turns.
void Inflict(std::int32_t& active, std::int32_t& turns, const ToolFunctionRecord& effect) {
  active = 1;
  turns = effect.turns;
}

void PlayHurt(Actor& target) {
  Actor_SetActionRaw(target, BATTLE_ANIM_VARIANT, BATTLE_ACTION_HURT, nullptr);
}

void Revive(Actor& target) {
  CharacterRecord& record = *target.record;
  // Only a fallen side-0 actor is revived. A living actor, or one on any other side, is left as it
  // is, so the living-member count rises only on a real revival.
  if (record.side != 0 || record.hp >= 1) {
    return;
  }
  g_LivingPartyMembers += 1;
  // Widened to 64 bits before multiplying so that a large maxHp cannot overflow. maxHp 30 gives 1
  // (150/100, truncated); maxHp 10 gives 0 and is raised to 1.
  const std::int64_t hp = std::int64_t{record.maxHp} * kRevivalPercent / 100;
  record.hp = hp < 1 ? 1 : static_cast<std::int32_t>(hp);
  // The revived member re-enters the gauge cycle as charging, shown in its weak pose.
  target.state = AS_CHARGING;
  Actor_SetAction(target, BATTLE_ANIM_VARIANT, BATTLE_ACTION_WEAK, nullptr);
  target.restoreAction = -1;
}

// Which pool a drain moves and how its loss shows.
struct DrainPool {
  std::int32_t CharacterRecord::*current;
  std::int32_t CharacterRecord::*maximum;
  void (*show)(Game* game, std::int32_t value, std::int32_t x, std::int32_t y);
  void (*change)(CharacterRecord* character, std::int32_t delta);
};

void Drain(Game* game, Actor& target, Actor& attacker, const ToolFunctionRecord& effect,
           const DrainPool& pool) {
  CharacterRecord& record = *target.record;
  // The amount asked for is a percentage of the maximum, computed in 64 bits: maxHp 200 with
  // amount 15 asks for 30. What the call reports in taken is what moves.
  std::int32_t taken = 0;
  // The drain never takes the last point.
  if (TakeLeavingOne(record.*pool.current, std::int64_t{record.*pool.maximum} * effect.amount / 100,
                     taken)) {
    // The loss pops up as a negative number at the target's sprite, and the same positive amount
    // goes to the attacker's pool.
    pool.show(game, -taken, target.sprite->x, target.sprite->y);
    pool.change(attacker.record, taken);
  }
}

}  // namespace

void ApplyFunctionAilment(Game* game, Actor& target, const ToolFunctionRecord& effect) {
  CharacterRecord& record = *target.record;
  // A fallen target takes no ailment.
  if (record.hp <= 0) {
    return;
  }
  switch (effect.subtype) {
    case FS_POISON:
      Inflict(record.poisoned, record.poisonTurns, effect);
      // Poison strikes once as it takes hold.
      Actor_PoisonStrike(game, target);
      ShowStatusIcon(game, target, STATUS_ICON_POISON);
      PlayHurt(target);
      break;
    case FS_CONFUSION:
      Inflict(record.confused, record.confusionTurns, effect);
      ShowStatusIcon(game, target, STATUS_ICON_CONFUSION);
      break;
    case FS_UNRULY:
      Inflict(record.unruly, record.unrulyTurns, effect);
      ShowStatusIcon(game, target, STATUS_ICON_UNRULY);
      break;
    case FS_STUN:
      Inflict(record.stunned, record.stunTurns, effect);
      ShowStatusIcon(game, target, STATUS_ICON_STUN);
      // Stun empties the action gauge, so the target refills it from zero.
      target.gauge = 0.0F;
      PlayHurt(target);
      break;
    default:
      break;
  }
}

void ApplyFunctionCure(Game* game, Actor& target, const ToolFunctionRecord& effect) {
  CharacterRecord& record = *target.record;
  // Revival is handled before the HP test, which would otherwise turn away the fallen targets it
  // works on.
  if (effect.subtype == FS_REVIVAL) {
    Revive(target);
    return;
  }
  if (record.hp <= 0) {
    return;
  }
  // A cure clears the active words and leaves the turns as they are.
  switch (effect.subtype) {
    case FS_POISON:
      record.poisoned = 0;
      RemoveStatusIcon(game, target.poisonIcon);
      break;
    case FS_CONFUSION:
      record.confused = 0;
      RemoveStatusIcon(game, target.confusionIcon);
      break;
    case FS_UNRULY:
      record.unruly = 0;
      RemoveStatusIcon(game, target.unrulyIcon);
      break;
    case FS_ALL_SEALS_CURE:
      record.attackSealed = 0;
      record.magicSealed = 0;
      record.itemSealed = 0;
      record.escapeSealed = 0;
      RemoveStatusIcon(game, target.sealIcon);
      break;
    case FS_STUN:
      record.stunned = 0;
      RemoveStatusIcon(game, target.stunIcon);
      // Clearing stun also puts the actor back into its idle pose.
      Actor_SetAction(target, BATTLE_ANIM_VARIANT, BATTLE_ACTION_IDLE, nullptr);
      target.restoreAction = -1;
      break;
    default:
      break;
  }
}

void ApplyFunctionDrain(Game* game, Actor& target, Actor& attacker,
                        const ToolFunctionRecord& effect) {
  // A fallen target is neither drained nor shown hurt.
  if (target.record->hp <= 0) {
    return;
  }
  if (effect.subtype == FS_HP_DRAIN) {
    Drain(game, target, attacker, effect,
          {&CharacterRecord::hp, &CharacterRecord::maxHp, ShowNumberPopup, ChangeCharacterHp});
  } else if (effect.subtype == FS_MP_DRAIN) {
    Drain(game, target, attacker, effect,
          {&CharacterRecord::mp, &CharacterRecord::maxMp, ShowNumberPopup2, ChangeCharacterMp});
  } else {
    // Other subtypes return before the hurt animation plays.
    return;
  }
  PlayHurt(target);
}
