// The fast kernels: eight pixels a step in SSE2 registers with the same 16-bit
// lane arithmetic as the reference (low 16 bits of every product, logical
// shifts), so every pixel comes out bit for bit the same. The pixels past the
// last whole step of a row go through the reference's row walk, which starts
// there on a group boundary exactly as it would for the whole row. Processors
// without SSE2 run the reference itself.
#include <algorithm>

#include "engine/pixel_kernels.h"
#include "engine/pixel_reference.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Helpers of the fast kernels (named, since the kernels' lambdas capture them).
namespace pixel_fast {

using pixel_ref::Factors;
using pixel_ref::MakeFactors;

#if defined(__SSE2__)

__m128i Splat(unsigned value) {
  return _mm_set1_epi16(static_cast<short>(value));
}

__m128i Load(const std::uint16_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

void Store(std::uint16_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// mask ? a : b
__m128i Select(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

struct Channels {
  __m128i r;
  __m128i g;
  __m128i b;
};

template <bool Is565>
Channels Unpack(__m128i p) {
  const __m128i low5 = Splat(31);
  const __m128i red = Is565 ? _mm_srli_epi16(p, 11) : _mm_and_si128(_mm_srli_epi16(p, 10), low5);
  return Channels{red, _mm_and_si128(_mm_srli_epi16(p, 5), Splat(Is565 ? 63 : 31)),
                  _mm_and_si128(p, low5)};
}

template <bool Is565>
__m128i Pack(const Channels& c) {
  return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(c.r, Is565 ? 11 : 10), _mm_slli_epi16(c.g, 5)),
                      c.b);
}

// (s x a + d x (128 - a)) >> 7 per lane, as d + floor((s - d) x a / 128):
// both are 128 d + (s - d) a shifted, and for channels of at most 63 and
// alphas of at most 128 the signed product fits its lane.
__m128i BlendLanes(__m128i s, __m128i d, __m128i a) {
  return _mm_add_epi16(d, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(s, d), a), 7));
}

template <bool Is565>
__m128i BlendVector(const Channels& s, __m128i dst, __m128i a) {
  const Channels d = Unpack<Is565>(dst);
  return Pack<Is565>(
      Channels{BlendLanes(s.r, d.r, a), BlendLanes(s.g, d.g, a), BlendLanes(s.b, d.b, a)});
}

__m128i LightLanes(__m128i c, __m128i l) {
  return _mm_srli_epi16(_mm_mullo_epi16(c, l), 7);
}

template <bool Is565>
Channels LightChannels(__m128i p, const __m128i (&light)[3]) {
  const Channels c = Unpack<Is565>(p);
  return Channels{LightLanes(c.r, light[0]), LightLanes(c.g, light[1]), LightLanes(c.b, light[2])};
}

void SplatFactors(const Factors& f, __m128i (&out)[3]) {
  out[0] = Splat(f.r);
  out[1] = Splat(f.g);
  out[2] = Splat(f.b);
}

// (128 - t) x M per channel, the constant part of the tint.
template <bool Is565>
void TintOffsets(const Factors& t, __m128i (&out)[3]) {
  using F = pixel_math::Format<Is565>;
  out[0] = Splat(pixel_math::U16(pixel_math::U16(128 - t.r) * F::RED_MAX));
  out[1] = Splat(pixel_math::U16(pixel_math::U16(128 - t.g) * F::GREEN_MAX));
  out[2] = Splat(pixel_math::U16(pixel_math::U16(128 - t.b) * F::BLUE_MAX));
}

__m128i TintLanes(__m128i c, __m128i t, __m128i offset) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(c, t), offset), 7);
}

// Lanes of a group of four whose alpha bytes are all `value`.
__m128i GroupsEqual(__m128i alphaBytes, int value) {
  const __m128i word = _mm_set1_epi32(static_cast<int>(0x01010101u * static_cast<unsigned>(value)));
  const __m128i groups = _mm_cmpeq_epi32(alphaBytes, word);
  return _mm_unpacklo_epi32(groups, groups);
}

