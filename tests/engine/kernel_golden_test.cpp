// Hand-derived results of every kernel in both formats, through the table as
// the game calls them, and the walk rules that the formulas alone do not show.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/pixel_funcs.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class KernelGolden : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { InitPixelFunctions(GetParam()); }
  void TearDown() override { ResetPixelFuncs(); }
  bool Is565() const { return GetParam(); }
  // A pixel of the format from channel values.
  std::uint16_t Pixel(int r, int g, int b) const {
    return static_cast<std::uint16_t>(r << (Is565() ? 11 : 10) | g << 5 | b);
  }
  int GreenMax() const { return Is565() ? 63 : 31; }
};

INSTANTIATE_TEST_SUITE_P(Formats, KernelGolden, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "565" : "555";
                         });

// One pixel blended through an alpha kernel; `run` calls the kernel.
template <typename Run>
std::uint16_t OnePixel(std::uint16_t s, std::uint16_t d, std::uint8_t a, const Run& run) {
  run(&d, &s, &a);
  return d;
}

// The alpha family with neutral extras (light and tint 128, k 0, fade 0),
// over rows of `w` pixels.
using NeutralRun = void (*)(std::uint16_t*, const std::uint16_t*, const std::uint8_t*, int);
const NeutralRun kNeutralAlphaKernels[] = {
    [](std::uint16_t* d, const std::uint16_t* s, const std::uint8_t* a, int w) {
      g_PixelFuncs.alpha(d, w, s, w, a, w, w, 1);
    },
    [](std::uint16_t* d, const std::uint16_t* s, const std::uint8_t* a, int w) {
      g_PixelFuncs.alphaCopyOpaque(d, w, s, w, a, w, w, 1);
    },
    [](std::uint16_t* d, const std::uint16_t* s, const std::uint8_t* a, int w) {
      g_PixelFuncs.alphaLit(d, w, s, w, a, w, w, 1, 128, 128, 128);
    },
    [](std::uint16_t* d, const std::uint16_t* s, const std::uint8_t* a, int w) {
      g_PixelFuncs.alphaTint(d, w, s, w, a, w, w, 1, 128, 128, 128);
    },
    [](std::uint16_t* d, const std::uint16_t* s, const std::uint8_t* a, int w) {
      g_PixelFuncs.alphaTintAdd(d, w, s, w, a, w, w, 1, 128, 128, 128, 0);
    },
    [](std::uint16_t* d, const std::uint16_t* s, const std::uint8_t* a, int w) {
      g_PixelFuncs.alphaFade(d, w, s, w, a, w, w, 1, 0);
    },
};

TEST_P(KernelGolden, AlphaFamilyFormulas) {
  const PixelFuncs& t = g_PixelFuncs;
  const std::uint16_t red = Pixel(31, 0, 0);
  const std::uint16_t blue = Pixel(0, 0, 31);
  // alpha 64: (31 x 64) >> 7 = 15 on both sides.
  EXPECT_EQ(
      OnePixel(red, blue, 64, [&](auto* d, auto* s, auto* a) { t.alpha(d, 1, s, 1, a, 1, 1, 1); }),
      Pixel(15, 0, 15));
  EXPECT_EQ(OnePixel(red, blue, 64,
                     [&](auto* d, auto* s, auto* a) { t.alphaCopyOpaque(d, 1, s, 1, a, 1, 1, 1); }),
            Pixel(15, 0, 15));
  // Lit by (64, 128, 0) and opaque: red halves, green stays, blue goes.
  const std::uint16_t white = Pixel(31, GreenMax(), 31);
  EXPECT_EQ(
      OnePixel(white, 0, 128,
               [&](auto* d, auto* s, auto* a) { t.alphaLit(d, 1, s, 1, a, 1, 1, 1, 64, 128, 0); }),
      Pixel(15, GreenMax(), 0));
  // Tint 0 pulls a black edge pixel to white, blended at half weight; an
  // opaque pixel keeps its colour.
  const auto tint0 = [&](auto* d, auto* s, auto* a) {
    t.alphaTint(d, 1, s, 1, a, 1, 1, 1, 0, 0, 0);
  };
  EXPECT_EQ(OnePixel(0, 0, 64, tint0), Pixel(15, GreenMax() / 2, 15));
  EXPECT_EQ(OnePixel(Pixel(3, 4, 5), 0, 128, tint0), Pixel(3, 4, 5));
  // Fade 16 turns alpha 112 into 96: (31 x 96) >> 7 = 23.
  EXPECT_EQ(OnePixel(red, 0, 112,
                     [&](auto* d, auto* s, auto* a) { t.alphaFade(d, 1, s, 1, a, 1, 1, 1, 16); }),
            Pixel(23, 0, 0));
  // s = d = 1 at alpha 64: (64 + 64) >> 7 = 1, where shifting each product
  // before the sum would give 0; in groups, pairs and single pixels.
  const std::vector<std::uint16_t> ones(7, Pixel(1, 1, 1));
  const std::vector<std::uint8_t> half(7, 64);
  for (NeutralRun run : kNeutralAlphaKernels) {
    std::vector<std::uint16_t> d = ones;
    run(d.data(), ones.data(), half.data(), 7);
    EXPECT_EQ(d, ones);
  }
}

