#pragma once
// The formats the movie's components describe streams and frames with.
#include <cstddef>
#include <cstdint>

// Pixel-format codes shared by the video decoders and the renderer. Frames are
// stored bottom-up (the first row in memory is the picture's bottom row) and
// tightly packed. Code 6 has no meaning.
enum VideoPixelFormat : int {
  PIXFMT_RGB555 = 2,
  PIXFMT_RGB565 = 3,
  PIXFMT_RGB24 = 4,
  PIXFMT_RGB32 = 5,
  PIXFMT_YUV420 = 7,  // planar, 12 bits a pixel
  PIXFMT_YUY2 = 8,
  PIXFMT_UYVY = 9,
};

// A video stream's format block as a movie file stores it (40 bytes).
struct BitmapInfoHeader {
  std::uint32_t size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t planes = 0;
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t sizeImage = 0;
  std::int32_t xPelsPerMeter = 0;
  std::int32_t yPelsPerMeter = 0;
  std::uint32_t colorsUsed = 0;
  std::uint32_t colorsImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);
static_assert(offsetof(BitmapInfoHeader, width) == 4);
static_assert(offsetof(BitmapInfoHeader, height) == 8);
static_assert(offsetof(BitmapInfoHeader, compression) == 16);

// An audio stream's format block as stored: the 18 bytes of the wave format
// (tag 0, channels 2, sample rate 4, bytes a second 8, block align 12, bits a
// sample 14, extra size 16) and up to 12 extra bytes. Kept as bytes because
// its fields are not aligned; read them with ReadLE16/ReadLE32.
struct AudioFormatBlock {
  static constexpr std::size_t kSize = 30;
  static constexpr std::size_t kBlockAlignOffset = 12;
  std::uint8_t bytes[kSize] = {};
};
static_assert(sizeof(AudioFormatBlock) == 30);
