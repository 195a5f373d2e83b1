/*
 * Halves rows with the table's half mask, copies bytes, fills words, and blends two 555 pixels in
 * float through two local helpers that widen a channel and mix a pair of channel values.
 */
#include "engine/pixel_helpers.h"

#include <algorithm>
#include <cstring>

#include "engine/pixel_funcs.h"

namespace {

constexpr std::int32_t kGroup = 4;

// A 555 channel at `shift` widened to 0-248, as PackRgb555 narrows it back.
float Channel555(std::uint16_t p, int shift) {
  // Example: channel 31 gives 248, and PackRgb555 turns 248 back into 31.
  return static_cast<float>(((p >> shift) & 0x1F) << 3);
}

std::int32_t Mix(float c0, float c1, float weight) {
  // One division of the exact weighted sum, so equal channels come back whole.
  const float mixed = (c1 * weight + c0 * (255.0f - weight)) / 255.0f;
  // Weights outside 0..255 can push the sum out of range: weight 300 with c0 0 and c1 248 gives
  // 291, held to 255.
  return std::clamp(static_cast<std::int32_t>(mixed), 0, 255);
}

}  // namespace

void HalveRow(std::uint16_t* dst, const std::uint16_t* src, std::int32_t n) {
  const std::uint16_t half = g_PixelFuncs.halfMask[0];
  // Example: n 7 halves 4 pixels and leaves 3.
  const std::int32_t count = n / kGroup * kGroup;
  for (std::int32_t i = 0; i < count; ++i) {
    dst[i] = static_cast<std::uint16_t>((src[i] >> 1) & half);
  }
}

void HalveRect(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
               std::int32_t srcPitch, std::int32_t width, std::int32_t height) {
  for (std::int32_t y = 0; y < height; ++y) {
    // The pointers are uint16_t, so pitches step in pixels, not bytes.
    HalveRow(dst + static_cast<std::ptrdiff_t>(y) * dstPitch,
             src + static_cast<std::ptrdiff_t>(y) * srcPitch, width);
  }
}

void CopyQwords(void* dst, const void* src, std::int32_t n) {
  if (n > 0) {
    std::memcpy(dst, src, static_cast<std::size_t>(n));
  }
}

void FillWords(std::uint16_t* dst, std::uint16_t value, std::int32_t n) {
  if (dst != nullptr && n > 0) {
    std::fill_n(dst, n, value);
  }
}

std::uint16_t BlendRgb555(std::uint16_t p0, std::uint16_t p1, std::int32_t weight) {
  const auto w = static_cast<float>(weight);
  // Example: p0 0, p1 0x7FFF, weight 128: each channel is 248 x 128 / 255, about 124.5, truncated
  // to 124, packed to 15, giving 0x3DEF.
  return PackRgb555(Mix(Channel555(p0, 10), Channel555(p1, 10), w),
                    Mix(Channel555(p0, 5), Channel555(p1, 5), w),
                    Mix(Channel555(p0, 0), Channel555(p1, 0), w));
}
