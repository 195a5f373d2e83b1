/*
 * Tests the surface wrapper over a headless display device, which each SetUp resets and recreates
 * so that config changes do not carry into later tests. Pixels are 16-bit values. Numbered writes
 * a distinct value to each pixel through a lock, so a read-back shows which source pixel landed
 * where, and Blank gives a zeroed target. The cases cover clipped and keyed blits, creation
 * fallbacks, attaching a shared surface, lost-surface restore, BMP and TGA loading with the row
 * converters, and blending through the alpha plane.
 */
#include "engine/surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "datakit/bmp_tga_writer.h"
#include "engine/pixel_funcs.h"
#include "platform/display_device.h"
#include "platform/file.h"
#include "platform/headless/headless_display.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class SurfaceTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::headless::ResetHeadlessDisplay();
    device_ = plat::headless::CreateHeadlessDisplay();
  }
  void TearDown() override { plat::headless::ResetHeadlessDisplay(); }

  // A surface of the given size whose pixel (x, y) is y x 256 + x + 1.
  Surface Numbered(int width, int height) {
    Surface s;
    Surface_Construct(s, device_.get());
    EXPECT_TRUE(Surface_Create(s, width, height, SURFACE_CAPS_ANY));
    SurfaceLock lock;
    EXPECT_TRUE(Surface_Lock(s, lock));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The largest surface here is 100 x 50, so its last pixel (99, 49) holds 49 * 256 + 100 =
        // 12644, well within 16 bits.
        lock.pixels[y * width + x] = static_cast<std::uint16_t>(y * 256 + x + 1);
      }
    }
    Surface_Unlock(s);
    return s;
  }

  Surface Blank(int width, int height) {
    Surface s;
    Surface_Construct(s, device_.get());
    EXPECT_TRUE(Surface_Create(s, width, height, SURFACE_CAPS_ANY));
    Surface_Fill(s, 0);
    return s;
  }

  std::unique_ptr<plat::DisplayDevice> device_;
};

// Surface_GetPixel returns a wider value; the tests compare its low 16 bits.
std::uint16_t PixelAt(Surface& s, int x, int y) {
  return static_cast<std::uint16_t>(Surface_GetPixel(s, x, y));
}

// One clip case: a 100 x 50 source is drawn at (x, y) on an 800 x 600 target, and copied is the
// rectangle of source pixels that should survive clipping.
struct ClipCase {
  int x;
  int y;
  plat::PixelRect copied;  // the source part copied, or width 0 for nothing
};

TEST_F(SurfaceTest, BlitsClipToTheDestination) {
  // At (-10, -5) the blit clips 10 columns and 5 rows off the source's left and top, and at (750,
  // 580) it keeps 50 of 100 columns and 20 of 50 rows. At (800, 0) and (-100, 0) nothing overlaps,
  // while (-99, 0) keeps only column 99.
  const ClipCase cases[] = {
      {-10, -5, {10, 5, 100, 50}}, {750, 580, {0, 0, 50, 20}}, {800, 0, {0, 0, 0, 0}},
      {-100, 0, {0, 0, 0, 0}},     {-99, 0, {99, 0, 100, 50}},
  };
  Surface src = Numbered(100, 50);
  for (const ClipCase& c : cases) {
    Surface dst = Blank(800, 600);
    // BltRectTo rewrites rect to the part it copied, which the checks below read; BltTo, given no
    // rect, must land the same pixels.
    plat::PixelRect rect{0, 0, 100, 50};
    Surface_BltRectTo(src, dst, c.x, c.y, rect, 0);
    Surface whole = Blank(800, 600);
    Surface_BltTo(src, whole, c.x, c.y, 0);
    // When nothing is copied, sampled pixels in both edge columns must stay 0.
    if (c.copied.Width() == 0) {
      for (int y = 0; y < 600; y += 7) {
        EXPECT_EQ(PixelAt(dst, 0, y), 0);
        EXPECT_EQ(PixelAt(dst, 799, y), 0);
      }
      continue;
    }
    EXPECT_EQ(rect.left, c.copied.left) << c.x;
    EXPECT_EQ(rect.top, c.copied.top) << c.x;
    EXPECT_EQ(rect.right, c.copied.right) << c.x;
    EXPECT_EQ(rect.bottom, c.copied.bottom) << c.x;
    // The copied part's corners land at (max(x, 0), max(y, 0)) and beyond.
    const int left = std::max(c.x, 0);
    const int top = std::max(c.y, 0);
    const int right = left + c.copied.Width() - 1;
    const int bottom = top + c.copied.Height() - 1;
    for (Surface* out : {&dst, &whole}) {
      // Source pixel (left, top) holds top * 256 + left + 1, as Numbered writes it. For (-10, -5),
      // destination (0, 0) must hold 5 * 256 + 11 = 1291.
      EXPECT_EQ(PixelAt(*out, left, top), c.copied.top * 256 + c.copied.left + 1);
      EXPECT_EQ(PixelAt(*out, right, bottom), (c.copied.bottom - 1) * 256 + c.copied.right - 1 + 1);
      // The pixel just right of the copy must stay 0, showing that the blit stopped at the clipped
      // width; at the right edge there is no such pixel.
      if (right + 1 < 800) {
        EXPECT_EQ(PixelAt(*out, right + 1, top), 0);
      }
    }
  }
}

