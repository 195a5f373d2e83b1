#pragma once
// The stored layout of a map file, little-endian: a 64-byte header, then for
// each row that row's cells of layer A followed by the same row's cells of
// layer B (16 bytes each), then the object records.
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t MAP_PICTURE_NAME_SIZE = 32;

struct MapFileHeader {
  std::int32_t unused0;
  std::int32_t objectFormat;  // MAP_OBJECTS_5_WORDS, MAP_OBJECTS_6_WORDS; other: no records
  std::int32_t columns;
  std::int32_t rows;
  std::int32_t objectCount;
  char pictureName[MAP_PICTURE_NAME_SIZE];  // zero-terminated when it fits
  std::int32_t unused52[3];
};
static_assert(sizeof(MapFileHeader) == 64);
static_assert(offsetof(MapFileHeader, objectFormat) == 4);
static_assert(offsetof(MapFileHeader, columns) == 8);
static_assert(offsetof(MapFileHeader, rows) == 12);
static_assert(offsetof(MapFileHeader, objectCount) == 16);
static_assert(offsetof(MapFileHeader, pictureName) == 20);
static_assert(offsetof(MapFileHeader, unused52) == 52);

inline constexpr std::int32_t MAP_OBJECTS_5_WORDS = 0;
inline constexpr std::int32_t MAP_OBJECTS_6_WORDS = 1;

// A decoration sprite of the map. Format 0 stores the first five words; its
// sprites animate at one tick per frame.
struct MapObjectRecord {
  std::int32_t picture;  // text number of the picture file
  std::int32_t x;
  std::int32_t y;
  std::int32_t layer;  // sprite layer
  std::int32_t mode;   // MAP_OBJECT_MODE_*; any other value draws opaque
  std::int32_t ticksPerFrame;
};
static_assert(sizeof(MapObjectRecord) == 24);
static_assert(offsetof(MapObjectRecord, mode) == 16);
static_assert(offsetof(MapObjectRecord, ticksPerFrame) == 20);

inline constexpr std::int32_t MAP_OBJECT_MODE_OVERLAY = 1;  // alpha, drawn only over characters
inline constexpr std::int32_t MAP_OBJECT_MODE_ALPHA = 2;
inline constexpr std::int32_t MAP_OBJECT_MODE_KEY = 3;

// Bytes of one stored object record in `format`: 20, 24, or 0 for a format
// whose records are not read.
inline constexpr std::size_t MapObjectRecordBytes(std::int32_t format) {
  return format == MAP_OBJECTS_5_WORDS   ? 20
         : format == MAP_OBJECTS_6_WORDS ? sizeof(MapObjectRecord)
                                         : 0;
}
