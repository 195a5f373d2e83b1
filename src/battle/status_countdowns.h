#pragma once
// The per-turn countdowns of an actor whose gauge is full: poison hurts (but
// never kills), and every timed status, seal and stat modifier loses a turn;
// a status that runs out takes its icon off the draw list.
#include <cstdint>

class Game;
struct Actor;
struct Sprite;

void Actor_TickPoison(Game* game, Actor& actor);
// One strike of poison: 3 % of the maximum HP, never below 1 HP; the popup
// shows what was lost (nothing at 1 HP).
void Actor_PoisonStrike(Game* game, Actor& actor);
// Takes `amount` (at least 0) from `value`, but never below 1: false, with
// nothing taken, when value is at most 1; else `taken` is what went.
bool TakeLeavingOne(std::int32_t& value, std::int64_t amount, std::int32_t& taken);
void Actor_TickConfusion(Game* game, Actor& actor);
void Actor_TickUnruly(Game* game, Actor& actor);
void Actor_TickStun(Game* game, Actor& actor);
// Attack, magic, item and escape seal in that order; the shared seal icon
// goes once all four have run out.
void Actor_TickSeals(Game* game, Actor& actor);
// Attack, defence, magic, speed and agility; the skill modifier is kept.
void Actor_TickStatModifiers(Actor& actor);

// Removes an icon sprite from Game.drawList and nulls the pointer; nothing
// for a null one.
void RemoveStatusIcon(Game* game, Sprite*& icon);
