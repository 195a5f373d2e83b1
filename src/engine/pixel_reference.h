/*
 * Kernels are split into a walk and an operation. The walks decide which pixels of a rectangle or
 * row are visited. The small Op structs hold one call's factors and compute a pixel from its
 * source, its destination and, for the alpha family, its alpha byte. AlphaRect and PixelRect step
 * each row start by the pitches, counted in pixels for the 16-bit planes and in bytes for the
 * alpha plane, and leave the per-row work to AlphaRow and PixelRow. The macros expand to explicit
 * instantiations whose signatures have to match the kernel templates exactly.
 */
#pragma once
// The scalar reference of the blend kernels: the row walk and the per-pixel
// arithmetic exactly as the kernels are defined. The fast kernels use the same
// walk for the last pixels of a row that their wide steps do not cover.
#include <cstdint>
#include <cstring>

#include "engine/pixel_kernels.h"
#include "engine/pixel_math.h"

// Explicit instantiations of the alpha family, and of one whole kernel set, for
// one format, in the namespace where they are used.
#define QUORVEL_INSTANTIATE_ALPHA_FAMILY(Format)                                                 \
  template void BlitAlphaMask<Format>(std::uint16_t*, std::int32_t, const std::uint16_t*,        \
                                      std::int32_t, const std::uint8_t*, std::int32_t,           \
                                      std::int32_t, std::int32_t);                               \
  template void BlitAlphaMaskCopyOpaque<Format>(                                                 \
      std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t, const std::uint8_t*,     \
      std::int32_t, std::int32_t, std::int32_t);                                                 \
  template void BlitAlphaMaskLit<Format>(                                                        \
      std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t, const std::uint8_t*,     \
      std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t);       \
  template void BlitAlphaMaskTint<Format>(                                                       \
      std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t, const std::uint8_t*,     \
      std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t);       \
  template void BlitAlphaMaskTintAdd<Format>(std::uint16_t*, std::int32_t, const std::uint16_t*, \
                                             std::int32_t, const std::uint8_t*, std::int32_t,    \
                                             std::int32_t, std::int32_t, std::int32_t,           \
                                             std::int32_t, std::int32_t, std::int32_t);          \
  template void BlitAlphaMaskFade<Format>(std::uint16_t*, std::int32_t, const std::uint16_t*,    \
                                          std::int32_t, const std::uint8_t*, std::int32_t,       \
                                          std::int32_t, std::int32_t, std::int32_t);             \
  template void BlendRowConstAlpha<Format>(std::uint16_t*, const std::uint16_t*, std::int32_t,   \
                                           std::int32_t);

#define QUORVEL_INSTANTIATE_KERNEL_SET(Format)                                                     \
  QUORVEL_INSTANTIATE_ALPHA_FAMILY(Format)                                                         \
  template void BlitKeyedLit<Format>(std::uint16_t*, std::int32_t, const std::uint16_t*,           \
                                     std::int32_t, std::int32_t, std::int32_t, std::int32_t,       \
                                     std::int32_t, std::int32_t, std::uint16_t);                   \
  template void TintRect<Format>(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t, \
                                 std::int32_t, std::int32_t, std::int32_t, std::int32_t,           \
                                 std::int32_t);                                                    \
  template void TintRow<Format>(std::uint16_t*, std::int32_t, std::int32_t, std::int32_t,          \
                                std::int32_t);                                                     \
  template void TintRowCopy<Format>(std::uint16_t*, const std::uint16_t*, std::int32_t,            \
                                    std::int32_t, std::int32_t, std::int32_t);

