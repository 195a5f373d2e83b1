#pragma once
// The game object's actors: the leader, the focus and talk partners, and the
// scene's actor list.
struct Actor;
struct ActorList;

struct GameActorFields {
  Actor* leader = nullptr;
  Actor* focusActor = nullptr;
  Actor* talkPartner = nullptr;
  ActorList* actors = nullptr;
};