TEST_P(KernelGolden, AlphaTintAddClampsEachChannel) {
  // k 128, alpha 128, tint 128: the clamped sum of source and destination.
  const std::uint16_t s = Pixel(20, 40 >> (Is565() ? 0 : 1), 10);
  const std::uint16_t d = Pixel(20, 40 >> (Is565() ? 0 : 1), 5);
  const std::uint16_t out = OnePixel(s, d, 128, [](auto* dp, auto* sp, auto* a) {
    g_PixelFuncs.alphaTintAdd(dp, 1, sp, 1, a, 1, 1, 1, 128, 128, 128, 128);
  });
  EXPECT_EQ(out, Pixel(31, GreenMax(), 15));
  if (Is565()) {
    EXPECT_EQ(s, 0xA50A);
    EXPECT_EQ(d, 0xA505);
    EXPECT_EQ(out, 0xFFEF);
  }
  // k 128 over white stays white; k 0 with factors 128 is the plain blend.
  const std::uint16_t white = Pixel(31, GreenMax(), 31);
  EXPECT_EQ(OnePixel(Pixel(7, 9, 11), white, 77,
                     [](auto* dp, auto* sp, auto* a) {
                       g_PixelFuncs.alphaTintAdd(dp, 1, sp, 1, a, 1, 1, 1, 40, 50, 60, 128);
                     }),
            white);
  const std::uint16_t src = Pixel(7, 9, 11);
  const std::uint16_t dst = Pixel(30, 2, 19);
  EXPECT_EQ(OnePixel(src, dst, 77,
                     [](auto* dp, auto* sp, auto* a) {
                       g_PixelFuncs.alphaTintAdd(dp, 1, sp, 1, a, 1, 1, 1, 128, 128, 128, 0);
                     }),
            OnePixel(src, dst, 77, [](auto* dp, auto* sp, auto* a) {
              g_PixelFuncs.alpha(dp, 1, sp, 1, a, 1, 1, 1);
            }));
}

TEST_P(KernelGolden, NeutralAlphaPlanesGiveDestinationOrSource) {
  // Every kernel of the alpha family with neutral extras: alpha 0 keeps the
  // destination, alpha 128 gives the source, byte for byte, at every width.
  std::vector<std::uint16_t> src(7);
  for (std::size_t i = 0; i < src.size(); ++i) {
    src[i] = Pixel(static_cast<int>(i * 4), static_cast<int>(i * 3), static_cast<int>(31 - i));
  }
  const std::vector<std::uint16_t> dst0(7, Pixel(1, 2, 3));
  for (NeutralRun run : kNeutralAlphaKernels) {
    for (int width = 1; width <= 7; ++width) {
      std::vector<std::uint16_t> d = dst0;
      const std::vector<std::uint8_t> clear(7, 0);
      run(d.data(), src.data(), clear.data(), width);
      EXPECT_EQ(d, dst0) << "width " << width;
      const std::vector<std::uint8_t> opaque(7, 128);
      run(d.data(), src.data(), opaque.data(), width);
      for (int x = 0; x < 7; ++x) {
        EXPECT_EQ(d[x], x < width ? src[x] : dst0[x]) << "width " << width << " x " << x;
      }
    }
  }
}

TEST_P(KernelGolden, ZeroAlphaGroupsAreSkippedAndPartialGroupsBlended) {
  // Alphas 0, 0, 0, 1: the group is blended and its first three pixels come
  // out as they were; the last one moves a little.
  const std::uint16_t white = Pixel(31, GreenMax(), 31);
  std::vector<std::uint16_t> d(4, Pixel(0, 0, 0));
  d[0] = Pixel(9, 9, 9);
  const std::vector<std::uint16_t> s(4, white);
  const std::uint8_t alpha[4] = {0, 0, 0, 64};
  g_PixelFuncs.alpha(d.data(), 4, s.data(), 4, alpha, 4, 4, 1);
  EXPECT_EQ(d[0], Pixel(9, 9, 9));
  EXPECT_EQ(d[1], 0);
  EXPECT_EQ(d[3], Pixel(15, GreenMax() / 2, 15));
}

