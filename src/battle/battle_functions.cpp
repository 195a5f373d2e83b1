/*
 * Applies the part of a battle function that is not damage to one target. ApplyFunctionEffect
 * looks up the effect in play, rolls its chance once and passes the record to the function for its
 * kind. Those functions change the target's CharacterRecord in place: HP, seal flags with their
 * turn counts, stat modifiers, or its drop slots. When a function takes HP below 1, FallByFunction
 * follows so the hurt pose and the death count come with it. Misses and steals float text over the
 * target's sprite, and an unknown kind opens a message box naming the effect's row.
 */
#include "battle/battle_functions.h"

#include <cstdio>

#include "battle/actor_update.h"
#include "battle/battle_coloured_label.h"
#include "battle/battle_damage.h"
#include "battle/battle_death.h"
#include "battle/battle_hit.h"
#include "battle/battle_popups.h"
#include "battle/battle_statuses.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "game/party/bag.h"
#include "game/party/character_stats.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kBadKindText =
    "\xB5L\xAE\xC4\xAA\xBA\xA5\\\xAF\xE0\xBDs\xB8\xB9:%d:" /* 無效的功能編號:%d: */;
constexpr const char* kBadKindCaption = "\xA5\\\xAF\xE0\xAA\xED:%d" /* 功能表:%d */;

void ShowMissAt(Game* game, const Actor& target) {
  ShowNumberPopup(game, 0, target.sprite->x, target.sprite->y);
}

void ReportBadKind(Game* game, std::int32_t kind) {
  char text[64];
  char caption[64];
  std::snprintf(text, sizeof text, kBadKindText, kind);
  // The caption carries the effect's table row and the text carries the bad kind, so both numbers
  // show in the box.
  std::snprintf(caption, sizeof caption, kBadKindCaption, BattleEffectRow());
  plat::MessageBox(game->hWnd, text, caption);
}

// The modifier and its turns that a stat subtype changes; null for another.
std::int32_t* StatModifier(CharacterRecord& record, std::int32_t subtype, std::int32_t*& turns) {
  // Each stat subtype pairs a modifier with its own turn counter. Callers must check for null
  // before using either pointer, because `turns` is only written when a modifier is returned.
  switch (subtype) {
    case FS_ATTACK:
      turns = &record.attackModTurns;
      return &record.attackMod;
    case FS_DEFENCE:
      turns = &record.defenceModTurns;
      return &record.defenceMod;
    case FS_MAGIC:
      turns = &record.magicModTurns;
      return &record.magicMod;
    case FS_SPEED:
      turns = &record.speedModTurns;
      return &record.speedMod;
    case FS_AGILITY:
      turns = &record.agilityModTurns;
      return &record.agilityMod;
    default:
      return nullptr;
  }
}

// Drops and boosts replace the modifier; an item's effect does neither (an
// item's own bonuses act when it is used).
bool SetStatModifier(Actor& target, const ToolFunctionRecord& effect, std::int32_t value) {
  std::int32_t* turns = nullptr;
  std::int32_t* modifier = StatModifier(*target.record, effect.subtype, turns);
  // An HP, seal or other non-stat subtype leaves the record unchanged.
  if (modifier == nullptr) {
    return false;
  }
  *modifier = value;
  *turns = effect.turns;
  return true;
}

bool TakesStatChanges(const Actor& target) {
  // Fallen targets (HP 0 or less) keep their modifiers and HP as they are.
  return !IsItemEffect() && target.record->hp > 0;
}

void BoostHp(Game* game, Actor& target, std::int32_t value) {
  CharacterRecord& record = *target.record;
  // The popup shows the signed boost at the target before HP changes.
  ShowNumberPopup(game, value, target.sprite->x, target.sprite->y);
  ChangeCharacterHp(&record, value);
  if (record.hp < 1) {
    // A negative boost that fells the target is a death like any other.
    FallByFunction(game, target);
    return;
  }
  // A target that no longer counts as weak but is still in the weak action goes back to idle. The
  // pose and the stored action are both reset, so the check does not fire again on the next boost.
  if (!BattleIsWeak(record) && target.action == BATTLE_ACTION_WEAK) {
    Actor_SetAction(target, BATTLE_ANIM_VARIANT, BATTLE_ACTION_IDLE, nullptr);
    target.action = BATTLE_ACTION_IDLE;
  }
}

// A drop that is an item id of the table; anything else counts as none.
bool IsStealable(std::int32_t drop) {
  return FindItemRow(drop) != nullptr;
}

}  // namespace

