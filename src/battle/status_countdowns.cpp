/*
 * Counts down per-turn statuses on an actor's record and removes icons whose status has ended.
 * Poison takes HP, then counts down. Confusion, unruliness and stun count down through CountDown
 * and drop their own icons when they end. The four seals each count down but share one icon, which
 * goes only once none is active. Stat modifiers count down with no icon. RemoveStatusIcon takes an
 * icon out of the draw list and nulls the field that held it.
 */
#include "battle/status_countdowns.h"

#include <algorithm>
#include <cstdint>

#include "battle/battle_events.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"

namespace {

constexpr std::int32_t kPoisonPercent = 3;

// One turn off a {active, turns} pair; true when the status just ran out.
bool CountDown(std::int32_t& active, std::int32_t& turns) {
  // An inactive status leaves its turn count untouched.
  if (active <= 0) {
    return false;
  }
  turns = WrappingAdd(turns, -1);
  // For example, an active status with 1 turn drops to 0 and ends, returning true; 3 turns become
  // 2 and the status stays.
  if (turns < 1) {
    active = 0;
    return true;
  }
  return false;
}

void CountDownWithIcon(Game* game, std::int32_t& active, std::int32_t& turns, Sprite*& icon) {
  if (CountDown(active, turns)) {
    RemoveStatusIcon(game, icon);
  }
}

void CountDownModifier(std::int32_t& modifier, std::int32_t& turns) {
  // A zero modifier counts as inactive; a negative modifier still counts down.
  if (modifier != 0) {
    turns = WrappingAdd(turns, -1);
    if (turns < 1) {
      modifier = 0;
    }
  }
}

}  // namespace

void RemoveStatusIcon(Game* game, Sprite*& icon) {
  if (icon == nullptr) {
    return;
  }
  // Without a draw list, the field is still cleared below.
  if (game->drawList != nullptr) {
    SpriteList_SetCursor(*game->drawList, icon);
    SpriteList_RemoveCurrent(*game->drawList);
  }
  icon = nullptr;
}

bool TakeLeavingOne(std::int32_t& value, std::int64_t amount, std::int32_t& taken) {
  // A negative amount is treated as zero.
  amount = std::max<std::int64_t>(amount, 0);
  // For example, value 100 and amount 30 take 30 and leave 70. Value 20 and amount 30 take 19 and
  // leave 1. Value 1 takes nothing and returns false.
  if (value > amount) {
    taken = static_cast<std::int32_t>(amount);
    value = static_cast<std::int32_t>(value - amount);
    return true;
  }
  if (value > 1) {
    taken = value - 1;
    value = 1;
    return true;
  }
  return false;
}

void Actor_PoisonStrike(Game* game, Actor& actor) {
  CharacterRecord& record = *actor.record;
  std::int32_t lost = 0;
  // Poison never kills: the popup shows what was actually lost.
  if (TakeLeavingOne(record.hp, std::int64_t{record.maxHp} * kPoisonPercent / 100, lost)) {
    // The loss appears as a negative number at the sprite's position, or at (0, 0) when the actor
    // has no sprite.
    ShowNumberPopup(game, -lost, actor.sprite != nullptr ? actor.sprite->x : 0,
                    actor.sprite != nullptr ? actor.sprite->y : 0);
  }
}

void Actor_TickPoison(Game* game, Actor& actor) {
  CharacterRecord& record = *actor.record;
  if (record.poisoned <= 0) {
    return;
  }
  Actor_PoisonStrike(game, actor);
  // The countdown runs even when the strike took nothing because HP was already 1.
  record.poisonTurns = WrappingAdd(record.poisonTurns, -1);
  if (record.poisonTurns < 1) {
    record.poisoned = 0;
    RemoveStatusIcon(game, actor.poisonIcon);
  }
}

void Actor_TickConfusion(Game* game, Actor& actor) {
  CountDownWithIcon(game, actor.record->confused, actor.record->confusionTurns,
                    actor.confusionIcon);
}

void Actor_TickUnruly(Game* game, Actor& actor) {
  CountDownWithIcon(game, actor.record->unruly, actor.record->unrulyTurns, actor.unrulyIcon);
}

void Actor_TickStun(Game* game, Actor& actor) {
  CountDownWithIcon(game, actor.record->stunned, actor.record->stunTurns, actor.stunIcon);
}

void Actor_TickSeals(Game* game, Actor& actor) {
  CharacterRecord& record = *actor.record;
  CountDown(record.attackSealed, record.attackSealTurns);
  CountDown(record.magicSealed, record.magicSealTurns);
  CountDown(record.itemSealed, record.itemSealTurns);
  CountDown(record.escapeSealed, record.escapeSealTurns);
  // This test also runs when no seal was active before the tick. RemoveStatusIcon does nothing for
  // an empty field.
  if (record.attackSealed == 0 && record.magicSealed == 0 && record.itemSealed == 0 &&
      record.escapeSealed == 0) {
    RemoveStatusIcon(game, actor.sealIcon);
  }
}

void Actor_TickStatModifiers(Actor& actor) {
  CharacterRecord& record = *actor.record;
  CountDownModifier(record.attackMod, record.attackModTurns);
  CountDownModifier(record.defenceMod, record.defenceModTurns);
  CountDownModifier(record.magicMod, record.magicModTurns);
  CountDownModifier(record.speedMod, record.speedModTurns);
  CountDownModifier(record.agilityMod, record.agilityModTurns);
}
