/*
 * Tells whether an actor is in the game's battle actor list; with no list, none is.
 */
#include "game/game_battle_actor.h"

#include "game/game.h"
#include "game/game_actor_steps.h"

bool IsBattleActor(Game* game, const Actor* actor) {
  return game->battleActors != nullptr && SeekActorInList(game->battleActors, actor);
}
