// The fast kernels against the scalar reference on random inputs: every
// width from 0 to 19, odd pitches, and canary pixels after every row that no
// kernel may touch.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/pixel_kernels.h"

namespace {

constexpr std::uint16_t kCanary = 0xA5C3;
constexpr std::uint8_t kAlphaCanary = 0x5A;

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

// Alphas come in runs so that all-zero and all-opaque groups are common.
std::uint8_t RandomAlpha(std::mt19937& rng) {
  switch (rng() % 4) {
    case 0:
      return 0;
    case 1:
      return 128;
    default:
      return static_cast<std::uint8_t>(rng() % 129);
  }
}

Inputs MakeInputs(std::mt19937& rng, int width, int height) {
  Inputs in;
  in.width = width;
  in.height = height;
  in.dstPitch = width + 1 + 2 * static_cast<int>(rng() % 3);
  in.srcPitch = width + 1 + 2 * static_cast<int>(rng() % 3);
  in.alphaPitch = width + 1 + 2 * static_cast<int>(rng() % 3);
  in.dst.assign(static_cast<std::size_t>(in.dstPitch) * height + 8, kCanary);
  in.src.assign(static_cast<std::size_t>(in.srcPitch) * height + 8, kCanary);
  in.alpha.assign(static_cast<std::size_t>(in.alphaPitch) * height + 8, kAlphaCanary);
  std::uint8_t runAlpha = RandomAlpha(rng);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      in.dst[static_cast<std::size_t>(y) * in.dstPitch + x] = static_cast<std::uint16_t>(rng());
      in.src[static_cast<std::size_t>(y) * in.srcPitch + x] = static_cast<std::uint16_t>(rng());
      if (rng() % 3 == 0) {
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
  in.key = width > 0 ? in.src[rng() % static_cast<unsigned>(width)] : 0;
  return in;
}

// Runs one kernel, the fast one or the reference, on the inputs.
using Runner = std::function<void(Inputs&, bool fast)>;

struct Kernel {
  std::string name;
  Runner run;
  bool isRow;  // one run of width pixels in the first row
};

template <bool Is565>
std::vector<Kernel> KernelsOf() {
  const std::string format = Is565 ? "565" : "555";
  std::vector<Kernel> k;
  k.push_back({"alpha" + format,
               [](Inputs& i, bool fast) {
                 (fast ? ::BlitAlphaMask<Is565>
                       : pixel_ref::BlitAlphaMask<Is565>)(i.dst.data(), i.dstPitch, i.src.data(),
                                                          i.srcPitch, i.alpha.data(), i.alphaPitch,
                                                          i.width, i.height);
               },
               false});
  k.push_back({"alphaCopyOpaque" + format,
               [](Inputs& i, bool fast) {
                 (fast ? ::BlitAlphaMaskCopyOpaque<Is565>
                       : pixel_ref::BlitAlphaMaskCopyOpaque<Is565>)(i.dst.data(), i.dstPitch,
                                                                    i.src.data(), i.srcPitch,
                                                                    i.alpha.data(), i.alphaPitch,
                                                                    i.width, i.height);
               },
               false});
  k.push_back({"alphaLit" + format,
               [](Inputs& i, bool fast) {
                 (fast ? ::BlitAlphaMaskLit<Is565>
                       : pixel_ref::BlitAlphaMaskLit<Is565>)(i.dst.data(), i.dstPitch, i.src.data(),
                                                             i.srcPitch, i.alpha.data(),
                                                             i.alphaPitch, i.width, i.height, i.r,
                                                             i.g, i.b);
               },
               false});
  k.push_back({"alphaTint" + format,
               [](Inputs& i, bool fast) {
                 (fast ? ::BlitAlphaMaskTint<Is565>
                       : pixel_ref::BlitAlphaMaskTint<Is565>)(i.dst.data(), i.dstPitch,
                                                              i.src.data(), i.srcPitch,
                                                              i.alpha.data(), i.alphaPitch, i.width,
                                                              i.height, i.r, i.g, i.b);
               },
               false});
  k.push_back(
      {"alphaTintAdd" + format,
       [](Inputs& i, bool fast) {
         (fast ? ::BlitAlphaMaskTintAdd<Is565>
               : pixel_ref::BlitAlphaMaskTintAdd<Is565>)(i.dst.data(), i.dstPitch, i.src.data(),
                                                         i.srcPitch, i.alpha.data(), i.alphaPitch,
                                                         i.width, i.height, i.r, i.g, i.b, i.k);
       },
       false});
  k.push_back({"alphaFade" + format,
               [](Inputs& i, bool fast) {
                 (fast ? ::BlitAlphaMaskFade<Is565>
                       : pixel_ref::BlitAlphaMaskFade<Is565>)(i.dst.data(), i.dstPitch,
                                                              i.src.data(), i.srcPitch,
                                                              i.alpha.data(), i.alphaPitch, i.width,
                                                              i.height, i.fade);
               },
               false});
  k.push_back({"keyedLit" + format,
               [](Inputs& i, bool fast) {
                 (fast ? ::BlitKeyedLit<Is565>
                       : pixel_ref::BlitKeyedLit<Is565>)(i.dst.data(), i.dstPitch, i.src.data(),
                                                         i.srcPitch, i.r, i.g, i.b, i.width,
                                                         i.height, i.key);
               },
               false});
  k.push_back({"tintRect" + format,
               [](Inputs& i, bool fast) {
                 (fast ? ::TintRect<Is565>
                       : pixel_ref::TintRect<Is565>)(i.dst.data(), i.dstPitch, i.src.data(),
                                                     i.srcPitch, i.r, i.g, i.b, i.width, i.height);
               },
               false});
  k.push_back({"tintRow" + format,
               [](Inputs& i, bool fast) {
                 (fast ? ::TintRow<Is565> : pixel_ref::TintRow<Is565>)(i.dst.data(), i.r, i.g, i.b,
                                                                       i.width);
               },
               true});
  k.push_back({"tintRowCopy" + format,
               [](Inputs& i, bool fast) {
                 (fast ? ::TintRowCopy<Is565> : pixel_ref::TintRowCopy<Is565>)(i.dst.data(),
                                                                               i.src.data(), i.r,
                                                                               i.g, i.b, i.width);
               },
               true});
  k.push_back({"blendRowConst" + format,
               [](Inputs& i, bool fast) {
                 (fast ? ::BlendRowConstAlpha<Is565>
                       : pixel_ref::BlendRowConstAlpha<Is565>)(i.dst.data(), i.src.data(), i.k,
                                                               i.width);
               },
               true});
  return k;
}

std::vector<Kernel> AllKernels() {
  std::vector<Kernel> all = KernelsOf<true>();
  for (Kernel& k : KernelsOf<false>()) {
    all.push_back(std::move(k));
  }
  return all;
}

TEST(KernelFast, MatchesTheReferenceBitForBitAndLeavesCanaries) {
  std::mt19937 rng(20240611);
  for (const Kernel& kernel : AllKernels()) {
    for (int width = 0; width <= 19; ++width) {
      for (int trial = 0; trial < 12; ++trial) {
        const int height = kernel.isRow ? 1 : 1 + trial % 3;
        const Inputs original = MakeInputs(rng, width, height);
        Inputs reference = original;
        Inputs fast = original;
        kernel.run(reference, false);
        kernel.run(fast, true);
        ASSERT_EQ(fast.dst, reference.dst)
            << kernel.name << " width " << width << " trial " << trial;
        ASSERT_EQ(fast.src, original.src) << kernel.name;
        ASSERT_EQ(fast.alpha, original.alpha) << kernel.name;
        for (int y = 0; y < height; ++y) {
          for (int x = width; x < fast.dstPitch; ++x) {
            ASSERT_EQ(fast.dst[static_cast<std::size_t>(y) * fast.dstPitch + x], kCanary)
                << kernel.name << " row " << y << " column " << x;
          }
        }
        for (std::size_t i = fast.dst.size() - 8; i < fast.dst.size(); ++i) {
          ASSERT_EQ(fast.dst[i], kCanary) << kernel.name;
        }
      }
    }
  }
}

TEST(KernelFast, FullFrameMatchesTheReference) {
  std::mt19937 rng(7);
  for (const Kernel& kernel : AllKernels()) {
    const Inputs original = MakeInputs(rng, 800, kernel.isRow ? 1 : 600);
    Inputs reference = original;
    Inputs fast = original;
    kernel.run(reference, false);
    kernel.run(fast, true);
    ASSERT_EQ(fast.dst, reference.dst) << kernel.name;
  }
}

}  // namespace
