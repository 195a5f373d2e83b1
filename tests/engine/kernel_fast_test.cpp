// The fast kernels, SSE2 and (where the processor has it) AVX2, against the
// scalar reference on random inputs: every width from 0 to 40, odd pitches,
// and canary pixels after every row that no kernel may touch.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/pixel_kernels.h"
#include "engine/pixel_kernels_avx2.h"
#include "engine/pixel_reference.h"
#include "platform/cpu.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Every padding column and the 8 tail words hold these values, so any write outside the width ×
// height area shows up as a changed canary.
constexpr std::uint16_t kCanary = 0xA5C3;
constexpr std::uint8_t kAlphaCanary = 0x5A;

// One test case. Pitches are counted in pixels, and r, g, b, k and fade are factors in 0..128.
struct Inputs {
  int width = 0;
  int height = 0;
  int dstPitch = 0;
  int srcPitch = 0;
  int alphaPitch = 0;
  std::vector<std::uint16_t> dst;
  std::vector<std::uint16_t> src;
  std::vector<std::uint8_t> alpha;
  int r = 128;
  int g = 128;
  int b = 128;
  int k = 0;
  int fade = 0;
  std::uint16_t key = 0;
};

// Alphas come in runs, short or long (meanRun pixels on average), so that
// all-zero and all-opaque groups and whole steps are common.
std::uint8_t RandomAlpha(std::mt19937& rng) {
  // Half the draws give exactly 0 or 128, so fully clear and fully opaque pixels turn up often.
  switch (rng() % 4) {
    case 0:
      return 0;
    case 1:
      return 128;
    default:
      return static_cast<std::uint8_t>(rng() % 129);
  }
}

Inputs MakeInputs(std::mt19937& rng, int width, int height, unsigned meanRun) {
  Inputs in;
  in.width = width;
  in.height = height;
  // Each pitch is width + 1, 3 or 5, so every row has at least one padding column holding
  // canaries.
  in.dstPitch = width + 1 + 2 * static_cast<int>(rng() % 3);
  in.srcPitch = width + 1 + 2 * static_cast<int>(rng() % 3);
  in.alphaPitch = width + 1 + 2 * static_cast<int>(rng() % 3);
  in.dst.assign(static_cast<std::size_t>(in.dstPitch) * height + 8, kCanary);
  in.src.assign(static_cast<std::size_t>(in.srcPitch) * height + 8, kCanary);
  in.alpha.assign(static_cast<std::size_t>(in.alphaPitch) * height + 8, kAlphaCanary);
  // The run alpha changes with chance 1/meanRun per pixel and carries over row ends, so runs can
  // span rows.
  std::uint8_t runAlpha = RandomAlpha(rng);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      in.dst[static_cast<std::size_t>(y) * in.dstPitch + x] = static_cast<std::uint16_t>(rng());
      in.src[static_cast<std::size_t>(y) * in.srcPitch + x] = static_cast<std::uint16_t>(rng());
      if (rng() % meanRun == 0) {
        runAlpha = RandomAlpha(rng);
      }
      in.alpha[static_cast<std::size_t>(y) * in.alphaPitch + x] = runAlpha;
    }
  }
  in.r = static_cast<int>(rng() % 129);
  in.g = static_cast<int>(rng() % 129);
  in.b = static_cast<int>(rng() % 129);
  in.k = static_cast<int>(rng() % 129);
  in.fade = static_cast<int>(rng() % 129);
  // The key is taken from the first row's source pixels so the keyed kernel meets it. Width 0
  // gives 0, which avoids a modulo by zero.
  in.key = width > 0 ? in.src[rng() % static_cast<unsigned>(width)] : 0;
  return in;
}