TEST_F(SurfaceTest, KeyedBlitsSkipTheSourceKey) {
  Surface src = Numbered(2, 1);
  // Key 1 is the value of source pixel (0, 0). A keyed blit skips that pixel and keeps the
  // destination's 0x7777, while an unkeyed blit writes it.
  Surface_SetColorKey(src, 1);
  Surface dst = Blank(2, 1);
  Surface_Fill(dst, 0x7777);
  Surface_BltTo(src, dst, 0, 0, BLT_KEY_SOURCE);
  EXPECT_EQ(PixelAt(dst, 0, 0), 0x7777);
  EXPECT_EQ(PixelAt(dst, 1, 0), 2);
  Surface_BltTo(src, dst, 0, 0, 0);
  EXPECT_EQ(PixelAt(dst, 0, 0), 1);
}

TEST_F(SurfaceTest, CreateFallsBackToVideoMemoryAndDropsTheAlphaPlane) {
  // With a 555 display and failing system-memory allocation, SURFACE_CAPS_ANY falls back to video
  // memory and reports is565 0. The device is recreated so that it picks up the config.
  plat::headless::DisplayConfig().use555 = true;
  plat::headless::DisplayConfig().failSystemMemory = true;
  device_ = plat::headless::CreateHeadlessDisplay();
  Surface s;
  Surface_Construct(s, device_.get());
  ASSERT_TRUE(Surface_Create(s, 30, 20, SURFACE_CAPS_ANY));
  EXPECT_EQ(s.surface->Memory(), plat::SurfaceMemory::Video);
  EXPECT_EQ(s.width, 30);
  EXPECT_EQ(s.height, 20);
  EXPECT_EQ(s.bitDepth, 16);
  EXPECT_EQ(s.is565, 0);
  // The alpha plane holds 600 bytes, one per pixel of 30 x 20, and the next Create clears it.
  s.alphaPlane.assign(600, 128);
  ASSERT_TRUE(Surface_Create(s, 8, 4, SURFACE_CAPS_VIDEO_MEMORY));
  EXPECT_TRUE(s.alphaPlane.empty());
  // A refused request leaves no surface and the previous size.
  EXPECT_FALSE(Surface_Create(s, 8, 8, SURFACE_CAPS_SYSTEM_MEMORY));
  EXPECT_EQ(s.surface, nullptr);
  EXPECT_EQ(s.width, 8);
  EXPECT_EQ(s.height, 4);
}

TEST_F(SurfaceTest, AttachTakesAReferenceAndEmptySurfacesDoNothing) {
  // Attach adds a holder of the shared surface, raising its use count to 2, and Release drops it
  // back to 1. Attach takes the size but leaves bitDepth at 0.
  plat::SurfaceRef shared = device_->CreateOffscreen(12, 6, plat::SurfaceMemory::System);
  Surface attached;
  Surface_Attach(attached, device_.get(), shared);
  EXPECT_EQ(attached.width, 12);
  EXPECT_EQ(attached.height, 6);
  EXPECT_EQ(attached.is565, 1);
  EXPECT_EQ(attached.bitDepth, 0);
  EXPECT_EQ(shared.use_count(), 2);
  Surface_Release(attached);
  EXPECT_EQ(shared.use_count(), 1);

  Surface empty;
  // With a null device nothing is attached, and every operation on the empty surface fails or does
  // nothing, leaving the destination at 0.
  Surface_Attach(empty, nullptr, shared);
  EXPECT_EQ(empty.surface, nullptr);
  SurfaceLock lock;
  EXPECT_FALSE(Surface_Lock(empty, lock));
  EXPECT_FALSE(Surface_Unlock(empty));
  Surface_Fill(empty, 1);
  Surface_SetColorKey(empty, 1);
  Surface dst = Blank(4, 4);
  Surface_BltTo(empty, dst, 0, 0, 0);
  EXPECT_EQ(PixelAt(dst, 0, 0), 0);
}

