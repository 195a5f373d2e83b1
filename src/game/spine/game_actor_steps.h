#pragma once
// The actor list's search, which IsBattleActor needs. Until actor lists exist
// no list holds an actor.
struct Actor;
struct ActorList;

// Moves the list's cursor from its head toward `actor`; true when the actor is
// in the list (the cursor is left where the search stopped).
bool SeekActorInList(ActorList* list, const Actor* actor);
