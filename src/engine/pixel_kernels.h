/*
 * Declares the pointer types the kernel table stores and a macro that declares one full kernel
 * set: eleven templates on the format flag, plus a named constexpr pointer to each 565 and 555
 * instantiation. Lit and Tint share one pointer type, as do the plain and copy-opaque alpha
 * kernels. Sets are reached by name, so pixel_funcs.cpp picks a kernel by the set's namespace and
 * the format suffix, and a template whose parameters drift from its pointer type stops compiling
 * where its pointer is defined.
 */
#pragma once
// The blend kernels in both pixel formats. Kernels work on locked surface
// memory and trust their arguments: the callers clip, and factors and alphas
// lie in 0..128. Pitches count pixels (alpha pitches count bytes).
//
// The kernels here are the SSE2 ones; pixel_kernels_avx2.h holds the AVX2
// ones, and pixel_reference.h the scalar reference both must match bit for
// bit.
#include <cstdint>

using AlphaKernel = void (*)(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                             std::int32_t srcPitch, const std::uint8_t* alpha,
                             std::int32_t alphaPitch, std::int32_t width, std::int32_t height);
using AlphaFactorKernel = void (*)(std::uint16_t* dst, std::int32_t dstPitch,
                                   const std::uint16_t* src, std::int32_t srcPitch,
                                   const std::uint8_t* alpha, std::int32_t alphaPitch,
                                   std::int32_t width, std::int32_t height, std::int32_t r,
                                   std::int32_t g, std::int32_t b);
using AlphaTintAddKernel = void (*)(std::uint16_t* dst, std::int32_t dstPitch,
                                    const std::uint16_t* src, std::int32_t srcPitch,
                                    const std::uint8_t* alpha, std::int32_t alphaPitch,
                                    std::int32_t width, std::int32_t height, std::int32_t r,
                                    std::int32_t g, std::int32_t b, std::int32_t k);
using AlphaFadeKernel = void (*)(std::uint16_t* dst, std::int32_t dstPitch,
                                 const std::uint16_t* src, std::int32_t srcPitch,
                                 const std::uint8_t* alpha, std::int32_t alphaPitch,
                                 std::int32_t width, std::int32_t height, std::int32_t fade);
using KeyedLitKernel = void (*)(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                                std::int32_t srcPitch, std::int32_t r, std::int32_t g,
                                std::int32_t b, std::int32_t width, std::int32_t height,
                                std::uint16_t key);
using TintRectKernel = void (*)(std::uint16_t* dst, std::int32_t dstPitch, const std::uint16_t* src,
                                std::int32_t srcPitch, std::int32_t r, std::int32_t g,
                                std::int32_t b, std::int32_t width, std::int32_t height);
using TintRowKernel = void (*)(std::uint16_t* pixels, std::int32_t r, std::int32_t g,
                               std::int32_t b, std::int32_t n);
using TintRowCopyKernel = void (*)(std::uint16_t* dst, const std::uint16_t* src, std::int32_t r,
                                   std::int32_t g, std::int32_t b, std::int32_t n);
using BlendRowConstKernel = void (*)(std::uint16_t* dst, const std::uint16_t* src,
                                     std::int32_t alpha, std::int32_t n);

