// The wide masked colour-span blend against the portable one on random
// inputs: every count from 0 to 40, runs starting off the vector alignment,
// and canary pixels around every run that it may not touch.
#include "engine/color_span_fast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/pixel_funcs.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::uint16_t kCanary = 0xA5C3;
constexpr int kMargin = 8;

class ColorSpanFastTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { InitPixelFunctions(GetParam()); }
  void TearDown() override { ResetPixelFuncs(); }
};

INSTANTIATE_TEST_SUITE_P(Formats, ColorSpanFastTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "565" : "555";
                         });

// Weights come in runs, so that steps of all-zero and all-full weights occur.
std::vector<std::uint8_t> RandomWeights(std::mt19937& rng, int n) {
  std::vector<std::uint8_t> weights(static_cast<std::size_t>(n) + kMargin, 0x5A);
  std::uint8_t run = 0;
  for (int i = 0; i < n; ++i) {
    if (rng() % 4 == 0) {
      const unsigned kind = rng() % 3;
      run = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(rng());
    }
    weights[static_cast<std::size_t>(i)] = run;
  }
  return weights;
}

TEST_P(ColorSpanFastTest, MatchesThePortableBlendBitForBitAndLeavesCanaries) {
  std::mt19937 rng(20240612);
  for (int n = 0; n <= 40; ++n) {
    for (int trial = 0; trial < 12; ++trial) {
      const int start = kMargin - trial % 3;  // 8, 7 or 6 pixels in
      std::vector<std::uint16_t> original(static_cast<std::size_t>(n) + 2 * kMargin, kCanary);
      for (int i = 0; i < n; ++i) {
        original[static_cast<std::size_t>(start + i)] = static_cast<std::uint16_t>(rng());
      }
      const std::vector<std::uint8_t> weights = RandomWeights(rng, n);
      const auto colour = static_cast<std::uint16_t>(rng());
      std::vector<std::uint16_t> portable = original;
      std::vector<std::uint16_t> fast = original;
      BlendColorSpanMasked(portable.data() + start, colour, weights.data(), n);
      BlendColorSpanMaskedMmx(fast.data() + start, colour, weights.data(), n);
      ASSERT_EQ(fast, portable) << "n " << n << " trial " << trial;
      for (std::size_t i = 0; i < fast.size(); ++i) {
        const bool inRun =
            i >= static_cast<std::size_t>(start) && i < static_cast<std::size_t>(start + n);
        if (!inRun) {
          ASSERT_EQ(fast[i], kCanary) << "n " << n << " pixel " << i;
        }
      }
    }
  }
}

TEST_P(ColorSpanFastTest, AFullRowMatchesThePortableBlend) {
  std::mt19937 rng(11);
  std::vector<std::uint16_t> original(800);
  for (std::uint16_t& p : original) {
    p = static_cast<std::uint16_t>(rng());
  }
  const std::vector<std::uint8_t> weights = RandomWeights(rng, 800);
  std::vector<std::uint16_t> portable = original;
  std::vector<std::uint16_t> fast = original;
  BlendColorSpanMasked(portable.data(), 0x7BCD, weights.data(), 800);
  BlendColorSpanMaskedMmx(fast.data(), 0x7BCD, weights.data(), 800);
  EXPECT_EQ(fast, portable);
}

TEST_P(ColorSpanFastTest, WeightZeroKeepsThePixelAndFullWeightMissesTheTopByOne) {
  // Nine pixels, so that both the wide step and the rest are looked at.
  const bool is565 = GetParam();
  const std::uint16_t white = is565 ? 0xFFFF : 0x7FFF;
  std::vector<std::uint16_t> span(9, 0xFFFF);
  std::vector<std::uint8_t> weights(9, 255);
  weights[3] = 0;
  weights[8] = 0;
  BlendColorSpanMaskedMmx(span.data(), white, weights.data(), 9);
  // Full weight over white: 31 x 255 >> 8 = 30 and 63 x 255 >> 8 = 62.
  const std::uint16_t nearlyWhite = is565 ? 0xF7DE : 0x7BDE;
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(span[static_cast<std::size_t>(i)], i == 3 || i == 8 ? 0xFFFF : nearlyWhite) << i;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
