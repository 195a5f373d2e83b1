#pragma once
// The game object's actors: the leader, the focus and talk partners, and the
// scene's actor list.
#include "game/world/actor.h"

struct ActorList;

struct GameActorFields {
  Actor* leader = nullptr;
  Actor* focusActor = nullptr;
  // Kept while a conversation's box is open, so known by reference.
  ActorRef talkPartner;
  ActorList* actors = nullptr;
};
