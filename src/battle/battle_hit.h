#pragma once
// The hit roll of an attack and its two outcomes besides a landed hit: the
// defender counter-attacks or evades.
#include <cstdint>

class Game;
struct Actor;

// Battle actions of the animation sets played by the exchange.
inline constexpr std::int32_t BATTLE_ACTION_EVADE = 18;
inline constexpr std::int32_t BATTLE_ACTION_HURT = 19;
inline constexpr std::int32_t BATTLE_ACTION_COUNTER = 24;
// Percent each counter-attack adds to the exchange's damage.
inline constexpr std::int32_t COUNTER_DAMAGE_BONUS = 20;

// The chance in percent that an attack lands, from the defender's agility
// (with its modifier) minus the attacker's: (1000 - 2 d |d|) / 10 - 5,
// truncated, held at 5..99.
std::int32_t HitChance(std::int32_t agilityDifference);

// The defender rolls against the attack: a stunned defender draws nothing
// and is hit; a landed hit on a living defender deals damage; a miss draws
// again at half the chance for a counter-attack, else it evades. A defender
// below 1 HP draws as well but neither takes damage, counters nor evades.
void RollAttackHit(Game* game, Actor& defender, Actor& attacker);
// The defender plays its counter-attack aimed at the attacker, who waits;
// the exchange hits 20 % harder.
void Actor_StartCounter(Game* game, Actor& defender, Actor& attacker);
// The defender dodges and the miss text floats over it.
void Actor_Evade(Game* game, Actor& defender);
