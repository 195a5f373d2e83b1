/*
 * Tells whether an actor is in the battle list; no list means false.
 */
#include "game/world/game_battle_actor.h"

#include "game/spine/game.h"
#include "game/spine/game_actor_steps.h"

bool IsBattleActor(Game* game, const Actor* actor) {
  return game->battleActors != nullptr && SeekActorInList(game->battleActors, actor);
}
