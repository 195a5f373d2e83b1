/*
 * Each reference kernel only builds the per-pixel operation for its arguments and hands it to a
 * walk from pixel_reference.h. Kernels with an alpha plane use AlphaRect, whole rectangles use
 * PixelRect and single rows use PixelRow. Arguments that arrive as int32 become 16-bit factors
 * through MakeFactors or U16, keeping only their low 16 bits. Is565 picks the channel layout. The
 * two instantiation lines at the end produce every kernel defined here for 565 (true) and 555
 * (false).
 */
#include "engine/pixel_reference.h"

namespace pixel_ref {

template <bool Is565>
void BlitAlphaMask(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                   std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                   std::int32_t width, std::int32_t height) {
  AlphaRect(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, false,
            AlphaOp<Is565>{});
}

// Works like BlitAlphaMask, except that whole groups of four with every alpha at 128 are copied
// straight from the source; the trailing pair and single pixel are still blended.
template <bool Is565>
void BlitAlphaMaskCopyOpaque(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                             std::int32_t srcPitch, const std::uint8_t* alpha,
                             std::int32_t alphaPitch, std::int32_t width, std::int32_t height) {
  AlphaRect(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, true, AlphaOp<Is565>{});
}

template <bool Is565>
void BlitAlphaMaskLit(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                      std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                      std::int32_t width, std::int32_t height, std::int32_t r, std::int32_t g,
                      std::int32_t b) {
  AlphaRect(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, false,
            AlphaLitOp<Is565>{MakeFactors(r, g, b)});
}

template <bool Is565>
void BlitAlphaMaskTint(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                       std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                       std::int32_t width, std::int32_t height, std::int32_t r, std::int32_t g,
                       std::int32_t b) {
  AlphaRect(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, false,
            AlphaTintOp<Is565>{MakeFactors(r, g, b)});
}

template <bool Is565>
void BlitAlphaMaskTintAdd(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                          std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                          std::int32_t width, std::int32_t height, std::int32_t r, std::int32_t g,
                          std::int32_t b, std::int32_t k) {
  // k becomes the share that AdditiveWeight scales alpha by, keeping only its low 16 bits like the
  // tint factors.
  AlphaRect(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, false,
            AlphaTintAddOp<Is565>{MakeFactors(r, g, b), pixel_math::U16(static_cast<unsigned>(k))});
}

template <bool Is565>
void BlitAlphaMaskFade(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                       std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                       std::int32_t width, std::int32_t height, std::int32_t fade) {
  // fade stays a signed 32-bit value; AlphaFadeOp subtracts it from each pixel's alpha and stops
  // at 0.
  AlphaRect(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, false,
            AlphaFadeOp<Is565>{fade});
}

template <bool Is565>
void BlitKeyedLit(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                  std::int32_t srcPitch, std::int32_t r, std::int32_t g, std::int32_t b,
                  std::int32_t width, std::int32_t height, std::uint16_t key) {
  // The light factors come before width and height here. Source pixels equal to key leave the
  // destination pixel as it was.
  PixelRect(dst, dstPitch, src, srcPitch, width, height,
            KeyedLitOp<Is565>{MakeFactors(r, g, b), key});
}

template <bool Is565>
void TintRect(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
              std::int32_t srcPitch, std::int32_t r, std::int32_t g, std::int32_t b,
              std::int32_t width, std::int32_t height) {
  // Lights rather than tints: each channel becomes (s x factor) >> 7, so 128 keeps it and 64
  // halves it (red 31 gives 15). The destination's old pixels are never used.
  PixelRect(dst, dstPitch, src, srcPitch, width, height, LightOp<Is565>{MakeFactors(r, g, b)});
}

// Only whole groups of four are lit; the last n mod 4 pixels stay as they are.
template <bool Is565>
void TintRow(std::uint16_t* pixels, std::int32_t r, std::int32_t g, std::int32_t b,
             std::int32_t n) {
  // With pixels as both source and destination, each pixel is read before it is written, so
  // lighting in place works; n of 10 lights 8 pixels.
  PixelRow(pixels, pixels, n / 4 * 4, LightOp<Is565>{MakeFactors(r, g, b)});
}

template <bool Is565>
void TintRowCopy(std::uint16_t* dst, const std::uint16_t* src, std::int32_t r, std::int32_t g,
                 std::int32_t b, std::int32_t n) {
  // Rounded down to whole groups of four in the same way as TintRow.
  PixelRow(dst, src, n / 4 * 4, LightOp<Is565>{MakeFactors(r, g, b)});
}

template <bool Is565>
void BlendRowConstAlpha(std::uint16_t* dst, const std::uint16_t* src, std::int32_t alpha,
                        std::int32_t n) {
  // One alpha for every pixel of the row, with no skipping at 0; only its low 16 bits are kept.
  PixelRow(dst, src, n, ConstBlendOp<Is565>{pixel_math::U16(static_cast<unsigned>(alpha))});
}

QUORVEL_INSTANTIATE_KERNEL_SET(true)
QUORVEL_INSTANTIATE_KERNEL_SET(false)

}  // namespace pixel_ref
