/*
 * Searches an actor list for one actor by pointer identity, using the list's own cursor.
 */
#include "game/spine/game_actor_steps.h"

#include "game/world/actor_list.h"

bool SeekActorInList(ActorList* list, const Actor* actor) {
  if (list == nullptr) {
    return false;
  }
  for (Actor* member = ActorList_First(*list); member != nullptr; member = ActorList_Next(*list)) {
    if (member == actor) {
      return true;
    }
  }
  return false;
}