// One call of a kernel of each kind on the inputs.
void Call(AlphaKernel k, Inputs& i) {
  k(i.dst.data(), i.dstPitch, i.src.data(), i.srcPitch, i.alpha.data(), i.alphaPitch, i.width,
    i.height);
}
void Call(AlphaFactorKernel k, Inputs& i) {
  k(i.dst.data(), i.dstPitch, i.src.data(), i.srcPitch, i.alpha.data(), i.alphaPitch, i.width,
    i.height, i.r, i.g, i.b);
}
void Call(AlphaTintAddKernel k, Inputs& i) {
  k(i.dst.data(), i.dstPitch, i.src.data(), i.srcPitch, i.alpha.data(), i.alphaPitch, i.width,
    i.height, i.r, i.g, i.b, i.k);
}
void Call(AlphaFadeKernel k, Inputs& i) {
  k(i.dst.data(), i.dstPitch, i.src.data(), i.srcPitch, i.alpha.data(), i.alphaPitch, i.width,
    i.height, i.fade);
}
void Call(KeyedLitKernel k, Inputs& i) {
  k(i.dst.data(), i.dstPitch, i.src.data(), i.srcPitch, i.r, i.g, i.b, i.width, i.height, i.key);
}
void Call(TintRectKernel k, Inputs& i) {
  k(i.dst.data(), i.dstPitch, i.src.data(), i.srcPitch, i.r, i.g, i.b, i.width, i.height);
}
// Row kernels get only the buffer starts, so they touch the first row alone.
void Call(TintRowKernel k, Inputs& i) {
  k(i.dst.data(), i.r, i.g, i.b, i.width);
}
void Call(TintRowCopyKernel k, Inputs& i) {
  k(i.dst.data(), i.src.data(), i.r, i.g, i.b, i.width);
}
void Call(BlendRowConstKernel k, Inputs& i) {
  k(i.dst.data(), i.src.data(), i.k, i.width);
}

// std::function lets kernels with different signatures share one list; fast and reference always
// get the same kind of call.
struct Kernel {
  std::string name;
  std::function<void(Inputs&)> fast;
  std::function<void(Inputs&)> reference;
  bool isRow;  // one run of width pixels in the first row
};

template <typename K>
Kernel Pair(std::string name, K fast, K reference, bool isRow = false) {
  // Each lambda captures its function pointer by value, so the Kernel does not depend on this
  // call's arguments.
  return Kernel{std::move(name), [fast](Inputs& i) { Call(fast, i); },
                [reference](Inputs& i) { Call(reference, i); }, isRow};
}

// Every kernel of one fast set (namespace), paired with the reference.
#define QUORVEL_KERNEL_PAIRS(prefix, Set)                                                        \
  Pair(prefix "alpha" + f, &Set::BlitAlphaMask<Is565>, &ref::BlitAlphaMask<Is565>),              \
      Pair(prefix "alphaCopyOpaque" + f, &Set::BlitAlphaMaskCopyOpaque<Is565>,                   \
           &ref::BlitAlphaMaskCopyOpaque<Is565>),                                                \
      Pair(prefix "alphaLit" + f, &Set::BlitAlphaMaskLit<Is565>, &ref::BlitAlphaMaskLit<Is565>), \
      Pair(prefix "alphaTint" + f, &Set::BlitAlphaMaskTint<Is565>,                               \
           &ref::BlitAlphaMaskTint<Is565>),                                                      \
      Pair(prefix "alphaTintAdd" + f, &Set::BlitAlphaMaskTintAdd<Is565>,                         \
           &ref::BlitAlphaMaskTintAdd<Is565>),                                                   \
      Pair(prefix "alphaFade" + f, &Set::BlitAlphaMaskFade<Is565>,                               \
           &ref::BlitAlphaMaskFade<Is565>),                                                      \
      Pair(prefix "keyedLit" + f, &Set::BlitKeyedLit<Is565>, &ref::BlitKeyedLit<Is565>),         \
      Pair(prefix "tintRect" + f, &Set::TintRect<Is565>, &ref::TintRect<Is565>),                 \
      Pair(prefix "tintRow" + f, &Set::TintRow<Is565>, &ref::TintRow<Is565>, true),              \
      Pair(prefix "tintRowCopy" + f, &Set::TintRowCopy<Is565>, &ref::TintRowCopy<Is565>, true),  \
      Pair(prefix "blendRowConst" + f, &Set::BlendRowConstAlpha<Is565>,                          \
           &ref::BlendRowConstAlpha<Is565>, true)

