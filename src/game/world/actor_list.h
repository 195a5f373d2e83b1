#pragma once
// A doubly linked list of actors with a cursor: one holds the scene's
// characters, another the battle's. The list owns its actors: removing one
// destructs and deletes it. Iteration is First, then Next until the cursor is
// null; operations that search the list restore the cursor or say where they
// leave it.
#include <cstdint>

struct Actor;

struct ActorList {
  Actor* head = nullptr;
  Actor* tail = nullptr;
  std::int32_t count = 0;
  Actor* cursor = nullptr;
};

// Empty.
void ActorList_Construct(ActorList& list);

// Each moves the cursor and returns it. Next and Prev do nothing at a null
// cursor, and give null past either end.
Actor* ActorList_First(ActorList& list);
Actor* ActorList_Last(ActorList& list);
Actor* ActorList_Next(ActorList& list);
Actor* ActorList_Prev(ActorList& list);
void ActorList_SetCursor(ActorList& list, Actor* actor);
// The cursor to the n-th actor counted from 1 at the head (n of 1 or less: the
// head); n above the count leaves the cursor where it is.
void ActorList_GoTo(ActorList& list, std::int32_t n);

// Links a constructed actor at the tail; it becomes the cursor.
void ActorList_Append(ActorList& list, Actor* actor);
// Links a constructed actor before the cursor (at the tail without one); it
// becomes the cursor.
void ActorList_InsertBefore(ActorList& list, Actor* actor);
// Unlinks, destructs and deletes the cursor's actor. The cursor moves to its
// predecessor, to the new head when the head went, and is null once the list
// is empty. Nothing without a cursor.
void ActorList_RemoveCurrent(ActorList& list);
// Removes every actor from the head on.
void ActorList_Clear(ActorList& list);