void ApplyFunctionEffect(Game* game, Actor& target, Actor& attacker) {
  const ToolFunctionRecord* effect = FindBattleEffect();
  if (effect == nullptr) {
    return;
  }
  // A chance of 70 lets rolls 0..69 through and misses on 70..99. A chance of 100 or more never
  // misses.
  if (GameRand() % 100 >= effect->chance) {
    ShowMissAt(game, target);
    return;
  }
  switch (effect->kind) {
    case FK_KILL:
      ApplyFunctionKill(game, target, *effect);
      break;
    case FK_SEAL:
      // Immune monsters resist seals here, before ApplyFunctionSeal runs, so they get the miss
      // text.
      if (target.record->monsterKind == MONSTER_KIND_IMMUNE) {
        ShowMissAt(game, target);
      } else {
        ApplyFunctionSeal(game, target, *effect);
      }
      break;
    case FK_STAT_DROP:
      ApplyFunctionStatDrop(target, *effect);
      break;
    case FK_DRAIN:
      ApplyFunctionDrain(game, target, attacker, *effect);
      break;
    case FK_AILMENT:
      ApplyFunctionAilment(game, target, *effect);
      break;
    case FK_CURE:
      ApplyFunctionCure(game, target, *effect);
      break;
    case FK_STAT_BOOST:
      ApplyFunctionStatBoost(game, target, *effect);
      break;
    case FK_STEAL:
      ApplyFunctionSteal(game, target);
      break;
    default:
      ReportBadKind(game, effect->kind);
      break;
  }
}

void FallByFunction(Game* game, Actor& target) {
  Actor_SetActionRaw(target, BATTLE_ANIM_VARIANT, BATTLE_ACTION_HURT, nullptr);
  // Only party actors (side 0) are put back to charging. Monsters only take the pose.
  if (target.side == 0) {
    target.state = AS_CHARGING;
  }
  CountBattleDeath(game, target);
}

void ApplyFunctionKill(Game* game, Actor& target, const ToolFunctionRecord& effect) {
  CharacterRecord& record = *target.record;
  // Only instant death does anything. An immune monster, or a target already at 0 HP or below, is
  // left alone, so the same target is never counted dead twice.
  if (effect.subtype != FS_INSTANT_DEATH || record.monsterKind == MONSTER_KIND_IMMUNE ||
      record.hp <= 0) {
    return;
  }
  record.hp = 0;
  FallByFunction(game, target);
}

void ApplyFunctionSeal(Game* game, Actor& target, const ToolFunctionRecord& effect) {
  CharacterRecord& record = *target.record;
  if (record.hp <= 0) {
    return;
  }
  // The attack-seal icon is shown for every seal subtype.
  ShowStatusIcon(game, target, STATUS_ICON_ATTACK_SEAL);
  const auto seal = [&](std::int32_t& active, std::int32_t& turns) {
    active = 1;
    turns = effect.turns;
  };
  // FS_ALL_SEALS sets all four seals, while FS_ITEM_SEAL sets only the item seal. Each seal
  // replaces its turn count rather than adding to it.
  const bool all = effect.subtype == FS_ALL_SEALS;
  if (all || effect.subtype == FS_ATTACK_SEAL) {
    seal(record.attackSealed, record.attackSealTurns);
  }
  if (all || effect.subtype == FS_ITEM_SEAL) {
    seal(record.itemSealed, record.itemSealTurns);
  }
  if (all || effect.subtype == FS_MAGIC_SEAL) {
    seal(record.magicSealed, record.magicSealTurns);
  }
  if (all || effect.subtype == FS_ESCAPE_SEAL) {
    seal(record.escapeSealed, record.escapeSealTurns);
  }
}

void ApplyFunctionStatDrop(Actor& target, const ToolFunctionRecord& effect) {
  // The drop stores the negated value, computed in unsigned arithmetic so that negating INT32_MIN
  // wraps instead of overflowing. A value of 10 becomes a modifier of -10.
  if (TakesStatChanges(target)) {
    SetStatModifier(target, effect,
                    static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(effect.value)));
  }
}

void ApplyFunctionStatBoost(Game* game, Actor& target, const ToolFunctionRecord& effect) {
  if (!TakesStatChanges(target)) {
    return;
  }
  // FS_HP changes HP at once. Every other subtype goes to its modifier, and an unknown subtype
  // does nothing.
  if (effect.subtype == FS_HP) {
    BoostHp(game, target, effect.value);
  } else {
    SetStatModifier(target, effect, effect.value);
  }
}

void ApplyFunctionSteal(Game* game, Actor& target) {
  CharacterRecord& record = *target.record;
  // Drops are tried in order. The stolen slot is set to -1, so a second steal takes the next item.
  for (std::int32_t& drop : record.dropItems) {
    if (IsStealable(drop)) {
      AddInventoryItem(game->bag, *FindItemRow(drop), 1);
      ShowColouredLabel(game, drop, target.sprite->x, target.sprite->y);
      drop = -1;
      return;
    }
  }
  // This is reached when no slot holds an item, including after every drop has been stolen.
  ShowColouredLabel(game, -1, target.sprite->x, target.sprite->y);
}
