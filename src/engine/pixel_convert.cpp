/*
 * Converts 16-bit pixels between the 555 and 565 layouts over a rectangle, one templated loop
 * walking rows for both directions, and copies a whole 800 by 600 screen row by row.
 */
#include "engine/pixel_convert.h"

#include <cstddef>
#include <cstring>

namespace {

// Rows are addressed by byte pitches that need not keep pixels aligned, so
// pixels are read and written through memcpy.
template <typename Convert>
void ConvertRect(void* dst, std::int32_t dstPitch, const void* src, std::int32_t srcPitch,
                 std::int32_t count, std::int32_t height, const Convert& convert) {
  for (std::int32_t y = 0; y < height; ++y) {
    // Offsets are computed in ptrdiff_t, so a negative pitch walks rows upward.
    auto* to = static_cast<unsigned char*>(dst) + static_cast<std::ptrdiff_t>(y) * dstPitch;
    const auto* from =
        static_cast<const unsigned char*>(src) + static_cast<std::ptrdiff_t>(y) * srcPitch;
    for (std::int32_t x = 0; x < count; ++x) {
      std::uint16_t p = 0;
      std::memcpy(&p, from + 2 * x, 2);
      p = convert(p);
      std::memcpy(to + 2 * x, &p, 2);
    }
  }
}

}  // namespace

void ConvertRect555To565(void* dst, std::int32_t dstPitch, const void* src, std::int32_t srcPitch,
                         std::int32_t width, std::int32_t height) {
  // Example: width 10 converts 8 pixels per row; white 0x7FFF becomes 0xFFDF.
  ConvertRect(dst, dstPitch, src, srcPitch, width / 4 * 4, height, [](std::uint16_t p) {
    return static_cast<std::uint16_t>(((p & 0x7C00) << 1) | ((p & 0x03E0) << 1) | (p & 0x001F));
  });
}

void ConvertRect565To555(void* dst, std::int32_t dstPitch, const void* src, std::int32_t srcPitch,
                         std::int32_t width, std::int32_t height) {
  ConvertRect(dst, dstPitch, src, srcPitch, width, height, [](std::uint16_t p) {
    // Example: 0xFFFF becomes 0x7FFF; the mask 0x07C0 drops the lowest green bit.
    return static_cast<std::uint16_t>(((p & 0xF800) >> 1) | ((p & 0x07C0) >> 1) | (p & 0x001F));
  });
}

// 1600 bytes is 800 two-byte pixels; nothing is converted.
void CopyScreen800x600(void* dst, std::int32_t dstPitch, const void* src, std::int32_t srcPitch) {
  for (std::int32_t y = 0; y < 600; ++y) {
    std::memcpy(static_cast<unsigned char*>(dst) + static_cast<std::ptrdiff_t>(y) * dstPitch,
                static_cast<const unsigned char*>(src) + static_cast<std::ptrdiff_t>(y) * srcPitch,
                1600);
  }
}
