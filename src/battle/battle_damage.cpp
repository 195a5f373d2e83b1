/*
 * Turns one landed hit into lost HP. BaseDifference picks the stat gap, and ResolveAttackHit
 * squares it with its sign, doubles it, weighs it by element, floors it at 0, adds the level roll
 * and the exchange's percent bonus, and splits it over the magic's hits before DamageOf truncates
 * and caps it. g_BattleEffect, shared with the rest of the battle, selects the effect row and
 * marks an item.
 */
#include "battle/battle_damage.h"

#include <algorithm>
#include <limits>

#include "battle/actor_update.h"
#include "battle/battle_death.h"
#include "battle/battle_globals.h"
#include "battle/battle_hit.h"
#include "battle/battle_popups.h"
#include "battle/single_precision.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kNoHitCountText =
    "\xAC"
    "q\xBC\xC6\xA4p\xA9\xF3"
    "0" /* 段數小於0 */;
constexpr const char* kNoHitCountCaption = "\xA7\xF0\xC0\xBB\xBF\xF9\xBB~" /* 攻擊錯誤 */;

std::int32_t Attack(const CharacterRecord& record) {
  return WrappingAdd(record.attack, record.attackMod);
}
std::int32_t Magic(const CharacterRecord& record) {
  return WrappingAdd(record.magic, record.magicMod);
}
std::int32_t Defence(const CharacterRecord& record) {
  return WrappingAdd(record.defence, record.defenceMod);
}

// The stat difference the damage squares.
float BaseDifference(const Actor& defender, const CharacterRecord& a, const CharacterRecord& d) {
  if (defender.action == BATTLE_ACTION_COUNTER) {
    // A defender playing its own counter-attack takes the plain difference.
    return static_cast<float>(std::int64_t{Attack(a)} - Defence(d));
  }
  // An effect row outside the table reads as a zero record.
  const ToolFunctionRecord* found = FindBattleEffect();
  const ToolFunctionRecord effect = found != nullptr ? *found : ToolFunctionRecord{};
  const std::int32_t stat = effect.subtype == EFFECT_SUBTYPE_MAGIC_DAMAGE ? Magic(a) : Attack(a);
  // Worked in 64 bits: attack 50 with an effect amount of 20 gives 50 × 120 = 6000, then 6000 /
  // 100 − defence 40 = 20.
  const std::int64_t product = std::int64_t{stat} * (std::int64_t{effect.amount} + 100);
  return static_cast<float>(product) / 100.0F - static_cast<float>(Defence(d));
}

// The level roll: level + (rand() mod level / 2) when level / 2 > 0.
std::int64_t LevelRoll(std::int32_t level) {
  const std::int32_t half = level / 2;
  // Level 10 gives half 5 and so 10 + 0..4. Level 1 gives half 0 and stays 1, as does a negative
  // level, so the modulo never divides by zero or by a negative.
  return half > 0 ? std::int64_t{level} + GameRand() % half : std::int64_t{level};
}

// A magic's damage is split over its hits; a magic outside the table counts
// as one hit, one without a positive count is reported and not split.
float SplitOverHits(Game* game, float x) {
  if (IsItemEffect()) {
    return x;
  }
  const MagicRecord* magic = FindMagic(g_BattleMagic);
  const std::int32_t hits = magic != nullptr ? magic->hitCount : 1;
  if (hits > 0) {
    return x / static_cast<float>(hits);
  }
  plat::MessageBox(game->hWnd, kNoHitCountText, kNoHitCountCaption);
  return x;
}

// Truncated toward zero and capped, held in float first so that no value
// beyond int32 is converted.
std::int32_t DamageOf(float x) {
  constexpr float kLowest = static_cast<float>(std::numeric_limits<std::int32_t>::min());
  // The negated test also catches NaN, which becomes 0; anything at or below the int32 minimum
  // returns that minimum.
  if (!(x > kLowest)) {
    return x != x ? 0 : std::numeric_limits<std::int32_t>::min();
  }
  // Example: 12000.7 returns 9999, 37.9 returns 37 and -2.5 returns -2.
  if (x > static_cast<float>(BATTLE_DAMAGE_CAP)) {
    return BATTLE_DAMAGE_CAP;
  }
  return static_cast<std::int32_t>(x);
}

}  // namespace

std::int32_t BattleEffectRow() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(g_BattleEffect) &
                                   BATTLE_EFFECT_ROW_MASK);
}

const ToolFunctionRecord* FindBattleEffect() {
  return FindToolFunction(BattleEffectRow());
}

bool IsItemEffect() {
  return (static_cast<std::uint32_t>(g_BattleEffect) & BATTLE_EFFECT_ITEM_BIT) != 0;
}

float ElementAffinity(std::int32_t defenderElement, std::int32_t attackerElement) {
  // Example: defender element 1 against attacker element 4 reads 150; any index outside 0..5 stays
  // neutral at 100.
  if (defenderElement < 0 || defenderElement >= BATTLE_ELEMENT_COUNT || attackerElement < 0 ||
      attackerElement >= BATTLE_ELEMENT_COUNT) {
    return 100.0F;
  }
  return g_ElementAffinity[static_cast<std::size_t>(defenderElement)]
                          [static_cast<std::size_t>(attackerElement)];
}

void ResolveAttackHit(Game* game, Actor& defender, Actor& attacker) {
  const CharacterRecord& a = *attacker.record;
  CharacterRecord& d = *defender.record;
  const float b = BaseDifference(defender, a, d);
  // A gap of 20 gives 400, then 800 after doubling. A gap of -20 gives -800, which the floor below
  // turns into 0, so only the level roll remains.
  float x = b >= 0.0F ? b * b : -(b * b);
  x = x * g_DamageScale;
  x = (x * ElementAffinity(d.element, a.element)) / 100.0F;
  if (x < 0.0F) {
    x = 0.0F;
  }
  x = x + static_cast<float>(LevelRoll(a.level) + 1);
  Actor_SetActionRaw(defender, BATTLE_ANIM_VARIANT, BATTLE_ACTION_HURT, nullptr);
  x = (static_cast<float>(g_BattleDamageBonus) * x) / 100.0F + x;
  x = SplitOverHits(game, x);
  const std::int32_t damage = DamageOf(x);
  // The popup shows the loss as a negative number; negating through unsigned keeps the int32
  // minimum from overflowing.
  ShowNumberPopup(game, static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(damage)),
                  defender.sprite->x, defender.sprite->y);
  // Only a defender still standing loses HP, so a fallen one takes no further loss and its death
  // is never counted twice; the subtraction is clamped in 64 bits.
  if (d.hp >= 1) {
    d.hp = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{d.hp} - damage, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
    if (d.hp < 1) {
      CountBattleDeath(game, defender);
    }
  }
}
