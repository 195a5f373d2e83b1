#pragma once
// A doubly linked list of sprites with a cursor. The list owns its sprites:
// it constructs them and deletes them. Callers load and place a new sprite
// through the cursor.
#include <cstdint>

struct Sprite;

struct SpriteList {
  Sprite* head = nullptr;
  Sprite* tail = nullptr;
  std::int32_t count = 0;
  Sprite* cursor = nullptr;
};

void SpriteList_Construct(SpriteList& list);
// Removes and deletes every sprite.
void SpriteList_Destruct(SpriteList& list);

// A new sprite at the tail; it becomes the cursor.
Sprite* SpriteList_Append(SpriteList& list);
// A new sprite before the cursor (appended when there is no cursor); it
// becomes the cursor.
Sprite* SpriteList_InsertAtCursor(SpriteList& list);
// Deletes the cursor sprite; the cursor moves to the previous one, or to the
// new head when the head went. Nothing without a cursor.
void SpriteList_RemoveCurrent(SpriteList& list);

Sprite* SpriteList_First(SpriteList& list);
Sprite* SpriteList_Last(SpriteList& list);
// Nothing without a cursor; past either end the cursor becomes null.
Sprite* SpriteList_Next(SpriteList& list);
Sprite* SpriteList_Prev(SpriteList& list);
void SpriteList_SetCursor(SpriteList& list, Sprite* sprite);
// The n-th sprite counted from 1 at the head (n of 1 or less: the head); n
// above the count changes nothing.
void SpriteList_SeekIndex(SpriteList& list, std::int32_t n);