// The walk of the alpha kernels in steps of eight. vec (s, d, a) blends eight
// pixels; op is the reference's pixel operation for the rest of the row. In
// 555 a pixel rewritten by the formula loses bit 15, so the groups that the
// reference skips or copies keep their pixels exactly here too.
template <bool Is565, bool CopyOpaque, typename Vec, typename Op>
void AlphaRectFast(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                   std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                   std::int32_t width, std::int32_t height, const Vec& vec, const Op& op) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi8(static_cast<char>(0x80));
  for (std::int32_t y = 0; y < height; ++y) {
    std::uint16_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    const std::uint16_t* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
    const std::uint8_t* a = alpha + static_cast<std::ptrdiff_t>(y) * alphaPitch;
    std::int32_t x = 0;
    for (; x + 8 <= width; x += 8) {
      const __m128i alphaBytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + x));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(alphaBytes, zero)) == 0xFFFF) {
        continue;
      }
      const __m128i source = Load(s + x);
      if (CopyOpaque && (_mm_movemask_epi8(_mm_cmpeq_epi8(alphaBytes, opaque)) & 0xFF) == 0xFF) {
        Store(d + x, source);
        continue;
      }
      const __m128i destination = Load(d + x);
      __m128i result = vec(source, destination, _mm_unpacklo_epi8(alphaBytes, zero));
      if constexpr (!Is565) {
        result = Select(GroupsEqual(alphaBytes, 0), destination, result);
        if constexpr (CopyOpaque) {
          result = Select(GroupsEqual(alphaBytes, 0x80), source, result);
        }
      }
      Store(d + x, result);
    }
    pixel_ref::AlphaRow(d + x, s + x, a + x, width - x, CopyOpaque, op);
  }
}

// Every pixel in steps of eight, then the reference for the rest.
template <typename Vec, typename Op>
void PixelRowFast(std::uint16_t* dst, const std::uint16_t* src, std::int32_t n, const Vec& vec,
                  const Op& op) {
  std::int32_t x = 0;
  for (; x + 8 <= n; x += 8) {
    Store(dst + x, vec(Load(src + x), Load(dst + x)));
  }
  pixel_ref::PixelRow(dst + x, src + x, n - x, op);
}

template <typename Vec, typename Op>
void PixelRectFast(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                   std::int32_t srcPitch, std::int32_t width, std::int32_t height, const Vec& vec,
                   const Op& op) {
  for (std::int32_t y = 0; y < height; ++y) {
    PixelRowFast(dst + static_cast<std::ptrdiff_t>(y) * dstPitch,
                 src + static_cast<std::ptrdiff_t>(y) * srcPitch, width, vec, op);
  }
}

template <bool Is565>
struct LightVector {
  __m128i light[3];
  explicit LightVector(const Factors& f) { SplatFactors(f, light); }
  __m128i operator()(__m128i s, __m128i) const {
    return Pack<Is565>(LightChannels<Is565>(s, light));
  }
};

#endif  // __SSE2__

}  // namespace pixel_fast

using namespace pixel_fast;

template <bool Is565>
void BlitAlphaMask(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                   std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                   std::int32_t width, std::int32_t height) {
#if defined(__SSE2__)
  // In 565 alpha 128 gives the source exactly, so opaque steps are copied; in
  // 555 the formula clears bit 15, so there they are computed like the rest.
  const auto vec = [](__m128i s, __m128i d, __m128i a) {
    return BlendVector<Is565>(Unpack<Is565>(s), d, a);
  };
  AlphaRectFast<Is565, Is565>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, vec,
                              pixel_ref::AlphaOp<Is565>{});
#else
  pixel_ref::BlitAlphaMask<Is565>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height);
#endif
}

template <bool Is565>
void BlitAlphaMaskCopyOpaque(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                             std::int32_t srcPitch, const std::uint8_t* alpha,
                             std::int32_t alphaPitch, std::int32_t width, std::int32_t height) {
#if defined(__SSE2__)
  const auto vec = [](__m128i s, __m128i d, __m128i a) {
    return BlendVector<Is565>(Unpack<Is565>(s), d, a);
  };
  AlphaRectFast<Is565, true>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, vec,
                             pixel_ref::AlphaOp<Is565>{});
#else
  pixel_ref::BlitAlphaMaskCopyOpaque<Is565>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width,
                                            height);
