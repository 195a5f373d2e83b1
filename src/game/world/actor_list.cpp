/*
 * Keeps a doubly linked actor list with a cursor. Navigation moves the cursor and returns it.
 * Insertion links an actor at the tail or before the cursor and makes it current. Removal unlinks,
 * destructs and deletes the current actor, so the list owns every actor linked into it.
 */
#include "game/world/actor_list.h"

#include "game/world/actor.h"

void ActorList_Construct(ActorList& list) {
  list = ActorList{};
}

Actor* ActorList_First(ActorList& list) {
  list.cursor = list.head;
  return list.cursor;
}

Actor* ActorList_Last(ActorList& list) {
  list.cursor = list.tail;
  return list.cursor;
}

Actor* ActorList_Next(ActorList& list) {
  if (list.cursor != nullptr) {
    list.cursor = list.cursor->next;
  }
  return list.cursor;
}

Actor* ActorList_Prev(ActorList& list) {
  if (list.cursor != nullptr) {
    list.cursor = list.cursor->prev;
  }
  return list.cursor;
}

void ActorList_SetCursor(ActorList& list, Actor* actor) {
  list.cursor = actor;
}

void ActorList_GoTo(ActorList& list, std::int32_t n) {
  // For example, n=3 steps twice from the head. With n of 1 or less the loop does not run, so the
  // head is chosen, or null on an empty list.
  if (n > list.count) {
    return;
  }
  Actor* actor = list.head;
  for (std::int32_t k = 1; k < n; ++k) {
    actor = actor->next;
  }
  list.cursor = actor;
}

void ActorList_Append(ActorList& list, Actor* actor) {
  // The actor's own links are overwritten, so it must not still be linked into any list.
  actor->next = nullptr;
  actor->prev = list.tail;
  if (list.tail != nullptr) {
    list.tail->next = actor;
  } else {
    list.head = actor;
  }
  list.tail = actor;
  ++list.count;
  list.cursor = actor;
}

void ActorList_InsertBefore(ActorList& list, Actor* actor) {
  Actor* before = list.cursor;
  if (before == nullptr) {
    ActorList_Append(list, actor);
    return;
  }
  actor->next = before;
  actor->prev = before->prev;
  // Inserting before the head makes the new actor the head.
  if (before->prev != nullptr) {
    before->prev->next = actor;
  } else {
    list.head = actor;
  }
  before->prev = actor;
  ++list.count;
  list.cursor = actor;
}

void ActorList_RemoveCurrent(ActorList& list) {
  Actor* actor = list.cursor;
  if (actor == nullptr) {
    return;
  }
  if (actor->prev != nullptr) {
    actor->prev->next = actor->next;
  } else {
    list.head = actor->next;
  }
  if (actor->next != nullptr) {
    actor->next->prev = actor->prev;
  } else {
    list.tail = actor->prev;
  }
  --list.count;
  // For example, with A, B, C, removing A leaves the cursor on B, the new head, and removing B
  // leaves it on A.
  list.cursor = actor->prev != nullptr ? actor->prev : list.head;
  // All links are already repaired, so the delete leaves no pointer to the actor in the list; the
  // actor must have been allocated with new.
  Actor_Destruct(*actor);
  delete actor;
}

void ActorList_Clear(ActorList& list) {
  // First resets the cursor to the head each round, so every removal takes the head until the list
  // is empty.
  while (ActorList_First(list) != nullptr) {
    ActorList_RemoveCurrent(list);
  }
}
