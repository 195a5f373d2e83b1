#pragma once
// The per-actor action dispatcher and the attack launchers. Not built yet: a
// ready actor's request for the ring starts nothing.
class Game;
struct Actor;

// Called for each actor right after its update, the actor being the battle
// list's cursor.
void ExecuteBattleAction(Game* game, Actor& actor);
