// The AVX2 alpha kernels: the SSE2 kernels' lane arithmetic (low 16 bits of
// every product, logical shifts) on sixteen pixels a step. Whole steps of
// sixteen start on group boundaries, so groups of four are skipped or copied
// exactly where the reference skips or copies them; the last 0-15 pixels of
// each row go to the SSE2 kernel, which walks them as the reference would.
// Everything below the target pragma is compiled for AVX2 and reached only
// through the table on a processor that has it.
#include "engine/pixel_kernels_avx2.h"

#include <algorithm>

#include "engine/pixel_math.h"
#include "engine/pixel_reference.h"

#if QUORVEL_AVX2_KERNELS

#include <immintrin.h>

#pragma GCC push_options
#pragma GCC target("avx2")

namespace pixel_avx2 {

// Helpers of the kernels below; named (not anonymous), since the kernels'
// function objects hold their types.
namespace lanes {

using pixel_ref::Factors;
using pixel_ref::MakeFactors;

__m256i Splat(unsigned value) {
  return _mm256_set1_epi16(static_cast<short>(value));
}

__m256i Load(const std::uint16_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

void Store(std::uint16_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// mask ? a : b
__m256i Select(__m256i mask, __m256i a, __m256i b) {
  return _mm256_blendv_epi8(b, a, mask);
}

struct Channels {
  __m256i r;
  __m256i g;
  __m256i b;
};

template <bool Is565>
Channels Unpack(__m256i p) {
  const __m256i low5 = Splat(31);
  const __m256i red =
      Is565 ? _mm256_srli_epi16(p, 11) : _mm256_and_si256(_mm256_srli_epi16(p, 10), low5);
  return Channels{red, _mm256_and_si256(_mm256_srli_epi16(p, 5), Splat(Is565 ? 63 : 31)),
                  _mm256_and_si256(p, low5)};
}

template <bool Is565>
__m256i Pack(const Channels& c) {
  return _mm256_or_si256(
      _mm256_or_si256(_mm256_slli_epi16(c.r, Is565 ? 11 : 10), _mm256_slli_epi16(c.g, 5)), c.b);
}

// (s x a + d x (128 - a)) >> 7 as d + floor((s - d) x a / 128), as in SSE2.
__m256i BlendLanes(__m256i s, __m256i d, __m256i a) {
  return _mm256_add_epi16(d, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(s, d), a), 7));
}

template <bool Is565>
__m256i BlendVector(const Channels& s, __m256i dst, __m256i a) {
  const Channels d = Unpack<Is565>(dst);
  return Pack<Is565>(
      Channels{BlendLanes(s.r, d.r, a), BlendLanes(s.g, d.g, a), BlendLanes(s.b, d.b, a)});
}

__m256i LightLanes(__m256i c, __m256i l) {
  return _mm256_srli_epi16(_mm256_mullo_epi16(c, l), 7);
}

struct FactorLanes {
  __m256i r;
  __m256i g;
  __m256i b;
};

FactorLanes SplatFactors(const Factors& f) {
  return FactorLanes{Splat(f.r), Splat(f.g), Splat(f.b)};
}

// (128 - t) x M per channel, the constant part of the tint.
template <bool Is565>
FactorLanes TintOffsets(const Factors& t) {
  using F = pixel_math::Format<Is565>;
  return FactorLanes{Splat(pixel_math::U16(pixel_math::U16(128 - t.r) * F::RED_MAX)),
                     Splat(pixel_math::U16(pixel_math::U16(128 - t.g) * F::GREEN_MAX)),
                     Splat(pixel_math::U16(pixel_math::U16(128 - t.b) * F::BLUE_MAX))};
}

__m256i TintLanes(__m256i c, __m256i t, __m256i offset) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(c, t), offset), 7);
}

// Lanes of the groups of four whose alpha bytes are all `value`.
__m256i GroupsEqual(__m128i alphaBytes, int value) {
  const __m128i word = _mm_set1_epi32(static_cast<int>(0x01010101u * static_cast<unsigned>(value)));
  return _mm256_cvtepi32_epi64(_mm_cmpeq_epi32(alphaBytes, word));
}

bool AllBytesEqual(__m128i bytes, __m128i value) {
  return _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, value)) == 0xFFFF;
}

