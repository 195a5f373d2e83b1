/*
 * Tests the global pixel-function table and the plain pixel routines around it. The table starts
 * empty, and `InitPixelFunctions` fills it for 565 or 555 with masks, a pack function and kernels.
 * On AVX2 builds the kernels are picked by what the processor supports. Other tests cover RGB
 * packing, MMX detection, converting between formats with byte row pitches, and the fixed-size
 * screen copy.
 */
#include "engine/pixel_funcs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/pixel_convert.h"
#include "engine/pixel_kernels_avx2.h"
#include "platform/cpu.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class PixelFuncsTest : public testing::Test {
 protected:
  void TearDown() override { ResetPixelFuncs(); }
};

TEST_F(PixelFuncsTest, TableIsEmptyUntilFilledForAFormat) {
  EXPECT_EQ(g_PixelFuncs.alpha, nullptr);
  InitPixelFunctions(true);
  // Each mask is repeated in all four lanes of a PixelMask.
  EXPECT_EQ(g_PixelFuncs.redMask, (PixelMask{0xF800, 0xF800, 0xF800, 0xF800}));
  EXPECT_EQ(g_PixelFuncs.greenMask[3], 0x07E0);
  // Each 565 channel field with its top bit cleared (0x7BEF); halving white gives this same value.
  EXPECT_EQ(g_PixelFuncs.halfMask[0], 0x7BEF);
  EXPECT_EQ(g_PixelFuncs.byteMask[0], 0x00FF);
  // The kernels follow the processor: AVX2 where it has it, else SSE2.
#if QUORVEL_AVX2_KERNELS
  const bool avx2 = plat::CpuHasAvx2();
  EXPECT_EQ(g_PixelFuncs.alpha, avx2 ? pixel_avx2::BlitAlphaMask565 : BlitAlphaMask565);
  EXPECT_EQ(g_PixelFuncs.tintRect, avx2 ? pixel_avx2::TintRect565 : TintRect565);
#endif
  EXPECT_EQ(g_PixelFuncs.makePixel, PackRgb565);
  InitPixelFunctions(false);
  EXPECT_EQ(g_PixelFuncs.redMask[0], 0x7C00);
  EXPECT_EQ(g_PixelFuncs.greenMask[0], 0x03E0);
  EXPECT_EQ(g_PixelFuncs.halfMask[0], 0x3DEF);
  EXPECT_EQ(g_PixelFuncs.blueMask[0], 0x001F);
#if QUORVEL_AVX2_KERNELS
  EXPECT_EQ(g_PixelFuncs.keyedLit, avx2 ? pixel_avx2::BlitKeyedLit555 : BlitKeyedLit555);
  EXPECT_EQ(g_PixelFuncs.blendRowConst,
            avx2 ? pixel_avx2::BlendRowConstAlpha555 : BlendRowConstAlpha555);
#endif
  EXPECT_EQ(g_PixelFuncs.makePixel, PackRgb555);
}

TEST_F(PixelFuncsTest, PackRgb) {
  EXPECT_EQ(PackRgb565(255, 255, 255), 0xFFFF);
  // Red 8 >> 3 = 1 at bit 11 gives 0x0800, green 4 >> 2 = 1 at bit 5 gives 0x0020, and blue 8 >> 3
  // = 1 gives 0x0001, so the sum is 0x0821.
  EXPECT_EQ(PackRgb565(8, 4, 8), 0x0821);
  EXPECT_EQ(PackRgb555(255, 255, 255), 0x7FFF);
  // Green 4 >> 3 = 0, so only red at bit 10 (0x0400) and blue (0x0001) remain.
  EXPECT_EQ(PackRgb555(8, 4, 8), 0x0401);
}

TEST_F(PixelFuncsTest, DetectMmxFollowsTheProcessor) {
  DetectMmx();
  EXPECT_EQ(g_HasMmx, plat::CpuHasMmx() ? 1 : 0);
}

TEST_F(PixelFuncsTest, ConversionsBetweenFormats) {
  // There and back loses the lowest green bit.
  std::vector<std::uint16_t> row(4, 0xFFFF);
  // Pitches are in bytes, so 8 means 4 pixels, and the row converts in place.
  ConvertRect565To555(row.data(), 8, row.data(), 8, 4, 1);
  EXPECT_EQ(row[0], 0x7FFF);
  // 0x7FFF has green 31, which becomes 62 in six bits, so the result is 0xFFDF.
  ConvertRect555To565(row.data(), 8, row.data(), 8, 4, 1);
  EXPECT_EQ(row, std::vector<std::uint16_t>(4, 0xFFDF));
  // 555 to 565 leaves the last width mod 4 pixels; 565 to 555 converts all.
  std::vector<std::uint16_t> seven(7, 0x7FFF);
  // Width 7 converts one group of four; the other 7 mod 4 = 3 pixels stay 555.
  ConvertRect555To565(seven.data(), 14, seven.data(), 14, 7, 1);
  EXPECT_EQ(seven,
            (std::vector<std::uint16_t>{0xFFDF, 0xFFDF, 0xFFDF, 0xFFDF, 0x7FFF, 0x7FFF, 0x7FFF}));
  std::vector<std::uint16_t> narrow(3, 0x7FFF);
  ConvertRect555To565(narrow.data(), 6, narrow.data(), 6, 3, 1);
  EXPECT_EQ(narrow, std::vector<std::uint16_t>(3, 0x7FFF));
  std::vector<std::uint16_t> odd(3, 0xFFFF);
  ConvertRect565To555(odd.data(), 6, odd.data(), 6, 3, 1);
  EXPECT_EQ(odd, std::vector<std::uint16_t>(3, 0x7FFF));
}

TEST_F(PixelFuncsTest, ConversionsHonourByteRowPitches) {
  // Two rows of two pixels, 6 bytes apart, the spare pixel between untouched.
  std::vector<std::uint16_t> src = {0xFFFF, 0x0821, 0xBEEF, 0x07E0, 0xF800};
  std::vector<std::uint16_t> dst(5, 0x1111);
  // A 6-byte pitch is 3 pixels, so row 1 starts at index 3 and index 2 (0xBEEF) is skipped.
  ConvertRect565To555(dst.data(), 6, src.data(), 6, 2, 2);
  EXPECT_EQ(dst, (std::vector<std::uint16_t>{0x7FFF, 0x0401, 0x1111, 0x03E0, 0x7C00}));
}

TEST_F(PixelFuncsTest, CopyScreenCopies800x600WithOwnPitches) {
  std::vector<std::uint16_t> src(810 * 600);
  for (std::size_t i = 0; i < src.size(); ++i) {
    src[i] = static_cast<std::uint16_t>(i * 7);
  }
  // The pitches differ (810 and 801 pixels). Column 800 must keep 0xABCD, showing that only 800
  // pixels are written per row.
  std::vector<std::uint16_t> dst(801 * 600, 0xABCD);
  CopyScreen800x600(dst.data(), 801 * 2, src.data(), 810 * 2);
  for (int y : {0, 1, 599}) {
    for (int x : {0, 799}) {
      EXPECT_EQ(dst[y * 801 + x], src[y * 810 + x]);
    }
    EXPECT_EQ(dst[y * 801 + 800], 0xABCD);
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