namespace pixel_ref {

using pixel_math::Factors;

// Each int32 is converted to unsigned and cut to its low 16 bits, so -1 gives 65535 and 65664
// gives 128.
inline Factors MakeFactors(std::int32_t r, std::int32_t g, std::int32_t b) {
  return Factors{pixel_math::U16(static_cast<unsigned>(r)),
                 pixel_math::U16(static_cast<unsigned>(g)),
                 pixel_math::U16(static_cast<unsigned>(b))};
}

// A row of the kernels with an alpha plane: width div 4 groups, then a pair,
// then a single pixel. Groups, pairs and singles whose alphas are all 0 are
// skipped untouched; with copyOpaque a group whose alphas are all 128 is
// copied unchanged. op (s, d, a) gives the new destination pixel.
template <typename Op>
void AlphaRow(std::uint16_t* dst, const std::uint16_t* src, const std::uint8_t* alpha,
              std::int32_t width, bool copyOpaque, const Op& op) {
  // x is the first pixel not yet handled; after the groups it equals width rounded down to a
  // multiple of 4, where the pair and the single start.
  std::int32_t x = 0;
  for (std::int32_t group = 0; group < width / 4; ++group, x += 4) {
    std::uint32_t word = 0;
    // The four alpha bytes are read as one word through memcpy, which needs no alignment; a zero
    // word means all four alphas are 0.
    std::memcpy(&word, alpha + x, 4);
    if (word == 0) {
      continue;
    }
    // Every byte of 0x80808080 is 128, so this test does not depend on byte order.
    if (copyOpaque && word == 0x80808080u) {
      // Eight bytes are the group's four 16-bit pixels.
      std::memcpy(dst + x, src + x, 8);
      continue;
    }
    for (std::int32_t i = 0; i < 4; ++i) {
      dst[x + i] = op(src[x + i], dst[x + i], alpha[x + i]);
    }
  }
  // A remainder of 2 or 3 leaves a pair. Width 7 gives a group at 0..3, the pair 4..5 and the
  // single 6; width 5 gives no pair and the single 4.
  if (width % 4 >= 2) {
    // The pair is skipped only when both alphas are 0; if just one is, op still runs on that
    // pixel. The copyOpaque shortcut does not apply to pairs or singles.
    if ((alpha[x] | alpha[x + 1]) != 0) {
      dst[x] = op(src[x], dst[x], alpha[x]);
      dst[x + 1] = op(src[x + 1], dst[x + 1], alpha[x + 1]);
    }
    x += 2;
  }
  // An odd width leaves one pixel after the groups and the pair.
  if (width % 2 == 1 && alpha[x] != 0) {
    dst[x] = op(src[x], dst[x], alpha[x]);
  }
}

template <typename Op>
void AlphaRect(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
               std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
               std::int32_t width, std::int32_t height, bool copyOpaque, const Op& op) {
  for (std::int32_t y = 0; y < height; ++y) {
    // Offsets are computed in ptrdiff_t, so y times a pitch is not limited to the int32 range.
    AlphaRow(dst + static_cast<std::ptrdiff_t>(y) * dstPitch,
             src + static_cast<std::ptrdiff_t>(y) * srcPitch,
             alpha + static_cast<std::ptrdiff_t>(y) * alphaPitch, width, copyOpaque, op);
  }
}

// Kernels without skipping treat the groups, the pair and the single pixel
// alike, so a row is simply every pixel. op (s, d) gives the new pixel.
template <typename Op>
void PixelRow(std::uint16_t* dst, const std::uint16_t* src, std::int32_t n, const Op& op) {
  for (std::int32_t i = 0; i < n; ++i) {
    // op sees dst[i] before it is replaced, so dst may equal src.
    dst[i] = op(src[i], dst[i]);
  }
}

template <typename Op>
void PixelRect(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
               std::int32_t srcPitch, std::int32_t width, std::int32_t height, const Op& op) {
  for (std::int32_t y = 0; y < height; ++y) {
    // Every row gets the same op and width; row starts are pitch elements apart, not width.
    PixelRow(dst + static_cast<std::ptrdiff_t>(y) * dstPitch,
             src + static_cast<std::ptrdiff_t>(y) * srcPitch, width, op);
  }
}

template <bool Is565>
struct AlphaOp {
  std::uint16_t operator()(std::uint16_t s, std::uint16_t d, std::uint8_t a) const {
    // Alpha 128 gives the source and 0 the destination. Alpha 64 mixes them, so source red 31 over
    // red 0 gives (31 x 64) >> 7 = 15.
    return pixel_math::BlendPixels<Is565>(s, d, a);
  }
};

template <bool Is565>
struct AlphaLitOp {
  Factors light;
  std::uint16_t operator()(std::uint16_t s, std::uint16_t d, std::uint8_t a) const {
    // The source is lit before the blend, so the destination's share keeps its own colour unlit.
    return pixel_math::BlendPixels<Is565>(pixel_math::LightPixel<Is565>(s, light), d, a);
  }
};

// Only the partly transparent pixels are tinted: factor 128 where alpha is 128.
template <bool Is565>
struct AlphaTintOp {
  Factors tint;
  std::uint16_t operator()(std::uint16_t s, std::uint16_t d, std::uint8_t a) const {
    // A factor of 128 leaves every channel unchanged. A smaller factor t moves a channel towards
    // its maximum, so t 64 on red 0 gives (64 x 31) >> 7 = 15.
    const Factors t = a == 128 ? Factors{128, 128, 128} : tint;
    return pixel_math::BlendPixels<Is565>(pixel_math::TintPixel<Is565>(s, t), d, a);
  }
};

template <bool Is565>
struct AlphaTintAddOp {
  Factors tint;
  std::uint16_t share;
  std::uint16_t operator()(std::uint16_t s, std::uint16_t d, std::uint8_t a) const {
    using F = pixel_math::Format<Is565>;
    if (a == 0) {
      // Alpha 0 returns the destination as it stands, without the tint or the sums.
      return d;
    }
    const std::uint16_t t = pixel_math::TintPixel<Is565>(s, tint);
    // The destination keeps weight 128 - a plus (a x share) >> 7. Alpha 64 with share 128 gives 64
    // + 64 = 128, and red 10 over red 10 then sums to 640 + 1280 = 1920, giving 15.
    const std::uint16_t w = pixel_math::AdditiveWeight(a, share);
    // Each channel is capped at its own maximum: 63 for 565 green and 31 otherwise.
    return F::Pack(pixel_math::AddClamped(F::Red(t), F::Red(d), a, w, F::RED_MAX),
                   pixel_math::AddClamped(F::Green(t), F::Green(d), a, w, F::GREEN_MAX),
                   pixel_math::AddClamped(F::Blue(t), F::Blue(d), a, w, F::BLUE_MAX));
  }
};

template <bool Is565>
struct AlphaFadeOp {
  std::int32_t fade;
  std::uint16_t operator()(std::uint16_t s, std::uint16_t d, std::uint8_t a) const {
    // Alpha 128 with fade 32 blends at 96; a fade of at least the alpha blends at 0.
    const std::uint16_t faded = fade >= a ? 0 : pixel_math::U16(static_cast<unsigned>(a - fade));
    return pixel_math::BlendPixels<Is565>(s, d, faded);
  }
};

template <bool Is565>
struct KeyedLitOp {
  Factors light;
  std::uint16_t key;
  std::uint16_t operator()(std::uint16_t s, std::uint16_t d) const {
    // The key is compared with the whole unlit source pixel, so a keyed pixel leaves the
    // destination untouched.
    return s == key ? d : pixel_math::LightPixel<Is565>(s, light);
  }
};

template <bool Is565>
struct LightOp {
  Factors light;
  std::uint16_t operator()(std::uint16_t s, std::uint16_t) const {
    // The destination is ignored, so the row or rectangle is overwritten with the lit source.
    return pixel_math::LightPixel<Is565>(s, light);
  }
};

template <bool Is565>
struct ConstBlendOp {
  std::uint16_t alpha;
  std::uint16_t operator()(std::uint16_t s, std::uint16_t d) const {
    // The same alpha is used for every pixel of the row.
    return pixel_math::BlendPixels<Is565>(s, d, alpha);
  }
};

}  // namespace pixel_ref