#endif
}

template <bool Is565>
void BlitAlphaMaskLit(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                      std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                      std::int32_t width, std::int32_t height, std::int32_t r, std::int32_t g,
                      std::int32_t b) {
  const Factors light = MakeFactors(r, g, b);
#if defined(__SSE2__)
  __m128i lanes[3];
  SplatFactors(light, lanes);
  const auto vec = [&lanes](__m128i s, __m128i d, __m128i a) {
    return BlendVector<Is565>(LightChannels<Is565>(s, lanes), d, a);
  };
  AlphaRectFast<Is565, false>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, vec,
                              pixel_ref::AlphaLitOp<Is565>{light});
#else
  pixel_ref::AlphaRect(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, false,
                       pixel_ref::AlphaLitOp<Is565>{light});
#endif
}

template <bool Is565>
void BlitAlphaMaskTint(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                       std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                       std::int32_t width, std::int32_t height, std::int32_t r, std::int32_t g,
                       std::int32_t b) {
  const Factors tint = MakeFactors(r, g, b);
#if defined(__SSE2__)
  __m128i factors[3];
  __m128i offsets[3];
  SplatFactors(tint, factors);
  TintOffsets<Is565>(tint, offsets);
  const auto vec = [&](__m128i s, __m128i d, __m128i a) {
    // Opaque pixels take factor 128, whose offset is 0.
    const __m128i opaque = _mm_cmpeq_epi16(a, Splat(128));
    const Channels c = Unpack<Is565>(s);
    const __m128i full = Splat(128);
    const __m128i zero = _mm_setzero_si128();
    const Channels tinted{
        TintLanes(c.r, Select(opaque, full, factors[0]), Select(opaque, zero, offsets[0])),
        TintLanes(c.g, Select(opaque, full, factors[1]), Select(opaque, zero, offsets[1])),
        TintLanes(c.b, Select(opaque, full, factors[2]), Select(opaque, zero, offsets[2]))};
    return BlendVector<Is565>(tinted, d, a);
  };
  AlphaRectFast<Is565, false>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, vec,
                              pixel_ref::AlphaTintOp<Is565>{tint});
#else
  pixel_ref::AlphaRect(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, false,
                       pixel_ref::AlphaTintOp<Is565>{tint});
#endif
}

template <bool Is565>
void BlitAlphaMaskTintAdd(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                          std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                          std::int32_t width, std::int32_t height, std::int32_t r, std::int32_t g,
                          std::int32_t b, std::int32_t k) {
  const Factors tint = MakeFactors(r, g, b);
  const std::uint16_t share = pixel_math::U16(static_cast<unsigned>(k));
#if defined(__SSE2__)
  using F = pixel_math::Format<Is565>;
  __m128i factors[3];
  __m128i offsets[3];
  SplatFactors(tint, factors);
  TintOffsets<Is565>(tint, offsets);
  const __m128i shareLanes = Splat(share);
  const auto vec = [&](__m128i s, __m128i dst8, __m128i a) {
    const Channels c = Unpack<Is565>(s);
    const Channels d = Unpack<Is565>(dst8);
    __m128i w = _mm_add_epi16(_mm_sub_epi16(Splat(128), a),
                              _mm_srli_epi16(_mm_mullo_epi16(a, shareLanes), 7));
    w = _mm_sub_epi16(w, _mm_subs_epu16(w, Splat(255)));  // unsigned min (w, 255)
    const auto add = [&](__m128i sc, __m128i dc, __m128i factor, __m128i offset, unsigned max) {
      const __m128i tinted = TintLanes(sc, factor, offset);
      const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(tinted, a), _mm_mullo_epi16(dc, w));
      return _mm_min_epi16(_mm_srli_epi16(sum, 7), Splat(max));
    };
    const __m128i result =
        Pack<Is565>(Channels{add(c.r, d.r, factors[0], offsets[0], F::RED_MAX),
                             add(c.g, d.g, factors[1], offsets[1], F::GREEN_MAX),
                             add(c.b, d.b, factors[2], offsets[2], F::BLUE_MAX)});
    if constexpr (Is565) {
      return result;
    } else {
      return Select(_mm_cmpeq_epi16(a, _mm_setzero_si128()), dst8, result);
    }
  };
  AlphaRectFast<Is565, false>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, vec,
                              pixel_ref::AlphaTintAddOp<Is565>{tint, share});
