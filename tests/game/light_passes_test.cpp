/*
 * Checks the lighting passes, which scale 16-bit pixels by red, green and blue factors, and the
 * light table that supplies those factors by level. Each test builds surfaces on a fresh headless
 * display with 5-6-5 packing installed, runs one pass, and compares the pixels with values traced
 * by hand. A factor of 128 leaves a channel as it is and 64 halves it, so white lit by 64 becomes
 * 15, 31, 15.
 */
#include "game/world/light_passes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/pixel_funcs.h"
#include "engine/surface.h"
#include "game/world/field.h"
#include "platform/headless/headless_display.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kHalf = 0x7BEF;  // white lit by 64

class LightPassesTest : public testing::Test {
 protected:
  // The display is reset before a new device is made, so no state from an earlier test reaches
  // this one; TearDown undoes the pixel-function choice.
  void SetUp() override {
    plat::headless::ResetHeadlessDisplay();
    device_ = plat::headless::CreateHeadlessDisplay();
    InitPixelFunctions(true);
  }
  void TearDown() override { ResetPixelFuncs(); }

  Surface Filled(int width, int height, std::uint16_t colour) {
    Surface s;
    Surface_Construct(s, device_.get());
    EXPECT_TRUE(Surface_Create(s, width, height, SURFACE_CAPS_ANY));
    Surface_Fill(s, colour);
    return s;
  }

  // Copies width times height values from the start of the pixel memory, so it reads the surface
  // as rows packed without padding.
  static std::vector<std::uint16_t> Pixels(const Surface& s) {
    return std::vector<std::uint16_t>(s.surface->Pixels(),
                                      s.surface->Pixels() + s.width * s.height);
  }

  std::unique_ptr<plat::DisplayDevice> device_;
};

TEST_F(LightPassesTest, EachSurfaceIsLitOverItsOwnSize) {
  // A surface smaller than the screen is lit whole and nothing beyond it.
  Surface small = Filled(10, 3, kWhite);
  TintSurface(small, 64, 64, 64);
  // 30 pixels as one run: groups cover 28, the last 2 stay.
  std::vector<std::uint16_t> expected(30, kHalf);
  // Seven groups of four cover pixels 0 to 27, which leaves the two tail pixels white.
  expected[28] = kWhite;
  expected[29] = kWhite;
  EXPECT_EQ(Pixels(small), expected);
}

TEST_F(LightPassesTest, ModulateCopiesTheCommonPartLit) {
  Surface src = Filled(8, 4, kWhite);
  Surface same = Filled(8, 2, 0);
  ModulateSurfaces(same, src, 64, 64, 64);
  EXPECT_EQ(Pixels(same), std::vector<std::uint16_t>(16, kHalf));
  // Different widths: row by row over the narrower one, each row by the
  // kernel's groups of four.
  Surface narrow = Filled(6, 5, 0);
  // The common part is 6 columns by 4 rows, and 6 wide holds one group of four, so columns 4 and 5
  // keep their 0, as does row 4.
  ModulateSurfaces(narrow, src, 64, 64, 64);
  const std::vector<std::uint16_t> pixels = Pixels(narrow);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(pixels[y * 6 + x], y < 4 && x < 4 ? kHalf : 0) << x << "," << y;
    }
  }
}

TEST_F(LightPassesTest, StoredLitCopiesUseTheLightTable) {
  Surface back = Filled(800, 600, kWhite);
  Surface scene = Filled(800, 600, 0);
  StoreLitBackBuffer(back, scene, 64, 64, 64);
  EXPECT_EQ(scene.surface->Pixels()[800 * 600 - 1], kHalf);
  EXPECT_EQ(back.surface->Pixels()[0], kWhite);

  const LightRow& night = g_LightTable[72];
  EXPECT_EQ(night.r, 24);
  EXPECT_EQ(night.g, 53);
  EXPECT_EQ(night.b, 98);
  StoreLitBackBufferByLevel(back, scene, 72);
  // (31 x 24) >> 7 = 5, (63 x 53) >> 7 = 26, (31 x 98) >> 7 = 23.
  const std::uint16_t lit = 5 << 11 | 26 << 5 | 23;
  EXPECT_EQ(scene.surface->Pixels()[12345], lit);
  TintBackBufferByLevel(back, 72);
  EXPECT_EQ(back.surface->Pixels()[0], lit);
  // Rows outside the table change nothing.
  TintBackBufferByLevel(back, LIGHT_TABLE_ROWS);
  StoreLitBackBufferByLevel(back, scene, -1);
  EXPECT_EQ(back.surface->Pixels()[0], lit);
}

TEST_F(LightPassesTest, LockFailuresLeaveSurfacesAsTheyWere) {
  Surface src = Filled(4, 1, kWhite);
  Surface dst = Filled(4, 1, 0);
  // The source can no longer be locked, so the modulate does nothing and dst stays black.
  src.surface->MarkLost(false);
  ModulateSurfaces(dst, src, 64, 64, 64);
  EXPECT_EQ(Pixels(dst), std::vector<std::uint16_t>(4, 0));
  Surface empty;
  Surface_Construct(empty, device_.get());
  TintSurface(empty, 0, 0, 0);
  ModulateSurfaces(empty, dst, 0, 0, 0);
}

TEST(LightTable, RowsAsTyped) {
  // Row 0 holds 128 on every channel, the factor that leaves a pixel unchanged under the >> 7
  // scaling.
  EXPECT_EQ(g_LightTable[0].r, 128);
  EXPECT_EQ(g_LightTable[0].g, 128);
  EXPECT_EQ(g_LightTable[0].b, 128);
  EXPECT_EQ(g_LightTable[50].r, 127);
  EXPECT_EQ(g_LightTable[50].b, 35);
  EXPECT_EQ(g_LightTable[99].g, 127);
  EXPECT_EQ(g_LightTable[104].b, 126);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