// One set of kernels of one format; the reference and each fast set
// instantiate this for 565 (true) and 555 (false).
#define QUORVEL_DECLARE_KERNEL_SET                                                                 \
  template <bool Is565>                                                                            \
  void BlitAlphaMask(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,             \
                     const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t);               \
  template <bool Is565>                                                                            \
  void BlitAlphaMaskCopyOpaque(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,   \
                               const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t);     \
  template <bool Is565>                                                                            \
  void BlitAlphaMaskLit(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,          \
                        const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t,             \
                        std::int32_t, std::int32_t, std::int32_t);                                 \
  template <bool Is565>                                                                            \
  void BlitAlphaMaskTint(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,         \
                         const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t,            \
                         std::int32_t, std::int32_t, std::int32_t);                                \
  template <bool Is565>                                                                            \
  void BlitAlphaMaskTintAdd(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,      \
                            const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t,         \
                            std::int32_t, std::int32_t, std::int32_t, std::int32_t);               \
  template <bool Is565>                                                                            \
  void BlitAlphaMaskFade(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,         \
                         const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t,            \
                         std::int32_t);                                                            \
  template <bool Is565>                                                                            \
  void BlitKeyedLit(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t,              \
                    std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,          \
                    std::uint16_t);                                                                \
  template <bool Is565>                                                                            \
  void TintRect(std::uint16_t*, std::int32_t, const std::uint16_t*, std::int32_t, std::int32_t,    \
                std::int32_t, std::int32_t, std::int32_t, std::int32_t);                           \
  template <bool Is565>                                                                            \
  void TintRow(std::uint16_t*, std::int32_t, std::int32_t, std::int32_t, std::int32_t);            \
  template <bool Is565>                                                                            \
  void TintRowCopy(std::uint16_t*, const std::uint16_t*, std::int32_t, std::int32_t, std::int32_t, \
                   std::int32_t);                                                                  \
  template <bool Is565>                                                                            \
  void BlendRowConstAlpha(std::uint16_t*, const std::uint16_t*, std::int32_t, std::int32_t);       \
                                                                                                   \
  inline constexpr AlphaKernel BlitAlphaMask565 = &BlitAlphaMask<true>;                            \
  inline constexpr AlphaKernel BlitAlphaMask555 = &BlitAlphaMask<false>;                           \
  inline constexpr AlphaKernel BlitAlphaMaskCopyOpaque565 = &BlitAlphaMaskCopyOpaque<true>;        \
  inline constexpr AlphaKernel BlitAlphaMaskCopyOpaque555 = &BlitAlphaMaskCopyOpaque<false>;       \
  inline constexpr AlphaFactorKernel BlitAlphaMaskLit565 = &BlitAlphaMaskLit<true>;                \
  inline constexpr AlphaFactorKernel BlitAlphaMaskLit555 = &BlitAlphaMaskLit<false>;               \
  inline constexpr AlphaFactorKernel BlitAlphaMaskTint565 = &BlitAlphaMaskTint<true>;              \
  inline constexpr AlphaFactorKernel BlitAlphaMaskTint555 = &BlitAlphaMaskTint<false>;             \
  inline constexpr AlphaTintAddKernel BlitAlphaMaskTintAdd565 = &BlitAlphaMaskTintAdd<true>;       \
  inline constexpr AlphaTintAddKernel BlitAlphaMaskTintAdd555 = &BlitAlphaMaskTintAdd<false>;      \
  inline constexpr AlphaFadeKernel BlitAlphaMaskFade565 = &BlitAlphaMaskFade<true>;                \
  inline constexpr AlphaFadeKernel BlitAlphaMaskFade555 = &BlitAlphaMaskFade<false>;               \
  inline constexpr KeyedLitKernel BlitKeyedLit565 = &BlitKeyedLit<true>;                           \
  inline constexpr KeyedLitKernel BlitKeyedLit555 = &BlitKeyedLit<false>;                          \
  inline constexpr TintRectKernel TintRect565 = &TintRect<true>;                                   \
  inline constexpr TintRectKernel TintRect555 = &TintRect<false>;                                  \
  inline constexpr TintRowKernel TintRow565 = &TintRow<true>;                                      \
  inline constexpr TintRowKernel TintRow555 = &TintRow<false>;                                     \
  inline constexpr TintRowCopyKernel TintRowCopy565 = &TintRowCopy<true>;                          \
  inline constexpr TintRowCopyKernel TintRowCopy555 = &TintRowCopy<false>;                         \
  inline constexpr BlendRowConstKernel BlendRowConstAlpha565 = &BlendRowConstAlpha<true>;          \
  inline constexpr BlendRowConstKernel BlendRowConstAlpha555 = &BlendRowConstAlpha<false>;

// The set in the global namespace, which ChooseKernels uses when it passes an empty set name, that
// is whenever AVX2 is not used. Taking each instantiation's address means both the 565 and the 555
// definitions must exist at link time, though only one format goes into the table. The keyed-lit
// and tint-rect kernels take r, g, b before width and height, the reverse of the alpha kernels;
// all are int32_t, so a swapped call still compiles.
QUORVEL_DECLARE_KERNEL_SET

namespace pixel_ref {
// The scalar reference set, in its own namespace so its names and pointers do not clash with the
// global set; ChooseKernels never puts it in the table.
QUORVEL_DECLARE_KERNEL_SET
}  // namespace pixel_ref
