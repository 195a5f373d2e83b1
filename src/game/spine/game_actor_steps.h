#pragma once
// The actor list's search, which IsBattleActor needs.
struct Actor;
struct ActorList;

// Moves the list's cursor from its head toward `actor`; true when the actor is
// in the list (the cursor is left where the search stopped: on the actor, or
// null past the tail). False for a null list.
bool SeekActorInList(ActorList* list, const Actor* actor);