// The alpha kernels' walk in steps of sixteen; rest (dst, src, alpha, width)
// is the SSE2 kernel on the last columns, all rows at once. In 555 a pixel
// rewritten by the formula loses bit 15, so the groups that the reference
// skips or copies keep their pixels exactly here too.
template <bool Is565, bool CopyOpaque, typename Vec, typename Rest>
void AlphaRect(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
               std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
               std::int32_t width, std::int32_t height, const Vec& vec, const Rest& rest) {
  const std::int32_t whole = width / 16 * 16;
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi8(static_cast<char>(0x80));
  for (std::int32_t y = 0; y < height && whole > 0; ++y) {
    std::uint16_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    const std::uint16_t* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
    const std::uint8_t* a = alpha + static_cast<std::ptrdiff_t>(y) * alphaPitch;
    for (std::int32_t x = 0; x < whole; x += 16) {
      const __m128i alphaBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
      if (AllBytesEqual(alphaBytes, zero)) {
        continue;
      }
      const __m256i source = Load(s + x);
      if (CopyOpaque && AllBytesEqual(alphaBytes, opaque)) {
        Store(d + x, source);
        continue;
      }
      const __m256i destination = Load(d + x);
      __m256i result = vec(source, destination, _mm256_cvtepu8_epi16(alphaBytes));
      if constexpr (!Is565) {
        result = Select(GroupsEqual(alphaBytes, 0), destination, result);
        if constexpr (CopyOpaque) {
          result = Select(GroupsEqual(alphaBytes, 0x80), source, result);
        }
      }
      Store(d + x, result);
    }
  }
  if (whole < width && height > 0) {
    rest(dst + whole, src + whole, alpha + whole, width - whole);
  }
}

}  // namespace lanes

using namespace lanes;

// Each kernel hands its SSE2 twin the arguments for the last columns.
#define QUORVEL_REST(Kernel, ...)                                                           \
  [&](std::uint16_t* restDst, const std::uint16_t* restSrc, const std::uint8_t* restAlpha,  \
      std::int32_t restWidth) {                                                             \
    ::Kernel<Is565>(restDst, dstPitch, restSrc, srcPitch, restAlpha, alphaPitch, restWidth, \
                    height __VA_OPT__(, ) __VA_ARGS__);                                     \
  }

// What each kernel does to sixteen pixels, as function objects (a lambda
// would not be compiled for AVX2).
template <bool Is565>
struct AlphaVector {
  __m256i operator()(__m256i s, __m256i d, __m256i a) const {
    return BlendVector<Is565>(Unpack<Is565>(s), d, a);
  }
};

template <bool Is565>
struct LitVector {
  FactorLanes light;
  __m256i operator()(__m256i s, __m256i d, __m256i a) const {
    const Channels c = Unpack<Is565>(s);
    return BlendVector<Is565>(
        Channels{LightLanes(c.r, light.r), LightLanes(c.g, light.g), LightLanes(c.b, light.b)}, d,
        a);
  }
};

template <bool Is565>
struct TintVector {
  FactorLanes factors;
  FactorLanes offsets;
  __m256i operator()(__m256i s, __m256i d, __m256i a) const {
    // Opaque pixels take factor 128, whose offset is 0.
    const __m256i opaque = _mm256_cmpeq_epi16(a, Splat(128));
    const __m256i full = Splat(128);
    const __m256i zero = _mm256_setzero_si256();
    const Channels c = Unpack<Is565>(s);
    const Channels tinted{
        TintLanes(c.r, Select(opaque, full, factors.r), Select(opaque, zero, offsets.r)),
        TintLanes(c.g, Select(opaque, full, factors.g), Select(opaque, zero, offsets.g)),
        TintLanes(c.b, Select(opaque, full, factors.b), Select(opaque, zero, offsets.b))};
    return BlendVector<Is565>(tinted, d, a);
  }
};

template <bool Is565>
struct TintAddVector {
  FactorLanes factors;
  FactorLanes offsets;
  __m256i share;

  static __m256i Add(__m256i sc, __m256i dc, __m256i a, __m256i w, __m256i factor, __m256i offset,
                     unsigned max) {
    const __m256i tinted = TintLanes(sc, factor, offset);
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(tinted, a), _mm256_mullo_epi16(dc, w));
    return _mm256_min_epi16(_mm256_srli_epi16(sum, 7), Splat(max));
  }

  __m256i operator()(__m256i s, __m256i dst16, __m256i a) const {
    using F = pixel_math::Format<Is565>;
    const Channels c = Unpack<Is565>(s);
    const Channels d = Unpack<Is565>(dst16);
    const __m256i w =
        _mm256_min_epu16(_mm256_add_epi16(_mm256_sub_epi16(Splat(128), a),
                                          _mm256_srli_epi16(_mm256_mullo_epi16(a, share), 7)),
                         Splat(255));
    const __m256i result =
        Pack<Is565>(Channels{Add(c.r, d.r, a, w, factors.r, offsets.r, F::RED_MAX),
                             Add(c.g, d.g, a, w, factors.g, offsets.g, F::GREEN_MAX),
                             Add(c.b, d.b, a, w, factors.b, offsets.b, F::BLUE_MAX)});
    if constexpr (Is565) {
      return result;
    } else {
      return Select(_mm256_cmpeq_epi16(a, _mm256_setzero_si256()), dst16, result);
    }
  }
};

