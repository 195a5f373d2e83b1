#pragma once
// The alpha family of the blend kernels with sixteen pixels a step in AVX2
// registers, bit for bit the same as the reference. They run only on a
// processor with AVX2 (plat::CpuHasAvx2); InitPixelFunctions hands them out
// there and the SSE2 kernels of pixel_kernels.h elsewhere. Only this file's
// kernels are compiled for AVX2, so the program runs on any x86-64.
#include <cstdint>

#include "engine/pixel_kernels.h"

// The kernels exist on x86 processors only; elsewhere the table has the others.
// They are built by GCC's target pragmas, which clang (the fuzzing build) lacks.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(__clang__)
#define QUORVEL_AVX2_KERNELS 1
#else
#define QUORVEL_AVX2_KERNELS 0
#endif

#if QUORVEL_AVX2_KERNELS
namespace pixel_avx2 {

template <bool Is565>
void BlitAlphaMask(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,
                   const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t);
template <bool Is565>
void BlitAlphaMaskCopyOpaque(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,
                             const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t);
template <bool Is565>
void BlitAlphaMaskLit(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,
                      const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                      std::int32_t, std::int32_t);
template <bool Is565>
void BlitAlphaMaskTint(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,
                       const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                       std::int32_t, std::int32_t);
template <bool Is565>
void BlitAlphaMaskTintAdd(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,
                          const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t,
                          std::int32_t, std::int32_t, std::int32_t, std::int32_t);
template <bool Is565>
void BlitAlphaMaskFade(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,
                       const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
template <bool Is565>
void BlendRowConstAlpha(std::uint16_t*, const std::uint16_t*, std::int32_t, std::int32_t);

inline constexpr AlphaKernel BlitAlphaMask565 = &BlitAlphaMask<true>;
inline constexpr AlphaKernel BlitAlphaMask555 = &BlitAlphaMask<false>;
inline constexpr AlphaKernel BlitAlphaMaskCopyOpaque565 = &BlitAlphaMaskCopyOpaque<true>;
inline constexpr AlphaKernel BlitAlphaMaskCopyOpaque555 = &BlitAlphaMaskCopyOpaque<false>;
inline constexpr AlphaFactorKernel BlitAlphaMaskLit565 = &BlitAlphaMaskLit<true>;
inline constexpr AlphaFactorKernel BlitAlphaMaskLit555 = &BlitAlphaMaskLit<false>;
inline constexpr AlphaFactorKernel BlitAlphaMaskTint565 = &BlitAlphaMaskTint<true>;
inline constexpr AlphaFactorKernel BlitAlphaMaskTint555 = &BlitAlphaMaskTint<false>;
inline constexpr AlphaTintAddKernel BlitAlphaMaskTintAdd565 = &BlitAlphaMaskTintAdd<true>;
inline constexpr AlphaTintAddKernel BlitAlphaMaskTintAdd555 = &BlitAlphaMaskTintAdd<false>;
inline constexpr AlphaFadeKernel BlitAlphaMaskFade565 = &BlitAlphaMaskFade<true>;
inline constexpr AlphaFadeKernel BlitAlphaMaskFade555 = &BlitAlphaMaskFade<false>;
inline constexpr BlendRowConstKernel BlendRowConstAlpha565 = &BlendRowConstAlpha<true>;
inline constexpr BlendRowConstKernel BlendRowConstAlpha555 = &BlendRowConstAlpha<false>;

}  // namespace pixel_avx2
#endif
