/*
 * Fills the one global kernel table for the display's format: masks repeated in four lanes, the
 * pack function, two scalar blends, and kernel pointers from the AVX2 set when it is compiled in
 * and the processor reports it, else from the global set. The scalar blends read their masks back
 * from the table, so they depend on InitPixelFunctions having run. InitPixelFunctions sets neither
 * flag; g_HasMmx is set only by DetectMmx and cleared only by ResetPixelFuncs.
 */
#include "engine/pixel_funcs.h"

#include "engine/pixel_kernels_avx2.h"
#include "engine/pixel_math.h"
#include "platform/cpu.h"

PixelFuncs g_PixelFuncs{};
std::int32_t g_HasMmx = 0;
std::int32_t g_Is565 = 0;

namespace {

constexpr PixelMask Lanes(std::uint16_t mask) {
  return PixelMask{mask, mask, mask, mask};
}

// (colour x m + pixel x (255 - m)) >> 8 per channel, the channels where the
// table's masks put them.
std::uint16_t WeightBlendPixel(std::uint16_t colour, std::uint16_t pixel, std::uint16_t m) {
  const std::uint16_t redMask = g_PixelFuncs.redMask[0];
  // The red shift follows from the red mask: 0xF800 gives 11, anything else 10. Green sits at bit
  // 5 and blue at bit 0 in both formats, so only red needs this test.
  const int redShift = redMask == 0xF800 ? 11 : 10;
  const auto channel = [&](std::uint16_t mask, int shift) {
    return pixel_math::WeightBlend(pixel_math::U16((colour & mask) >> shift),
                                   pixel_math::U16((pixel & mask) >> shift), m);
  };
  return pixel_math::U16(channel(redMask, redShift) << redShift |
                         channel(g_PixelFuncs.greenMask[0], 5) << 5 |
                         channel(g_PixelFuncs.blueMask[0], 0));
}

// The kernels of one set (namespace), in the format's column of the table.
#define QUORVEL_FILL_KERNELS(t, is565, Set)                                                   \
  do {                                                                                        \
    (t).alpha = (is565) ? Set::BlitAlphaMask565 : Set::BlitAlphaMask555;                      \
    (t).alphaCopyOpaque =                                                                     \
        (is565) ? Set::BlitAlphaMaskCopyOpaque565 : Set::BlitAlphaMaskCopyOpaque555;          \
    (t).alphaLit = (is565) ? Set::BlitAlphaMaskLit565 : Set::BlitAlphaMaskLit555;             \
    (t).alphaTint = (is565) ? Set::BlitAlphaMaskTint565 : Set::BlitAlphaMaskTint555;          \
    (t).alphaTintAdd = (is565) ? Set::BlitAlphaMaskTintAdd565 : Set::BlitAlphaMaskTintAdd555; \
    (t).alphaFade = (is565) ? Set::BlitAlphaMaskFade565 : Set::BlitAlphaMaskFade555;          \
    (t).blendRowConst = (is565) ? Set::BlendRowConstAlpha565 : Set::BlendRowConstAlpha555;    \
    (t).tintRect = (is565) ? Set::TintRect565 : Set::TintRect555;                             \
    (t).tintRow = (is565) ? Set::TintRow565 : Set::TintRow555;                                \
    (t).tintRowCopy = (is565) ? Set::TintRowCopy565 : Set::TintRowCopy555;                    \
    (t).keyedLit = (is565) ? Set::BlitKeyedLit565 : Set::BlitKeyedLit555;                     \
  } while (false)

// The kernels in AVX2 where the processor has it, else in SSE2.
void ChooseKernels(PixelFuncs& t, bool is565) {
#if QUORVEL_AVX2_KERNELS
  if (plat::CpuHasAvx2()) {
    // The macro writes Set::Name; here the set is pixel_avx2, and the empty set name below yields
    // ::Name, the global declarations of pixel_kernels.h.
    QUORVEL_FILL_KERNELS(t, is565, pixel_avx2);
    return;
  }
#endif
  QUORVEL_FILL_KERNELS(t, is565, );
}

#undef QUORVEL_FILL_KERNELS

}  // namespace

std::uint16_t BlendPixel(std::uint16_t p0, std::uint16_t p1, std::int32_t weight) {
  // Passing p1 first makes it the pixel weighted by weight, and p0 the one weighted by 255 minus
  // weight.
  return WeightBlendPixel(p1, p0, pixel_math::U16(static_cast<unsigned>(weight)));
}

void BlendColorSpanMasked(std::uint16_t* pixels, std::uint16_t colour, const std::uint8_t* weights,
                          std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) {
    // A zero weight leaves the pixel unwritten.
    if (weights[i] != 0) {
      pixels[i] = WeightBlendPixel(colour, pixels[i], weights[i]);
    }
  }
}

void InitPixelFunctions(bool is565) {
  PixelFuncs& t = g_PixelFuncs;
  t.byteMask = Lanes(0x00FF);
  t.blueMask = Lanes(0x001F);
  t.redMask = Lanes(is565 ? 0xF800 : 0x7C00);
  t.greenMask = Lanes(is565 ? 0x07E0 : 0x03E0);
  // The half mask keeps every channel bit but the top one: after a right shift that bit holds the
  // low bit of the channel above, so clearing it halves each channel on its own. 0x7BEF is red
  // 01111, green 011111, blue 01111.
  t.halfMask = Lanes(is565 ? 0x7BEF : 0x3DEF);
  t.makePixel = is565 ? PackRgb565 : PackRgb555;
  t.blendPixel = BlendPixel;
  t.blendColorSpan = BlendColorSpanMasked;
  ChooseKernels(t, is565);
}

void DetectMmx() {
  // Only ever sets the flag; ResetPixelFuncs is what clears it.
  if (plat::CpuHasMmx()) {
    g_HasMmx = 1;
  }
}

void ResetPixelFuncs() {
  // Value-initialisation zeroes every mask and nulls every kernel pointer.
  g_PixelFuncs = PixelFuncs{};
  g_HasMmx = 0;
  g_Is565 = 0;
}