template <bool Is565>
struct FadeVector {
  __m256i fade;
  __m256i operator()(__m256i s, __m256i d, __m256i a) const {
    return BlendVector<Is565>(Unpack<Is565>(s), d, _mm256_subs_epu16(a, fade));
  }
};

template <bool Is565>
void BlitAlphaMask(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                   std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                   std::int32_t width, std::int32_t height) {
  // In 565 alpha 128 gives the source exactly, so opaque steps are copied.
  AlphaRect<Is565, Is565>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height,
                          AlphaVector<Is565>{}, QUORVEL_REST(BlitAlphaMask));
}

template <bool Is565>
void BlitAlphaMaskCopyOpaque(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                             std::int32_t srcPitch, const std::uint8_t* alpha,
                             std::int32_t alphaPitch, std::int32_t width, std::int32_t height) {
  AlphaRect<Is565, true>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height,
                         AlphaVector<Is565>{}, QUORVEL_REST(BlitAlphaMaskCopyOpaque));
}

template <bool Is565>
void BlitAlphaMaskLit(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                      std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                      std::int32_t width, std::int32_t height, std::int32_t r, std::int32_t g,
                      std::int32_t b) {
  AlphaRect<Is565, false>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height,
                          LitVector<Is565>{SplatFactors(MakeFactors(r, g, b))},
                          QUORVEL_REST(BlitAlphaMaskLit, r, g, b));
}

template <bool Is565>
void BlitAlphaMaskTint(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                       std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                       std::int32_t width, std::int32_t height, std::int32_t r, std::int32_t g,
                       std::int32_t b) {
  const Factors tint = MakeFactors(r, g, b);
  AlphaRect<Is565, false>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height,
                          TintVector<Is565>{SplatFactors(tint), TintOffsets<Is565>(tint)},
                          QUORVEL_REST(BlitAlphaMaskTint, r, g, b));
}

template <bool Is565>
void BlitAlphaMaskTintAdd(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                          std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                          std::int32_t width, std::int32_t height, std::int32_t r, std::int32_t g,
                          std::int32_t b, std::int32_t k) {
  const Factors tint = MakeFactors(r, g, b);
  const TintAddVector<Is565> vec{SplatFactors(tint), TintOffsets<Is565>(tint),
                                 Splat(pixel_math::U16(static_cast<unsigned>(k)))};
  AlphaRect<Is565, false>(dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height, vec,
                          QUORVEL_REST(BlitAlphaMaskTintAdd, r, g, b, k));
}

template <bool Is565>
void BlitAlphaMaskFade(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                       std::int32_t srcPitch, const std::uint8_t* alpha, std::int32_t alphaPitch,
                       std::int32_t width, std::int32_t height, std::int32_t fade) {
  AlphaRect<Is565, false>(
      dst, dstPitch, src, srcPitch, alpha, alphaPitch, width, height,
      FadeVector<Is565>{Splat(static_cast<unsigned>(std::clamp(fade, 0, 0xFFFF)))},
      QUORVEL_REST(BlitAlphaMaskFade, fade));
}

#undef QUORVEL_REST

template <bool Is565>
void BlendRowConstAlpha(std::uint16_t* dst, const std::uint16_t* src, std::int32_t alpha,
                        std::int32_t n) {
  const __m256i a = Splat(pixel_math::U16(static_cast<unsigned>(alpha)));
  std::int32_t x = 0;
  for (; x + 16 <= n; x += 16) {
    Store(dst + x, BlendVector<Is565>(Unpack<Is565>(Load(src + x)), Load(dst + x), a));
  }
  if (x < n) {
    ::BlendRowConstAlpha<Is565>(dst + x, src + x, alpha, n - x);
  }
}

QUORVEL_INSTANTIATE_ALPHA_FAMILY(true)
QUORVEL_INSTANTIATE_ALPHA_FAMILY(false)

}  // namespace pixel_avx2

#pragma GCC pop_options

#endif  // QUORVEL_AVX2_KERNELS
