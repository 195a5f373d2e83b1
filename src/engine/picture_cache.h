#pragma once
// The pictures of the current screen, shared by every sprite that shows them:
// each file is loaded once per screen and kept while sprites hold references.
// A picture's id is the number of the text resource that holds its file name.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/picture.h"

struct TextRes;

inline constexpr int PICTURE_CACHE_SLOTS = 500;

struct PictureCacheNode {
  PictureCacheNode* prev = nullptr;
  PictureCacheNode* next = nullptr;
  std::int32_t refCount = 0;
  std::int32_t pictureId = -1;
  std::unique_ptr<Picture> picture;
};

struct PictureCache {
  plat::DisplayDevice* directDraw = nullptr;  // handed to every new picture
  PictureCacheNode* head = nullptr;
  PictureCacheNode* tail = nullptr;
  PictureCacheNode* cursor = nullptr;
  // Lookups go through the index only; a free slot is null.
  std::array<PictureCacheNode*, PICTURE_CACHE_SLOTS> index{};
  TextRes* textRes = nullptr;  // turns an id into a file name; not owned
  std::int32_t count = 0;
};

// The current screen's cache; null between screens.
extern PictureCache* g_PictureCache;

void PictureCache_Construct(PictureCache& cache, TextRes* textRes, plat::DisplayDevice* directDraw);
// Deletes every picture, whatever its references.
void PictureCache_Destruct(PictureCache& cache);

// The picture of `pictureId` with one more reference, loaded on first use.
// False for a negative id (out untouched) and when every slot is taken (out
// null). A file that does not load shows the loader's box and then one with
// its name; the id then stays cached as an empty picture, so later acquires
// succeed at once with no box.
bool PictureCache_Acquire(PictureCache& cache, std::int32_t pictureId, Picture*& out);
// One reference less; the last one deletes the picture. Nothing for an id
// not cached.
void PictureCache_Release(PictureCache& cache, std::int32_t pictureId);

// List mechanics: a new node at the tail, in the lowest free slot, becomes
// the cursor (null when no slot is free); removing the cursor node moves the
// cursor to the previous node (the new head when the head went).
PictureCacheNode* PictureCache_AppendNode(PictureCache& cache);
void PictureCache_RemoveCurrent(PictureCache& cache);
PictureCacheNode* PictureCache_First(PictureCache& cache);
PictureCacheNode* PictureCache_Next(PictureCache& cache);