TEST_F(SurfaceTest, GetPixelAndRestoreIfLost) {
  Surface s = Numbered(3, 2);
  // Pixel (2, 1) holds 1 * 256 + 2 + 1 = 259, and (3, 0) lies outside the 3-wide surface and reads
  // 0.
  EXPECT_EQ(Surface_GetPixel(s, 2, 1), 256u + 3u);
  EXPECT_EQ(Surface_GetPixel(s, 3, 0), 0u);
  // A lost surface fails its lock, so GetPixel reads 0 until RestoreIfLost succeeds; when the
  // surface is marked with true instead, the restore fails.
  s.surface->MarkLost(false);
  EXPECT_EQ(Surface_GetPixel(s, 0, 0), 0u);  // the lock fails
  EXPECT_TRUE(Surface_RestoreIfLost(s));
  EXPECT_EQ(Surface_GetPixel(s, 0, 0), 1u);
  s.surface->MarkLost(true);
  EXPECT_FALSE(Surface_RestoreIfLost(s));
  // Destruct drops the device pointer and zeroes the size.
  Surface_Destruct(s);
  EXPECT_EQ(s.directDraw, nullptr);
  EXPECT_EQ(s.width, 0);
}

TEST_F(SurfaceTest, LoadBmpReadsEightAndTwentyFourBitRowsBottomUp) {
  // Palette entries are four bytes in blue, green, red order, so byte 2 of entry 1 is red and byte
  // 0 of entry 2 is blue. As 565 pixels they are 0xF800 and 0x001F.
  std::vector<std::uint8_t> palette(1024, 0);
  palette[4 * 1 + 2] = 255;  // index 1: red
  palette[4 * 2 + 0] = 255;  // index 2: blue
  // 2 x 2, rows of 2 bytes padded to 4: bottom row {1, 2}, top row {2, 1}.
  ASSERT_TRUE(plat::WriteWholeFile(
      "eight.bmp", datakit::BmpFileBytes(2, 2, 8, {1, 2, 0, 0, 2, 1, 0, 0}, palette)));
  Surface s;
  Surface_Construct(s, device_.get());
  ASSERT_TRUE(Surface_LoadBmp(s, "eight.bmp"));
  // Rows are stored bottom up. Pixel (0, 0) comes from the top row {2, 1}, so it is blue, and (0,
  // 1) comes from the bottom row's index 1, so it is red.
  EXPECT_EQ(PixelAt(s, 0, 0), 0x001F);
  EXPECT_EQ(PixelAt(s, 1, 0), 0xF800);
  EXPECT_EQ(PixelAt(s, 0, 1), 0xF800);
  // 1 x 2 at 24 bits: bottom (blue, green, red) = white, top = green.
  ASSERT_TRUE(plat::WriteWholeFile(
      "colour.bmp", datakit::BmpFileBytes(1, 2, 24, {255, 255, 255, 0, 0, 255, 0, 0}, {})));
  ASSERT_TRUE(Surface_LoadBmp(s, "colour.bmp"));
  // The top row is stored second as bytes {0, 255, 0}, which is green, 0x07E0 in 565.
  EXPECT_EQ(PixelAt(s, 0, 0), 0x07E0);
  EXPECT_EQ(PixelAt(s, 0, 1), 0xFFFF);
  // Truncated pixel data and unknown depths fail.
  std::vector<std::uint8_t> cut =
      datakit::BmpFileBytes(1, 2, 24, {255, 255, 255, 0, 0, 255, 0, 0}, {});
  // Dropping one byte leaves the padded pixel data short, and the loader refuses it.
  cut.pop_back();
  ASSERT_TRUE(plat::WriteWholeFile("cut.bmp", cut));
  EXPECT_FALSE(Surface_LoadBmp(s, "cut.bmp"));
  ASSERT_TRUE(plat::WriteWholeFile("deep.bmp", datakit::BmpFileBytes(1, 1, 32, {1, 2, 3, 4}, {})));
  EXPECT_FALSE(Surface_LoadBmp(s, "deep.bmp"));
  EXPECT_FALSE(Surface_LoadBmp(s, "missing.bmp"));
}

