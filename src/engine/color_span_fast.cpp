/*
 * Blends a colour into a span of 16-bit pixels under per-pixel weights, eight pixels per SSE2
 * step. ChannelLayout splits and repacks channels with the masks from g_PixelFuncs, and
 * WeightLanes mixes them. A tail shorter than eight goes to the portable BlendColorSpanMasked, as
 * does the whole span without SSE2.
 */
#include "engine/color_span_fast.h"

#include "engine/pixel_funcs.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__SSE2__)

namespace {

__m128i Splat(std::uint16_t value) {
  return _mm_set1_epi16(static_cast<short>(value));
}

// Where the table's masks put the three channels, for one group of lanes.
struct ChannelLayout {
  __m128i redMask;
  __m128i greenMask;
  __m128i blueMask;
  __m128i redShift;

  ChannelLayout()
      : redMask(Splat(g_PixelFuncs.redMask[0])),
        greenMask(Splat(g_PixelFuncs.greenMask[0])),
        blueMask(Splat(g_PixelFuncs.blueMask[0])),
        redShift(_mm_cvtsi32_si128(g_PixelFuncs.redMask[0] == 0xF800 ? 11 : 10)) {}

  __m128i Red(__m128i p) const { return _mm_srl_epi16(_mm_and_si128(p, redMask), redShift); }
  __m128i Green(__m128i p) const { return _mm_srli_epi16(_mm_and_si128(p, greenMask), 5); }
  __m128i Blue(__m128i p) const { return _mm_and_si128(p, blueMask); }
  __m128i Pack(__m128i r, __m128i g, __m128i b) const {
    return _mm_or_si128(_mm_or_si128(_mm_sll_epi16(r, redShift), _mm_slli_epi16(g, 5)), b);
  }
};

// (colour x m + pixel x (255 - m)) >> 8; every product and the sum fit a lane.
__m128i WeightLanes(__m128i colour, __m128i pixel, __m128i m, __m128i inverse) {
  // Example: colour red 31 over pixel red 0 with m 255 gives (7905 + 0) >> 8 = 30.
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(colour, m), _mm_mullo_epi16(pixel, inverse)),
                        8);
}

}  // namespace

void BlendColorSpanMaskedMmx(std::uint16_t* pixels, std::uint16_t colour,
                             const std::uint8_t* weights, std::int32_t n) {
  const ChannelLayout layout;
  const __m128i colourLanes = Splat(colour);
  const __m128i red = layout.Red(colourLanes);
  const __m128i green = layout.Green(colourLanes);
  const __m128i blue = layout.Blue(colourLanes);
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = Splat(255);
  std::int32_t x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m128i weightBytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights + x));
    // The 64-bit load leaves the upper eight bytes zero, so a mask of 0xFFFF means all eight
    // weights are 0 and the step is skipped.
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(weightBytes, zero)) == 0xFFFF) {
      continue;
    }
    const __m128i m = _mm_unpacklo_epi8(weightBytes, zero);
    const __m128i inverse = _mm_sub_epi16(full, m);
    auto* at = reinterpret_cast<__m128i*>(pixels + x);
    const __m128i p = _mm_loadu_si128(at);
    const __m128i blended = layout.Pack(WeightLanes(red, layout.Red(p), m, inverse),
                                        WeightLanes(green, layout.Green(p), m, inverse),
                                        WeightLanes(blue, layout.Blue(p), m, inverse));
    // Lanes with weight 0 keep the original pixel, because the formula would change them: pixel
    // red 31 at m 0 gives 7905 >> 8 = 30.
    const __m128i untouched = _mm_cmpeq_epi16(m, zero);
    _mm_storeu_si128(
        at, _mm_or_si128(_mm_and_si128(untouched, p), _mm_andnot_si128(untouched, blended)));
  }
  // This handles the remaining n mod 8 pixels, or all of them when n is under 8.
  BlendColorSpanMasked(pixels + x, colour, weights + x, n - x);
}

#else

void BlendColorSpanMaskedMmx(std::uint16_t* pixels, std::uint16_t colour,
                             const std::uint8_t* weights, std::int32_t n) {
  BlendColorSpanMasked(pixels, colour, weights, n);
}

#endif
