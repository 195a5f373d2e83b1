// The pixel operations beside the kernel table: halving, copies and fills, the
// floating-point 555 blend and the byte-plane smoothing.
#include "engine/pixel_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/byte_plane_blur.h"
#include "engine/pixel_funcs.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::uint16_t kCanary = 0xA5C3;

class PixelHelpersTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { InitPixelFunctions(GetParam()); }
  void TearDown() override { ResetPixelFuncs(); }
  bool Is565() const { return GetParam(); }
  // Each channel of p halved, at the format's positions.
  std::uint16_t ChannelsHalved(std::uint16_t p) const {
    const int redShift = Is565() ? 11 : 10;
    const unsigned greenMask = Is565() ? 0x3F : 0x1F;
    const unsigned r = ((p >> redShift) & 0x1F) >> 1;
    const unsigned g = ((p >> 5) & greenMask) >> 1;
    const unsigned b = (p & 0x1F) >> 1;
    return static_cast<std::uint16_t>(r << redShift | g << 5 | b);
  }
};

INSTANTIATE_TEST_SUITE_P(Formats, PixelHelpersTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "565" : "555";
                         });

TEST_P(PixelHelpersTest, HalveRowHalvesEveryChannelOfWholeGroupsOnly) {
  std::mt19937 rng(5);
  for (int n = 0; n <= 13; ++n) {
    std::vector<std::uint16_t> src(static_cast<std::size_t>(n) + 1, kCanary);
    for (int i = 0; i < n; ++i) {
      src[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(rng());
    }
    std::vector<std::uint16_t> dst(src.size(), kCanary);
    HalveRow(dst.data(), src.data(), n);
    for (int i = 0; i <= n; ++i) {
      const std::uint16_t expected = i < n / 4 * 4 ? ChannelsHalved(src[i]) : kCanary;
      ASSERT_EQ(dst[static_cast<std::size_t>(i)], expected) << "n " << n << " pixel " << i;
    }
  }
  // In place, white comes out as half white.
  std::vector<std::uint16_t> row(4, Is565() ? 0xFFFF : 0x7FFF);
  HalveRow(row.data(), row.data(), 4);
  EXPECT_EQ(row, std::vector<std::uint16_t>(4, Is565() ? 0x7BEF : 0x3DEF));
}

TEST_P(PixelHelpersTest, HalveRectWalksRowsByTheirPitches) {
  // Two rows of five pixels, source rows 7 apart, destination rows 6 apart.
  std::vector<std::uint16_t> src(14, 0x0842);
  std::vector<std::uint16_t> dst(12, kCanary);
  HalveRect(dst.data(), 6, src.data(), 7, 5, 2);
  const std::uint16_t half = ChannelsHalved(0x0842);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(dst[static_cast<std::size_t>(y * 6 + x)], x < 4 ? half : kCanary)
          << "row " << y << " column " << x;
    }
  }
}

TEST(PixelCopyTest, CopyQwordsCopiesExactlyNBytes) {
  for (int n = -1; n <= 19; ++n) {
    std::vector<std::uint8_t> src(24);
    for (std::size_t i = 0; i < src.size(); ++i) {
      src[i] = static_cast<std::uint8_t>(i + 1);
    }
    std::vector<std::uint8_t> dst(24, 0xEE);
    CopyQwords(dst.data(), src.data(), n);
    for (int i = 0; i < 24; ++i) {
      ASSERT_EQ(dst[static_cast<std::size_t>(i)], i < n ? src[static_cast<std::size_t>(i)] : 0xEE)
          << "n " << n << " byte " << i;
    }
  }
}

TEST(PixelCopyTest, FillWordsFillsNWordsAndRefusesNullOrEmpty) {
  std::vector<std::uint16_t> words(7, kCanary);
  FillWords(words.data() + 1, 0x1234, 5);
  EXPECT_EQ(words,
            (std::vector<std::uint16_t>{kCanary, 0x1234, 0x1234, 0x1234, 0x1234, 0x1234, kCanary}));
  FillWords(words.data(), 0, 0);
  FillWords(words.data(), 0, -3);
  EXPECT_EQ(words[0], kCanary);
  FillWords(nullptr, 0x1234, 5);
}

TEST(BlendRgb555Test, WeighsTheTwoPixelsAndHoldsChannelsAt255) {
  const struct {
    std::uint16_t p0, p1;
    std::int32_t weight;
    std::uint16_t expected;
  } cases[] = {
      {0x1234, 0x7FFF, 0, 0x1234},    // weight 0: the first pixel
      {0x1234, 0x5678, 255, 0x5678},  // weight 255: the second
      // equal pixels stay themselves at any weight
      {0x7FFF, 0x7FFF, 100, 0x7FFF},
      {0x2D6B, 0x2D6B, 77, 0x2D6B},
      // 248 x 128 / 255 = 124.5, truncated to 124, narrowed to 15
      {0x0000, 0x7FFF, 128, 0x3DEF},
      // red only: 248 x 64 / 255 = 62.2 -> 7
      {0x0000, 0x7C00, 64, 0x1C00},
      // a weight past 255 would reach 291; held at 255 it stays full
      {0x0000, 0x7FFF, 300, 0x7FFF},
      {0x7FFF, 0x0000, -40, 0x7FFF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BlendRgb555(c.p0, c.p1, c.weight), c.expected)
        << std::hex << c.p0 << " " << c.p1 << " weight " << std::dec << c.weight;
  }
}

TEST(Blur3x3BytesTest, SmoothsInPlaceWithTheAboveAndLeftAlreadySmoothed) {
  // 6 x 5 plane, one spike of 160 at (2, 2): rows 1-2 and columns 1-3 change.
  std::vector<std::uint8_t> plane(30, 0);
  plane[2 * 6 + 2] = 160;
  Blur3x3Bytes(plane.data(), 6, 5);
  // (2, 2) = (8 x 160 + 10 + 10 + 10 + 11) >> 4 with row 1 and (1, 2) already
  // smoothed; (3, 2) = (10 + 10 + 82) >> 4 takes the new 82 on its left.
  const std::vector<std::uint8_t> expected = {
      0, 0,  0,  0,  0, 0,  //
      0, 10, 10, 10, 0, 0,  //
      0, 11, 82, 6,  0, 0,  //
      0, 0,  0,  0,  0, 0,  //
      0, 0,  0,  0,  0, 0,
  };
  EXPECT_EQ(plane, expected);
}

TEST(Blur3x3BytesTest, KeepsFlatPlanesAndPlanesTooSmallToHaveAnInside) {
  std::vector<std::uint8_t> flat(8 * 8, 77);
  Blur3x3Bytes(flat.data(), 8, 8);
  EXPECT_EQ(flat, std::vector<std::uint8_t>(64, 77));
  std::vector<std::uint8_t> small = {0, 0, 0, 0, 200, 0, 0, 0, 0};
  const std::vector<std::uint8_t> before = small;
  Blur3x3Bytes(small.data(), 3, 3);
  EXPECT_EQ(small, before);
  Blur3x3Bytes(nullptr, 0, 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
