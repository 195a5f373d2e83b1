#pragma once
// The bookkeeping of an actor that has just fallen in battle.
class Game;
struct Actor;

// A battle actor fell below 1 HP: the living counts, the rewards' sums, the
// defeated-enemy record (monsters), the gauge (members). Call once per death.
void CountBattleDeath(Game* game, Actor& actor);
