// The fast kernels the table hands out where the processor has no AVX2: the
// kernels of pixel_kernels_simd.h eight pixels a step in SSE2 registers. The
// pixels past the last whole step of a row go through the reference's row
// walk, which starts there on a group boundary exactly as it would for the
// whole row. Processors without SSE2 run the reference itself.
#include <cstring>

#include "engine/pixel_kernels.h"
#include "engine/pixel_kernels_simd.h"
#include "engine/pixel_reference.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {

// Eight 16-bit lanes.
struct Sse2Lanes {
  __m128i v;

  static constexpr std::int32_t kPixels = 8;

  QUORVEL_LANE_OP static Sse2Lanes Splat(unsigned value) {
    return {_mm_set1_epi16(static_cast<short>(value))};
  }
  QUORVEL_LANE_OP static Sse2Lanes Load(const std::uint16_t* p) {
    return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
  }

  // The step's eight alpha bytes, tested as one 64-bit word.
  struct Alphas {
    std::uint64_t word;
    __m128i bytes;
  };
  QUORVEL_LANE_OP static Alphas LoadAlphas(const std::uint8_t* p) {
    Alphas a{0, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))};
    std::memcpy(&a.word, p, sizeof a.word);
    return a;
  }
  QUORVEL_LANE_OP static bool AllAre(const Alphas& a, std::uint8_t value) {
    return a.word == 0x0101010101010101u * value;
  }
  QUORVEL_LANE_OP static Sse2Lanes Widen(const Alphas& a) {
    return {_mm_unpacklo_epi8(a.bytes, _mm_setzero_si128())};
  }
  QUORVEL_LANE_OP static Sse2Lanes GroupsAre(const Alphas& a, std::uint8_t value) {
    const __m128i groups =
        _mm_cmpeq_epi32(a.bytes, _mm_set1_epi32(static_cast<int>(0x01010101u * value)));
    return {_mm_unpacklo_epi32(groups, groups)};
  }
};

QUORVEL_LANE_OP void Store(std::uint16_t* p, Sse2Lanes x) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), x.v);
}
QUORVEL_LANE_OP Sse2Lanes operator+(Sse2Lanes x, Sse2Lanes y) {
  return {_mm_add_epi16(x.v, y.v)};
}
QUORVEL_LANE_OP Sse2Lanes operator-(Sse2Lanes x, Sse2Lanes y) {
  return {_mm_sub_epi16(x.v, y.v)};
}
QUORVEL_LANE_OP Sse2Lanes operator&(Sse2Lanes x, Sse2Lanes y) {
  return {_mm_and_si128(x.v, y.v)};
}
QUORVEL_LANE_OP Sse2Lanes operator|(Sse2Lanes x, Sse2Lanes y) {
  return {_mm_or_si128(x.v, y.v)};
}
QUORVEL_LANE_OP Sse2Lanes Sll(Sse2Lanes x, int n) {
  return {_mm_slli_epi16(x.v, n)};
}
QUORVEL_LANE_OP Sse2Lanes Srl(Sse2Lanes x, int n) {
  return {_mm_srli_epi16(x.v, n)};
}
QUORVEL_LANE_OP Sse2Lanes Sra(Sse2Lanes x, int n) {
  return {_mm_srai_epi16(x.v, n)};
}
QUORVEL_LANE_OP Sse2Lanes MulLo(Sse2Lanes x, Sse2Lanes y) {
  return {_mm_mullo_epi16(x.v, y.v)};
}
QUORVEL_LANE_OP Sse2Lanes MulHi(Sse2Lanes x, Sse2Lanes y) {
  return {_mm_mulhi_epi16(x.v, y.v)};
}
QUORVEL_LANE_OP Sse2Lanes MulHiU(Sse2Lanes x, Sse2Lanes y) {
  return {_mm_mulhi_epu16(x.v, y.v)};
}
QUORVEL_LANE_OP Sse2Lanes AddSat(Sse2Lanes x, Sse2Lanes y) {
  return {_mm_adds_epu16(x.v, y.v)};
}
QUORVEL_LANE_OP Sse2Lanes SubSat(Sse2Lanes x, Sse2Lanes y) {
  return {_mm_subs_epu16(x.v, y.v)};
}
QUORVEL_LANE_OP Sse2Lanes Equal(Sse2Lanes x, Sse2Lanes y) {
  return {_mm_cmpeq_epi16(x.v, y.v)};
}
QUORVEL_LANE_OP Sse2Lanes Select(Sse2Lanes mask, Sse2Lanes x, Sse2Lanes y) {
  return {_mm_or_si128(_mm_and_si128(mask.v, x.v), _mm_andnot_si128(mask.v, y.v))};
}

}  // namespace

QUORVEL_DEFINE_FAST_KERNELS(Sse2Lanes, pixel_ref)

#else

namespace {
struct NoLanes {
  static constexpr std::int32_t kPixels = 0;
};
}  // namespace

QUORVEL_DEFINE_FAST_KERNELS(NoLanes, pixel_ref)

#endif
