/*
 * Keeps sprites in a doubly linked list with head, tail and count kept in step on each insert and
 * remove, and a cursor that is the one way to name a position. Append and insert make the new
 * sprite current, remove deletes the current one and steps back, and the walking calls move the
 * cursor. Sprites are allocated and constructed here and handed to Sprite_Delete on removal.
 */
#include "engine/sprite_list.h"

#include "engine/sprite.h"

namespace {

Sprite* NewSprite() {
  auto* sprite = new Sprite;
  Sprite_Construct(*sprite);
  return sprite;
}

}  // namespace

void SpriteList_Construct(SpriteList& list) {
  list = SpriteList{};
}

void SpriteList_Destruct(SpriteList& list) {
  // Each pass removes the head; with the cursor there, RemoveCurrent moves it to the new head, so
  // the loop ends when the list is empty.
  while (list.head != nullptr) {
    list.cursor = list.head;
    SpriteList_RemoveCurrent(list);
  }
  list = SpriteList{};
}

Sprite* SpriteList_Append(SpriteList& list) {
  Sprite* sprite = NewSprite();
  sprite->prev = list.tail;
  (list.tail != nullptr ? list.tail->next : list.head) = sprite;
  list.tail = sprite;
  ++list.count;
  return list.cursor = sprite;
}

Sprite* SpriteList_InsertAtCursor(SpriteList& list) {
  Sprite* before = list.cursor;
  if (before == nullptr) {
    return SpriteList_Append(list);
  }
  Sprite* sprite = NewSprite();
  sprite->next = before;
  sprite->prev = before->prev;
  (before->prev != nullptr ? before->prev->next : list.head) = sprite;
  before->prev = sprite;
  ++list.count;
  return list.cursor = sprite;
}

void SpriteList_RemoveCurrent(SpriteList& list) {
  Sprite* sprite = list.cursor;
  if (sprite == nullptr) {
    return;
  }
  (sprite->prev != nullptr ? sprite->prev->next : list.head) = sprite->next;
  (sprite->next != nullptr ? sprite->next->prev : list.tail) = sprite->prev;
  // Stepping back keeps a forward walk that calls Next after a removal from skipping the sprite
  // that followed.
  list.cursor = sprite->prev != nullptr ? sprite->prev : list.head;
  --list.count;
  Sprite_Delete(sprite);
}

Sprite* SpriteList_First(SpriteList& list) {
  return list.cursor = list.head;
}

Sprite* SpriteList_Last(SpriteList& list) {
  return list.cursor = list.tail;
}

Sprite* SpriteList_Next(SpriteList& list) {
  if (list.cursor != nullptr) {
    list.cursor = list.cursor->next;
  }
  return list.cursor;
}

Sprite* SpriteList_Prev(SpriteList& list) {
  if (list.cursor != nullptr) {
    list.cursor = list.cursor->prev;
  }
  return list.cursor;
}

void SpriteList_SetCursor(SpriteList& list, Sprite* sprite) {
  list.cursor = sprite;
}

void SpriteList_SeekIndex(SpriteList& list, std::int32_t n) {
  // n of 0 or less is not refused and gives the head.
  if (n > list.count) {
    return;
  }
  Sprite* sprite = list.head;
  for (std::int32_t i = 1; i < n && sprite != nullptr; ++i) {
    sprite = sprite->next;
  }
  list.cursor = sprite;
}
