#pragma once
// The battle functions: what an effect does besides damage, when an actor
// handles the function event its attacker's animation sent. The effect is
// the row of g_ToolFunctionTable in the low 24 bits of g_BattleEffect (bit
// 31 an item's); a row outside the table does nothing at all.
#include <cstdint>

class Game;
struct Actor;
struct ToolFunctionRecord;

enum FunctionKind : std::int32_t {
  FK_KILL = 1,
  FK_SEAL = 2,
  FK_STAT_DROP = 3,
  FK_DRAIN = 5,
  FK_AILMENT = 9,
  FK_CURE = 10,
  FK_DAMAGE = 12,  // deals damage only, through the hit events
  FK_STAT_BOOST = 11,
  FK_STEAL = 13,
};

enum FunctionSubtype : std::int32_t {
  FS_ATTACK = 3,
  FS_DEFENCE = 4,
  FS_MAGIC = 5,
  FS_SPEED = 6,
  FS_AGILITY = 7,
  FS_POISON = 8,
  FS_CONFUSION = 9,
  FS_UNRULY = 10,
  FS_ALL_SEALS_CURE = 11,
  FS_STUN = 12,
  FS_HP = 13,
  FS_HP_DRAIN = 15,
  FS_MP_DRAIN = 16,
  FS_REVIVAL = 17,
  FS_INSTANT_DEATH = 19,
  FS_ATTACK_SEAL = 20,
  FS_ITEM_SEAL = 21,
  FS_MAGIC_SEAL = 22,
  FS_ESCAPE_SEAL = 23,
  FS_ALL_SEALS = 24,
};

// A monster kind that instant kills and seals do not touch.
inline constexpr std::int32_t MONSTER_KIND_IMMUNE = 2;

// The function event on `target`: one chance roll, then the function of the
// effect's kind; a failed roll floats the miss text, an unknown kind is
// reported in a box.
void ApplyFunctionEffect(Game* game, Actor& target, Actor& attacker);

// The eight functions, each with the effect in play.
void ApplyFunctionKill(Game* game, Actor& target, const ToolFunctionRecord& effect);
void ApplyFunctionSeal(Game* game, Actor& target, const ToolFunctionRecord& effect);
void ApplyFunctionStatDrop(Actor& target, const ToolFunctionRecord& effect);
void ApplyFunctionStatBoost(Game* game, Actor& target, const ToolFunctionRecord& effect);
void ApplyFunctionAilment(Game* game, Actor& target, const ToolFunctionRecord& effect);
void ApplyFunctionCure(Game* game, Actor& target, const ToolFunctionRecord& effect);
// Moves HP or MP from the target to the attacker, never below 1.
void ApplyFunctionDrain(Game* game, Actor& target, Actor& attacker,
                        const ToolFunctionRecord& effect);
// Takes the first of the target's two drops that is an item into the bag.
void ApplyFunctionSteal(Game* game, Actor& target);

// An actor a function has taken below 1 HP falls as a kill does: the hurt
// pose, and a death counted once (a member also back to charging).
void FallByFunction(Game* game, Actor& target);
