#pragma once
// Whether an actor still takes part in the battle, so animation-script events
// reach only actors that do.
class Game;
struct Actor;

// True when the actor is in Game.battleActors; the list's cursor is left where
// the search stopped.
bool IsBattleActor(Game* game, const Actor* actor);
