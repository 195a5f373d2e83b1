#pragma once
// Picture files: a 64-byte header, then for each frame a 128-byte record and
// its data, raw (565 rows, then the alpha bytes) or run-length packed (the
// pixel stream, then the alpha stream). One-frame files are picture files
// with one raw frame.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace datakit {

struct PictureFrame {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t hotX = 0;
  std::int32_t hotY = 0;
  std::int32_t offsetX = 0;
  std::int32_t offsetY = 0;
  std::vector<std::uint16_t> pixels;  // 565, width x height, rows top first
  std::vector<std::uint8_t> alpha;    // empty: no alpha plane; else 0..128 per pixel
  bool packed = false;
  bool colourKey = false;
  std::uint8_t keyRed = 0;
  std::uint8_t keyGreen = 0;
  std::uint8_t keyBlue = 0;
};

// Row-wise packing of 16-bit pixels: equal neighbours become runs (up to 127),
// other pixels literals; a pixel of 0x8000 or more is always a run.
std::vector<std::uint8_t> PackRle16(std::span<const std::uint16_t> pixels, std::int32_t width,
                                    std::int32_t height);
// Row-wise packing of bytes: values of 128 or more are always runs.
std::vector<std::uint8_t> PackRle8(std::span<const std::uint8_t> values, std::int32_t width,
                                   std::int32_t height);

// The first record follows the header directly.
std::vector<std::uint8_t> PictureFileBytes(std::span<const PictureFrame> frames);
// Written by a Windows-style name, making no folders.
bool WritePictureFile(std::string_view name, std::span<const PictureFrame> frames);

// Offsets of the stored fields, for tests that damage files on purpose.
inline constexpr std::size_t PICTURE_HEADER_BYTES = 64;
inline constexpr std::size_t PICTURE_FRAME_COUNT_AT = 12;
inline constexpr std::size_t PICTURE_FIRST_RECORD_AT = 8;
inline constexpr std::size_t FRAME_RECORD_BYTES = 128;

}  // namespace datakit