TEST_F(SurfaceTest, BmpRowConverters) {
  std::vector<std::uint8_t> palette(1024, 0);
  // Entry 3 is (10, 20, 255) in file order, blue first.
  palette[4 * 3 + 0] = 10;
  palette[4 * 3 + 1] = 20;
  palette[4 * 3 + 2] = 255;
  const std::uint8_t index[2] = {3, 0};
  std::uint8_t bytes[8] = {};
  // The 24-bit converter copies the three palette bytes in file order, and index 0 gives zeros.
  Surface_ReadBmp8To24(bytes, index, 2, BmpPalette(palette.data(), 1024));
  EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 6),
            (std::vector<std::uint8_t>{10, 20, 255, 0, 0, 0}));
  // The 32-bit form writes the same three bytes plus a zero fourth byte per pixel.
  Surface_ReadBmp8To32(bytes, index, 2, BmpPalette(palette.data(), 1024));
  EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 8),
            (std::vector<std::uint8_t>{10, 20, 255, 0, 0, 0, 0, 0}));
  Surface_ReadBmp8To8(bytes, index, 2);
  EXPECT_EQ(bytes[0], 3);
  std::uint16_t pixel = 0;
  // PackRgb555 takes red first, so red comes from palette byte 2 and blue from byte 0.
  Surface_ReadBmp8To555(&pixel, index, 1, BmpPalette(palette.data(), 1024));
  EXPECT_EQ(pixel, PackRgb555(255, 20, 10));
  const std::uint8_t bgr[3] = {8, 4, 8};
  // Blue-green-red {8, 4, 8} in 565: red 8 >> 3 = 1 goes at bit 11, green 4 >> 2 = 1 at bit 5, and
  // blue 8 >> 3 = 1 at bit 0, giving 0x0821.
  Surface_ReadBmp24To565(&pixel, bgr, 1);
  EXPECT_EQ(pixel, 0x0821);
  // In 555, green keeps only 5 bits, so 4 >> 3 = 0, and only red at bit 10 and blue remain:
  // 0x0401.
  Surface_ReadBmp24To555(&pixel, bgr, 1);
  EXPECT_EQ(pixel, 0x0401);
  Surface_ReadBmp24To24(bytes, bgr, 1);
  EXPECT_EQ(bytes[2], 8);
  // The 32-bit form keeps the bytes in order and writes 0 as the fourth.
  Surface_ReadBmp24To32(bytes, bgr, 1);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 4), (std::vector<std::uint8_t>{8, 4, 8, 0}));
}

TEST_F(SurfaceTest, LoadTgaFillsPixelsAndAlphaPlane) {
  // One row: (blue, green, red, alpha) white 128, black 0.
  const std::uint8_t pixels[8] = {255, 255, 255, 128, 0, 0, 0, 0};
  const std::vector<std::uint8_t> file = datakit::TgaFileBytes(2, 1, pixels);
  ASSERT_TRUE(plat::WriteWholeFile("picture.tga", file));
  Surface s;
  Surface_Construct(s, device_.get());
  ASSERT_TRUE(Surface_LoadTga(s, "picture.tga"));
  // Colour goes to the 16-bit pixels and the fourth byte to the alpha plane. White with alpha 128
  // reads 0xFFFF, and black with 0 reads 0.
  EXPECT_EQ(PixelAt(s, 0, 0), 0xFFFF);
  EXPECT_EQ(PixelAt(s, 1, 0), 0x0000);
  ASSERT_EQ(s.alphaPlane.size(), 4u);
  EXPECT_EQ(s.alphaPlane[0], 128);
  EXPECT_EQ(s.alphaPlane[1], 0);
  std::vector<std::uint8_t> cut = file;
  cut.pop_back();
  ASSERT_TRUE(plat::WriteWholeFile("cut.tga", cut));
  // A file one byte short of its pixel data fails to load.
  EXPECT_FALSE(Surface_LoadTga(s, "cut.tga"));
}

TEST_F(SurfaceTest, DrawAlphaBlendsThroughThePlaneClipped) {
  Surface src = Blank(2, 1);
  Surface_Fill(src, 0xFFFF);
  src.alphaPlane = {64, 128, 0, 0};
  Surface dst = Blank(2, 1);
  // Alpha 128 counts as full, so source pixel 1 lands on destination 0 as pure white. Alpha 64 is
  // half, so the second draw puts half-white 0x7BEF on destination 1.
  Surface_DrawAlpha(src, dst, -1, 0);  // only the second source pixel lands
  EXPECT_EQ(PixelAt(dst, 0, 0), 0xFFFF);
  EXPECT_EQ(PixelAt(dst, 1, 0), 0);
  Surface_DrawAlpha(src, dst, 1, 0);
  EXPECT_EQ(PixelAt(dst, 1, 0), 0x7BEF);

  std::uint8_t bytes24[3] = {0, 100, 255};
  const std::uint8_t white24[3] = {255, 255, 255};
  const std::uint8_t half = 64;
  // The results match dst + (src - dst) * alpha / 128 per channel: blue 0 + 255 * 64 / 128 = 127,
  // green 100 + 155 * 64 / 128 = 177, and red 255 stays.
  Surface_DrawAlpha24(bytes24, 3, white24, 3, &half, 1, 1, 1);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes24, bytes24 + 3),
            (std::vector<std::uint8_t>{127, 177, 255}));
  std::uint8_t bytes32[4] = {0, 0, 0, 9};
  const std::uint8_t white32[4] = {255, 255, 255, 255};
  // The 32-bit blend treats three channels the same way and leaves the fourth byte, 9, untouched.
  Surface_DrawAlpha32(bytes32, 4, white32, 4, &half, 1, 1, 1);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes32, bytes32 + 4),
            (std::vector<std::uint8_t>{127, 127, 127, 9}));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