#else
  pixel_ref::AlphaRect(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, false,
                       pixel_ref::AlphaTintAddOp<Is565>{tint, share});
#endif
}

template <bool Is565>
void BlitAlphaMaskFade(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                       std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                       std::int32_t width, std::int32_t height, std::int32_t fade) {
#if defined(__SSE2__)
  const __m128i fadeLanes = Splat(static_cast<unsigned>(std::clamp(fade, 0, 0xFFFF)));
  const auto vec = [&fadeLanes](__m128i s, __m128i d, __m128i a) {
    return BlendVector<Is565>(Unpack<Is565>(s), d, _mm_subs_epu16(a, fadeLanes));
  };
  AlphaRectFast<Is565, false>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, vec,
                              pixel_ref::AlphaFadeOp<Is565>{fade});
#else
  pixel_ref::AlphaRect(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, false,
                       pixel_ref::AlphaFadeOp<Is565>{fade});
#endif
}

template <bool Is565>
void BlitKeyedLit(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                  std::int32_t srcPitch, std::int32_t r, std::int32_t g, std::int32_t b,
                  std::int32_t width, std::int32_t height, std::uint16_t key) {
  const pixel_ref::KeyedLitOp<Is565> op{MakeFactors(r, g, b), key};
#if defined(__SSE2__)
  const LightVector<Is565> light(op.light);
  const __m128i keyLanes = Splat(key);
  const auto vec = [&](__m128i s, __m128i d) {
    return Select(_mm_cmpeq_epi16(s, keyLanes), d, light(s, d));
  };
  PixelRectFast(dst, dstPitch, src, srcPitch, width, height, vec, op);
#else
  pixel_ref::PixelRect(dst, dstPitch, src, srcPitch, width, height, op);
#endif
}

template <bool Is565>
void TintRect(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
              std::int32_t srcPitch, std::int32_t r, std::int32_t g, std::int32_t b,
              std::int32_t width, std::int32_t height) {
  const pixel_ref::LightOp<Is565> op{MakeFactors(r, g, b)};
#if defined(__SSE2__)
  PixelRectFast(dst, dstPitch, src, srcPitch, width, height, LightVector<Is565>(op.light), op);
#else
  pixel_ref::PixelRect(dst, dstPitch, src, srcPitch, width, height, op);
#endif
}

template <bool Is565>
void TintRowCopy(std::uint16_t* dst, const std::uint16_t* src, std::int32_t r, std::int32_t g,
                 std::int32_t b, std::int32_t n) {
  // Only whole groups of four are lit; the last n mod 4 pixels stay as they are.
  const pixel_ref::LightOp<Is565> op{MakeFactors(r, g, b)};
#if defined(__SSE2__)
  PixelRowFast(dst, src, n / 4 * 4, LightVector<Is565>(op.light), op);
#else
  pixel_ref::PixelRow(dst, src, n / 4 * 4, op);
#endif
}

template <bool Is565>
void TintRow(std::uint16_t* pixels, std::int32_t r, std::int32_t g, std::int32_t b,
             std::int32_t n) {
  TintRowCopy<Is565>(pixels, pixels, r, g, b, n);
}

template <bool Is565>
void BlendRowConstAlpha(std::uint16_t* dst, const std::uint16_t* src, std::int32_t alpha,
                        std::int32_t n) {
  const pixel_ref::ConstBlendOp<Is565> op{pixel_math::U16(static_cast<unsigned>(alpha))};
#if defined(__SSE2__)
  const __m128i a = Splat(op.alpha);
  const auto vec = [&a](__m128i s, __m128i d) {
    return BlendVector<Is565>(Unpack<Is565>(s), d, a);
  };
  PixelRowFast(dst, src, n, vec, op);
#else
  pixel_ref::PixelRow(dst, src, n, op);
#endif
}

QUORVEL_INSTANTIATE_KERNEL_SET(true)
QUORVEL_INSTANTIATE_KERNEL_SET(false)