TEST_P(KernelGolden, KeyedLitAndTintRect) {
  const std::uint16_t white = Pixel(31, GreenMax(), 31);
  const std::uint16_t key = Pixel(1, 1, 1);
  const std::uint16_t src[5] = {white, key, white, key, white};
  std::uint16_t dst[5] = {7, 7, 7, 7, 7};
  g_PixelFuncs.keyedLit(dst, 5, src, 5, 64, 64, 64, 5, 1, key);
  const std::uint16_t half = Pixel(15, GreenMax() / 2, 15);
  EXPECT_EQ(dst[0], half);
  EXPECT_EQ(dst[1], 7);
  EXPECT_EQ(dst[3], 7);
  EXPECT_EQ(dst[4], half);
  // Light 128 is a keyed copy; the key is never written, whatever the light.
  g_PixelFuncs.keyedLit(dst, 5, src, 5, 128, 128, 128, 5, 1, key);
  EXPECT_EQ(dst[0], white);
  EXPECT_EQ(dst[1], 7);
  // tintRect lights its last one to three pixels like the rest.
  for (int width = 1; width <= 3; ++width) {
    std::uint16_t out[3] = {0, 0, 0};
    g_PixelFuncs.tintRect(out, 3, src, 5, 64, 64, 64, width, 1);
    // src[1] is the key colour (1, 1, 1), lit to black.
    EXPECT_EQ(out[width - 1], width == 2 ? 0 : half) << width;
  }
}

TEST_P(KernelGolden, LitRowsLeaveTheirLastPixelsModFour) {
  const std::uint16_t white = Pixel(31, GreenMax(), 31);
  const std::uint16_t half = Pixel(15, GreenMax() / 2, 15);
  std::vector<std::uint16_t> row(6, white);
  g_PixelFuncs.tintRow(row.data(), 64, 64, 64, 6);
  EXPECT_EQ(row, (std::vector<std::uint16_t>{half, half, half, half, white, white}));
  std::vector<std::uint16_t> shortRow(3, white);
  g_PixelFuncs.tintRow(shortRow.data(), 0, 0, 0, 3);
  EXPECT_EQ(shortRow, std::vector<std::uint16_t>(3, white));
  std::vector<std::uint16_t> copy(7, 0);
  const std::vector<std::uint16_t> src(7, white);
  g_PixelFuncs.tintRowCopy(copy.data(), src.data(), 64, 64, 64, 7);
  EXPECT_EQ(copy, (std::vector<std::uint16_t>{half, half, half, half, 0, 0, 0}));
}

TEST_P(KernelGolden, BlendRowConstBlendsEveryPixel) {
  const std::uint16_t white = Pixel(31, GreenMax(), 31);
  std::vector<std::uint16_t> dst(5, 0);
  const std::vector<std::uint16_t> src(5, white);
  g_PixelFuncs.blendRowConst(dst.data(), src.data(), 64, 5);
  EXPECT_EQ(dst, std::vector<std::uint16_t>(5, Pixel(15, GreenMax() / 2, 15)));
}

TEST_P(KernelGolden, WeightedBlendsDivideBy256) {
  const std::uint16_t white = Pixel(31, GreenMax(), 31);
  const std::uint16_t nearWhite = Pixel(30, GreenMax() - 1, 30);
  EXPECT_EQ(g_PixelFuncs.blendPixel(white, 0, 0), nearWhite);
  EXPECT_EQ(g_PixelFuncs.blendPixel(0, white, 255), nearWhite);
  const std::uint16_t kept = Pixel(5, 6, 7);
  std::uint16_t span[3] = {0x0000, kept, 0x0000};
  const std::uint8_t weights[3] = {255, 0, 128};
  g_PixelFuncs.blendColorSpan(span, white, weights, 3);
  EXPECT_EQ(span[0], nearWhite);
  EXPECT_EQ(span[1], kept);
  // (31 x 128) >> 8 = 15; (63 x 128) >> 8 = 31.
  EXPECT_EQ(span[2], Pixel(15, GreenMax() / 2, 15));
  if (Is565()) {
    EXPECT_EQ(span[0], 0xF7DE);
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
