/*
 * Keeps shared, reference-counted pictures in a doubly linked list of nodes, with a fixed array of
 * slots as the lookup index by id. Acquire finds an id by scanning the slots, or appends a node in
 * a free slot and loads the file named by the text resource. Release counts down and removes the
 * node at zero. RemoveCurrent deletes whichever node the cursor points at, so Release aims the
 * cursor first.
 */
#include "engine/picture_cache.h"

#include "engine/text_res.h"
#include "platform/message_box.h"

PictureCache* g_PictureCache = nullptr;

namespace {

constexpr const char* kOpenPictureFailed =
    "\xB6\x7D\xB1\xD2\xB9\xCF\xC0\xC9\xA5\xA2\xB1\xD1"; /* 開啟圖檔失敗 */

// The slot holding the node of pictureId, or -1.
int FindSlot(const PictureCache& cache, std::int32_t pictureId) {
  for (int slot = 0; slot < PICTURE_CACHE_SLOTS; ++slot) {
    const PictureCacheNode* node = cache.index[static_cast<std::size_t>(slot)];
    if (node != nullptr && node->pictureId == pictureId) {
      return slot;
    }
  }
  return -1;
}

int FindFreeSlot(const PictureCache& cache) {
  for (int slot = 0; slot < PICTURE_CACHE_SLOTS; ++slot) {
    if (cache.index[static_cast<std::size_t>(slot)] == nullptr) {
      return slot;
    }
  }
  return -1;
}

void DeleteNode(PictureCacheNode* node) {
  if (node->picture) {
    Picture_Destruct(*node->picture);
  }
  delete node;
}

}  // namespace

void PictureCache_Construct(PictureCache& cache, TextRes* textRes,
                            plat::DisplayDevice* directDraw) {
  cache = PictureCache{};
  cache.textRes = textRes;
  cache.directDraw = directDraw;
}

void PictureCache_Destruct(PictureCache& cache) {
  PictureCacheNode* node = cache.head;
  // The next pointer is read before the node is deleted.
  while (node != nullptr) {
    PictureCacheNode* next = node->next;
    DeleteNode(node);
    node = next;
  }
  cache.head = cache.tail = cache.cursor = nullptr;
  cache.index.fill(nullptr);
  cache.count = 0;
}

PictureCacheNode* PictureCache_AppendNode(PictureCache& cache) {
  const int slot = FindFreeSlot(cache);
  if (slot < 0) {
    return nullptr;
  }
  auto* node = new PictureCacheNode;
  node->prev = cache.tail;
  if (cache.tail != nullptr) {
    cache.tail->next = node;
  } else {
    cache.head = node;
  }
  cache.tail = node;
  cache.cursor = node;
  cache.index[static_cast<std::size_t>(slot)] = node;
  ++cache.count;
  return node;
}

void PictureCache_RemoveCurrent(PictureCache& cache) {
  PictureCacheNode* node = cache.cursor;
  if (node == nullptr) {
    return;
  }
  (node->prev != nullptr ? node->prev->next : cache.head) = node->next;
  (node->next != nullptr ? node->next->prev : cache.tail) = node->prev;
  // The two statements above relink around the node, moving head or tail when it was at an end;
  // the cursor then falls back to the previous node or the new head, which is null once the list
  // is empty.
  cache.cursor = node->prev != nullptr ? node->prev : cache.head;
  for (PictureCacheNode*& slot : cache.index) {
    if (slot == node) {
      slot = nullptr;
    }
  }
  --cache.count;
  DeleteNode(node);
}

PictureCacheNode* PictureCache_First(PictureCache& cache) {
  return cache.cursor = cache.head;
}

PictureCacheNode* PictureCache_Next(PictureCache& cache) {
  if (cache.cursor != nullptr) {
    cache.cursor = cache.cursor->next;
  }
  return cache.cursor;
}

bool PictureCache_Acquire(PictureCache& cache, std::int32_t pictureId, Picture*& out) {
  if (pictureId < 0) {
    return false;
  }
  const int slot = FindSlot(cache, pictureId);
  if (slot >= 0) {
    PictureCacheNode* node = cache.index[static_cast<std::size_t>(slot)];
    // A hit only counts the reference; the file is not read again.
    ++node->refCount;
    out = node->picture.get();
    return true;
  }
  PictureCacheNode* node = PictureCache_AppendNode(cache);
  if (node == nullptr) {
    out = nullptr;
    return false;
  }
  // Id and count are set before loading, so a failed load still leaves the node findable:
  // acquiring id 7 after such a failure raises its count to 2 and returns true with a frameless
  // picture.
  node->pictureId = pictureId;
  node->refCount = 1;
  node->picture = std::make_unique<Picture>();
  Picture_Construct(*node->picture, cache.directDraw);
  const char* fileName =
      cache.textRes != nullptr ? TextRes_GetString(cache.textRes, pictureId) : nullptr;
  if (!Picture_Load(*node->picture, fileName)) {
    out = nullptr;
    plat::MessageBox(nullptr, fileName, kOpenPictureFailed);
    return false;
  }
  out = node->picture.get();
  return true;
}

void PictureCache_Release(PictureCache& cache, std::int32_t pictureId) {
  const int slot = FindSlot(cache, pictureId);
  if (slot < 0) {
    return;
  }
  // The cursor moves here even when references remain, so a First and Next walk that calls Release
  // continues from the released node.
  cache.cursor = cache.index[static_cast<std::size_t>(slot)];
  if (--cache.cursor->refCount <= 0) {
    PictureCache_RemoveCurrent(cache);
  }
}
