#pragma once
// One frame of a picture file in memory: the placement fields of its record
// and either its packed streams (until the first draw) or its realised
// Surface with the decoded pixels in the display's format and, for a frame
// with alpha, an alpha plane of at least width x height bytes.
//
// Picture files are outside input. Every size the file states is checked
// against the bytes actually there before anything is read, allocated or
// copied; a frame whose data is cut short fails its read. What a frame holds
// is taken from the frames' shared memory budget first (frame_memory.h): a
// frame that cannot have it is left without pixels, unread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/frame_memory.h"
#include "engine/surface.h"
#include "platform/byte_source.h"

// The 64-byte file header as stored.
struct PictureFileHeader {
  std::uint8_t unused0[8];
  std::int32_t firstRecordOffset;
  std::int32_t frameCount;
  std::uint8_t unused16[48];
};
static_assert(sizeof(PictureFileHeader) == 64);
static_assert(offsetof(PictureFileHeader, firstRecordOffset) == 8);
static_assert(offsetof(PictureFileHeader, frameCount) == 12);

// The 128-byte frame record as stored.
struct PicFrameRecord {
  std::int32_t packed;  // 0 raw, other packed
  std::int32_t unused4;
  std::int32_t packedPixelBytes;
  std::int32_t alphaBytes;  // 0: no alpha plane
  std::int32_t unused16[2];
  std::int32_t hotX;
  std::int32_t hotY;
  std::int32_t offsetX;
  std::int32_t offsetY;
  std::int32_t width;
  std::int32_t height;
  std::int32_t hasColourKey;
  std::uint8_t keyRed;
  std::uint8_t keyGreen;
  std::uint8_t keyBlue;
  std::uint8_t unused55[73];
};
static_assert(sizeof(PicFrameRecord) == 128);
static_assert(offsetof(PicFrameRecord, packedPixelBytes) == 8);
static_assert(offsetof(PicFrameRecord, alphaBytes) == 12);
static_assert(offsetof(PicFrameRecord, hotX) == 24);
static_assert(offsetof(PicFrameRecord, width) == 40);
static_assert(offsetof(PicFrameRecord, hasColourKey) == 48);
static_assert(offsetof(PicFrameRecord, keyRed) == 52);
static_assert(offsetof(PicFrameRecord, keyBlue) == 54);

// A row of a frame's pixels is addressed by a 32-bit pitch in bytes, so a
// frame is at most this wide; its height and its size as a whole are bounded
// by the memory budget alone.
inline constexpr std::int32_t PIC_FRAME_MAX_WIDTH = INT32_MAX / 2;

struct PicFrame {
  std::int32_t packed = 0;
  std::int32_t packedPixelBytes = 0;
  std::int32_t alphaBytes = 0;
  std::int32_t hotX = 0;
  std::int32_t hotY = 0;
  std::int32_t offsetX = 0;
  std::int32_t offsetY = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t hasColourKey = 0;
  std::uint8_t keyRed = 0;
  std::uint8_t keyGreen = 0;
  std::uint8_t keyBlue = 0;

  std::int32_t realised = 0;
  std::vector<std::uint8_t> packedAlpha;
  std::vector<std::uint8_t> packedPixels;
  plat::DisplayDevice* directDraw = nullptr;  // not owned
  // Null for a frame without pixels (zero size, no share of the memory
  // budget, or its surface could not be made or its packed stream not
  // decoded): such a frame draws nothing.
  std::unique_ptr<Surface> surface;
  FrameMemoryHold pixelMemory;   // the share of the surface and alpha plane
  FrameMemoryHold streamMemory;  // the share of the packed streams
};

void PicFrame_Construct(PicFrame& frame, plat::DisplayDevice* directDraw);
void PicFrame_Destruct(PicFrame& frame);

// Where the frame whose record is at `at` ends: false when its record is not
// whole, cannot be valid, or its data does not end inside the source. Only
// the record is read.
bool PicFrame_Locate(plat::ByteSource& source, std::uint64_t at, std::uint64_t& end);
// Reads the frame whose record is at `at` (located first), moving `at` to
// its end: the record, then its raw pixels and alpha (realised at once) or
// its packed streams. A frame that cannot have its memory is left without
// pixels and its data unread. False for a frame that PicFrame_Locate refuses
// or whose data cannot be read.
bool PicFrame_Read(PicFrame& frame, plat::ByteSource& source, std::uint64_t& at);

// Decodes a packed frame on its first use; nothing once realised.
void PicFrame_Realize(PicFrame& frame);

// The one-frame loader: the first record of a picture file and its raw
// pixels, never keyed. False, without a message, when the file cannot be
// read or is not whole; a frame that cannot have its memory loads without
// pixels.
bool PicFrame_LoadFile(PicFrame& frame, std::string_view fileName);
// The same for a file already in memory.
bool PicFrame_ParseFile(PicFrame& frame, std::span<const std::uint8_t> file);

// The memory the frame's pixels and alpha plane take once realised.
std::uint64_t PicFrame_RealisedBytes(const PicFrame& frame);

// The record's key colour packed in the display's format.
std::uint16_t PicFrame_KeyPixel(const PicFrame& frame);
inline bool PicFrame_HasAlpha(const PicFrame& frame) {
  return frame.alphaBytes != 0;
}
