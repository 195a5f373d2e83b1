// The kernels of pixel_kernels_simd.h sixteen pixels a step in AVX2 registers.
// Whole steps start on group boundaries; the last 0-15 pixels of each row go
// to the SSE2 kernel, which walks them as the reference would. Everything
// below the target pragma is compiled for AVX2 and reached only through the
// table on a processor that has it.
#include "engine/pixel_kernels_avx2.h"

#if QUORVEL_AVX2_KERNELS

// Every header the kernels use comes before the pragma, so that no inline
// function shared with the other files is compiled for AVX2.
#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/pixel_kernels.h"
#include "engine/pixel_math.h"
#include "engine/pixel_reference.h"

#pragma GCC push_options
#pragma GCC target("avx2")

#include "engine/pixel_kernels_simd.h"

namespace pixel_avx2 {
namespace {

// Sixteen 16-bit lanes.
struct Avx2Lanes {
  __m256i v;

  static constexpr std::int32_t kPixels = 16;

  QUORVEL_LANE_OP static Avx2Lanes Splat(unsigned value) {
    return {_mm256_set1_epi16(static_cast<short>(value))};
  }
  QUORVEL_LANE_OP static Avx2Lanes Load(const std::uint16_t* p) {
    return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))};
  }

  // The step's sixteen alpha bytes.
  using Alphas = __m128i;
  QUORVEL_LANE_OP static Alphas LoadAlphas(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  }
  QUORVEL_LANE_OP static bool AllAre(Alphas a, std::uint8_t value) {
    if (value == 0) {
      return _mm_testz_si128(a, a) != 0;
    }
    return _mm_movemask_epi8(_mm_cmpeq_epi8(a, _mm_set1_epi8(static_cast<char>(value)))) == 0xFFFF;
  }
  QUORVEL_LANE_OP static Avx2Lanes Widen(Alphas a) { return {_mm256_cvtepu8_epi16(a)}; }
  QUORVEL_LANE_OP static Avx2Lanes GroupsAre(Alphas a, std::uint8_t value) {
    return {_mm256_cvtepi32_epi64(
        _mm_cmpeq_epi32(a, _mm_set1_epi32(static_cast<int>(0x01010101u * value))))};
  }
};

QUORVEL_LANE_OP void Store(std::uint16_t* p, Avx2Lanes x) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), x.v);
}
QUORVEL_LANE_OP Avx2Lanes operator+(Avx2Lanes x, Avx2Lanes y) {
  return {_mm256_add_epi16(x.v, y.v)};
}
QUORVEL_LANE_OP Avx2Lanes operator-(Avx2Lanes x, Avx2Lanes y) {
  return {_mm256_sub_epi16(x.v, y.v)};
}
QUORVEL_LANE_OP Avx2Lanes operator&(Avx2Lanes x, Avx2Lanes y) {
  return {_mm256_and_si256(x.v, y.v)};
}
QUORVEL_LANE_OP Avx2Lanes operator|(Avx2Lanes x, Avx2Lanes y) {
  return {_mm256_or_si256(x.v, y.v)};
}
QUORVEL_LANE_OP Avx2Lanes Sll(Avx2Lanes x, int n) {
  return {_mm256_slli_epi16(x.v, n)};
}
QUORVEL_LANE_OP Avx2Lanes Srl(Avx2Lanes x, int n) {
  return {_mm256_srli_epi16(x.v, n)};
}
QUORVEL_LANE_OP Avx2Lanes Sra(Avx2Lanes x, int n) {
  return {_mm256_srai_epi16(x.v, n)};
}
QUORVEL_LANE_OP Avx2Lanes MulLo(Avx2Lanes x, Avx2Lanes y) {
  return {_mm256_mullo_epi16(x.v, y.v)};
}
QUORVEL_LANE_OP Avx2Lanes MulHi(Avx2Lanes x, Avx2Lanes y) {
  return {_mm256_mulhi_epi16(x.v, y.v)};
}
QUORVEL_LANE_OP Avx2Lanes MulHiU(Avx2Lanes x, Avx2Lanes y) {
  return {_mm256_mulhi_epu16(x.v, y.v)};
}
QUORVEL_LANE_OP Avx2Lanes AddSat(Avx2Lanes x, Avx2Lanes y) {
  return {_mm256_adds_epu16(x.v, y.v)};
}
QUORVEL_LANE_OP Avx2Lanes SubSat(Avx2Lanes x, Avx2Lanes y) {
  return {_mm256_subs_epu16(x.v, y.v)};
}
QUORVEL_LANE_OP Avx2Lanes Equal(Avx2Lanes x, Avx2Lanes y) {
  return {_mm256_cmpeq_epi16(x.v, y.v)};
}
QUORVEL_LANE_OP Avx2Lanes Select(Avx2Lanes mask, Avx2Lanes x, Avx2Lanes y) {
  return {_mm256_blendv_epi8(y.v, x.v, mask.v)};
}

}  // namespace

QUORVEL_DEFINE_FAST_KERNELS(Avx2Lanes, )

}  // namespace pixel_avx2

#pragma GCC pop_options

#endif  // QUORVEL_AVX2_KERNELS
