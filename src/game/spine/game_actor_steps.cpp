#include "game/spine/game_actor_steps.h"

bool SeekActorInList(ActorList*, const Actor*) {
  return false;
}