// The SSE2 kernels, and the AVX2 ones where the processor runs them.
template <bool Is565>
std::vector<Kernel> KernelsOf() {
  // The macro builds names like "sse2/alpha565" by joining the prefix and kernel literals and then
  // appending f.
  const std::string f = Is565 ? "565" : "555";
  namespace ref = pixel_ref;
  // An empty Set turns &Set::X into &::X, so the SSE2 set is taken from the global namespace.
  std::vector<Kernel> k = {QUORVEL_KERNEL_PAIRS("sse2/", )};
#if QUORVEL_AVX2_KERNELS
  // The AVX2 pairs join only when the processor reports AVX2, so other machines test SSE2 alone.
  if (plat::CpuHasAvx2()) {
    k.insert(k.end(), {QUORVEL_KERNEL_PAIRS("avx2/", pixel_avx2)});
  }
#endif
  return k;
}

#undef QUORVEL_KERNEL_PAIRS

// Order is every 565 kernel, then every 555 kernel.
std::vector<Kernel> AllKernels() {
  std::vector<Kernel> all = KernelsOf<true>();
  for (Kernel& k : KernelsOf<false>()) {
    all.push_back(std::move(k));
  }
  return all;
}

TEST(KernelFast, MatchesTheReferenceBitForBitAndLeavesCanaries) {
  // A fixed seed makes every run draw the same inputs, so failures can be reproduced.
  std::mt19937 rng(20240611);
  for (const Kernel& kernel : AllKernels()) {
    for (int width = 0; width <= 40; ++width) {
      for (int trial = 0; trial < 12; ++trial) {
        // Rect kernels try heights 1 to 3, so pitch handling between rows is exercised; row
        // kernels stay at one row.
        const int height = kernel.isRow ? 1 : 1 + trial % 3;
        // Even trials use short alpha runs (mean 3), odd trials long ones (mean 24).
        const Inputs original = MakeInputs(rng, width, height, trial % 2 == 0 ? 3 : 24);
        Inputs reference = original;
        Inputs fast = original;
        kernel.reference(reference);
        kernel.fast(fast);
        // The whole buffer is compared, canaries included, so a difference anywhere fails.
        ASSERT_EQ(fast.dst, reference.dst)
            << kernel.name << " width " << width << " trial " << trial;
        // The kernels must leave the source and alpha planes as they were.
        ASSERT_EQ(fast.src, original.src) << kernel.name;
        ASSERT_EQ(fast.alpha, original.alpha) << kernel.name;
        for (int y = 0; y < height; ++y) {
          // The padding of each row is checked separately to report the row and column of a stray
          // write.
          for (int x = width; x < fast.dstPitch; ++x) {
            ASSERT_EQ(fast.dst[static_cast<std::size_t>(y) * fast.dstPitch + x], kCanary)
                << kernel.name << " row " << y << " column " << x;
          }
        }
        // The 8 tail words guard against writes past the last row.
        for (std::size_t i = fast.dst.size() - 8; i < fast.dst.size(); ++i) {
          ASSERT_EQ(fast.dst[i], kCanary) << kernel.name;
        }
      }
    }
  }
}

// A whole 800 x 600 frame, the row kernels as one run, as the game calls them.
TEST(KernelFast, FullFrameMatchesTheReference) {
  // Row kernels get 800 × 600 = 480000 pixels as one run; the others get an 800 × 600 frame.
  std::mt19937 rng(7);
  for (const Kernel& kernel : AllKernels()) {
    const Inputs original =
        kernel.isRow ? MakeInputs(rng, 800 * 600, 1, 8) : MakeInputs(rng, 800, 600, 8);
    Inputs reference = original;
    Inputs fast = original;
    kernel.reference(reference);
    kernel.fast(fast);
    ASSERT_EQ(fast.dst, reference.dst) << kernel.name;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
