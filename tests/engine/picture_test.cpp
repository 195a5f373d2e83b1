/*
 * Tests loading and drawing Picture and PicFrame through the picture fixture's device and headless
 * display. Raw frames become surfaces at load, while packed frames keep their streams until the
 * first draw decodes them and drops the streams. The draws covered are alpha blending,
 * colour-keyed blits, lit draws with three light levels, fades and rectangle draws, clipped at
 * every edge of the destination. Frames are placed by hot spot and offset. A load replaces a
 * picture's frames only on success, and damaged files either fail with one box or load and draw
 * without leaving their buffers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "datakit/byte_writer.h"
#include "engine/sprite.h"
#include "picture_test_fixture.h"
#include "platform/file.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using picture_test::Blend565;
using picture_test::NumberedFrame;

constexpr const char* kReadFailed = "\xC5\xAA\xC0\xC9\xA5\xA2\xB1\xD1"; /* 讀檔失敗 */

class PictureTest : public picture_test::PictureFixture {};

// Every pixel is blended by its own alpha, including pixels that happen to match the key colour.
TEST_F(PictureTest, RawFrameWithAlphaAndKeyBlendsEveryPixel) {
  datakit::PictureFrame frame = NumberedFrame(4, 2);
  frame.alpha = {0, 128, 64, 128, 128, 0, 32, 96};
  frame.colourKey = true;
  frame.keyRed = 255;
  frame.keyGreen = 0;
  frame.keyBlue = 255;
  auto picture = LoadFrames({frame});
  ASSERT_NE(picture, nullptr);
  PicFrame& loaded = *picture->frames[0];
  ASSERT_TRUE(loaded.surface);
  // A raw frame is realised at load: it gets a surface and an 8-byte alpha plane, one byte per
  // pixel.
  EXPECT_EQ(loaded.realised, 1);
  EXPECT_EQ(loaded.surface->alphaPlane.size(), 8u);
  EXPECT_TRUE(loaded.surface->surface->HasColorKey());
  // The key 255, 0, 255 packs to 565 as red 31 << 11 = 0xF800 plus blue 31 = 0x1F, which gives
  // 0xF81F.
  EXPECT_EQ(loaded.surface->surface->ColorKey(), 0xF81F);

  Surface dest = MakeSurface(6, 4, 0x1234);
  ASSERT_TRUE(Picture_DrawFrameAlpha(*picture, 0, dest, 1, 1));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      const int fx = x - 1;
      const int fy = y - 1;
      // Drawn at (1, 1) with no hot spot, destination (1, 1) shows frame pixel (0, 0). Outside the
      // 4x2 area the 0x1234 background stays.
      const bool inside = fx >= 0 && fx < 4 && fy >= 0 && fy < 2;
      const std::uint16_t expected =
          inside ? Blend565(frame.pixels[fy * 4 + fx], 0x1234, frame.alpha[fy * 4 + fx]) : 0x1234;
      EXPECT_EQ(At(dest, x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(PictureTest, PackedFrameDecodesOnFirstDrawOnly) {
  datakit::PictureFrame frame;
  frame.width = 5;
  frame.height = 3;
  frame.pixels = {0x9000, 0x9000, 0x9000, 0x9000, 0x9000,  // one run above 0x7FFF
                  0x1234, 0x0001, 0x0001, 0x8000, 0x7FFF,  // literals and runs
                  0x0042, 0x0042, 0x0042, 0x0043, 0xFFFF};
  frame.alpha = {128, 128, 128, 128, 128, 1, 2, 2, 128, 0, 0, 0, 64, 64, 128};
  frame.packed = true;
  auto picture = LoadFrames({frame});
  ASSERT_NE(picture, nullptr);
  PicFrame& loaded = *picture->frames[0];
  // Until the first draw a packed frame has no surface; only its packed stream is held.
  EXPECT_EQ(loaded.realised, 0);
  EXPECT_FALSE(loaded.surface);
  EXPECT_FALSE(loaded.packedPixels.empty());

  Surface dest = MakeSurface(5, 3, 0);
  ASSERT_TRUE(Picture_BltFrame(*picture, 0, dest, 0, 0, 0));
  EXPECT_EQ(loaded.realised, 1);
  // The first blit decodes the streams into a surface and frees them. The decoded pixels must
  // equal the source exactly.
  EXPECT_TRUE(loaded.packedPixels.empty());
  EXPECT_TRUE(loaded.packedAlpha.empty());
  EXPECT_EQ(Pixels(dest), frame.pixels);
  // The decoded alpha plane may be longer than the 15 pixels, so only its first 15 bytes are
  // compared.
  ASSERT_GE(loaded.surface->alphaPlane.size(), 15u);
  EXPECT_TRUE(
      std::equal(frame.alpha.begin(), frame.alpha.end(), loaded.surface->alphaPlane.begin()));
}

TEST_F(PictureTest, FrameWithoutAlphaBlitsOpaqueOrKeyedAndRefusesAlphaDraws) {
  datakit::PictureFrame frame = NumberedFrame(3, 1);
  // Green 255 packs to 63 << 5 = 0x07E0, the same value as this pixel.
  frame.pixels[1] = 0x07E0;  // pure green, the key
  frame.colourKey = true;
  frame.keyGreen = 255;
  auto picture = LoadFrames({frame});
  ASSERT_NE(picture, nullptr);

  Surface opaque = MakeSurface(3, 1, 0x5555);
  ASSERT_TRUE(Picture_BltFrame(*picture, 0, opaque, 0, 0, 0));
  // Flags 0 copy every pixel, the key pixel included.
  EXPECT_EQ(Pixels(opaque), frame.pixels);

  Surface keyed = MakeSurface(3, 1, 0x5555);
  ASSERT_TRUE(Picture_BltFrame(*picture, 0, keyed, 0, 0, BLT_KEY_SOURCE));
  // With BLT_KEY_SOURCE, the key pixel keeps the destination's 0x5555.
  EXPECT_EQ(Pixels(keyed), (std::vector<std::uint16_t>{frame.pixels[0], 0x5555, frame.pixels[2]}));

  Surface untouched = MakeSurface(3, 1, 0x5555);
  // A frame without alpha refuses both alpha draws, returns false and leaves the surface
  // untouched.
  EXPECT_FALSE(Picture_DrawFrameAlpha(*picture, 0, untouched, 0, 0));
  EXPECT_FALSE(Picture_DrawFrameAlphaFade(*picture, 0, untouched, 0, 0, 10));
  EXPECT_EQ(Pixels(untouched), std::vector<std::uint16_t>(3, 0x5555));

  // The lit draws without alpha: key pixels keep the destination.
  Surface lit = MakeSurface(3, 1, 0x5555);
  // At light 128 each channel is (c * 128) >> 7 = c, so the lit draws reproduce the keyed and
  // opaque blits exactly.
  ASSERT_TRUE(Picture_DrawFrameKeyedLit(*picture, 0, lit, 0, 0, 128, 128, 128));
  EXPECT_EQ(Pixels(lit), Pixels(keyed));
  Surface opaqueLit = MakeSurface(3, 1, 0x5555);
  ASSERT_TRUE(Picture_DrawFrameOpaqueLit(*picture, 0, opaqueLit, 0, 0, 128, 128, 128));
  EXPECT_EQ(Pixels(opaqueLit), frame.pixels);
}

// Per channel of 565: (s x l) >> 7, the light kernels' lit pixel.
std::uint16_t Lit565(std::uint16_t s, int l) {
  // Takes the channel at shift with its mask, multiplies it by l and shifts right by 7. For
  // example, red 31 at l 64 gives 1984 >> 7 = 15.
  const auto lit = [&](int shift, int mask) { return ((((s >> shift) & mask) * l) >> 7) << shift; };
  return static_cast<std::uint16_t>(lit(11, 31) | lit(5, 63) | lit(0, 31));
}

struct KeyedLitCase {
  bool packed;
  bool keyFlag;
  bool throughSprite;  // a lit colour-key sprite (mode 2), else the picture's draw
};

// The keyed lit draw keeps the destination wherever the frame holds its
// record's key colour, packed by the table's makePixel whatever the key flag,
// on the first draw of a packed frame as on every later one, and whatever
// `g_Is565` says: the engine never sets it (the game's start-up does), so the
// draw must not depend on it.
TEST_F(PictureTest, KeyedLitDrawKeepsTheDestinationUnderTheKeyFromTheFirstDraw) {
  // Light 64 halves every channel, rounding down.
  constexpr int kLight = 64;
  constexpr std::uint16_t kMagenta565 = 0xF81F;
  constexpr std::uint16_t kBackground = 0x5555;
  std::vector<KeyedLitCase> cases;
  // All eight combinations of packing, key flag and draw path. Cache ids 1 to 8 name keyed0.pic to
  // keyed7.pic.
  for (const bool packed : {false, true}) {
    for (const bool keyFlag : {false, true}) {
      for (const bool throughSprite : {false, true}) {
        cases.push_back({packed, keyFlag, throughSprite});
      }
    }
  }
  std::vector<std::pair<int, std::string>> names;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    names.emplace_back(static_cast<int>(i) + 1, "keyed" + std::to_string(i) + ".pic");
  }
  UseCache(names);
  // Each case runs with g_Is565 both 0 and 1, and the expected pixels are the same for both.
  for (const std::int32_t is565Flag : {0, 1}) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const KeyedLitCase& c = cases[i];
      SCOPED_TRACE(testing::Message()
                   << "g_Is565 " << is565Flag << " packed " << c.packed << " key flag " << c.keyFlag
                   << " sprite " << c.throughSprite);
      g_Is565 = is565Flag;
      datakit::PictureFrame frame = NumberedFrame(4, 1);
      // Pixels 1 and 3 match the record's key of 255, 0, 255; keyGreen is left at its default of
      // 0.
      frame.pixels[1] = kMagenta565;
      frame.pixels[3] = kMagenta565;
      frame.packed = c.packed;
      frame.colourKey = c.keyFlag;
      frame.keyRed = 255;
      frame.keyBlue = 255;
      const std::string& name = names[i].second;
      ASSERT_TRUE(datakit::WritePictureFile(name, std::vector{frame}));
      std::unique_ptr<Picture> picture;
      Sprite sprite;
      Sprite_Construct(sprite);
      if (c.throughSprite) {
        // The sprite loads the same file through the cache by its id, while the picture path loads
        // it directly.
        ASSERT_TRUE(Sprite_Load(sprite, names[i].first, nullptr));
        sprite.drawMode = SDM_COLOUR_KEY;
      } else {
        picture = LoadFrames({frame}, name);
        ASSERT_NE(picture, nullptr);
      }
      const std::vector<std::uint16_t> expected{Lit565(frame.pixels[0], kLight), kBackground,
                                                Lit565(frame.pixels[2], kLight), kBackground};
      // Two draws, because a packed frame decodes on its first draw and the key must already hold
      // then.
      for (const char* draw : {"first draw", "second draw"}) {
        SCOPED_TRACE(draw);
        Surface dest = MakeSurface(4, 1, kBackground);
        if (c.throughSprite) {
          EXPECT_TRUE(Sprite_DrawFrameLit(sprite, 0, dest, 0, 0, kLight, kLight, kLight));
        } else {
          EXPECT_TRUE(Picture_DrawFrameKeyedLit(*picture, 0, dest, 0, 0, kLight, kLight, kLight));
        }
        EXPECT_EQ(Pixels(dest), expected);
      }
      Sprite_Destruct(sprite);
    }
  }
}

struct PlacementCase {
  int x;
  int y;
  bool drawn;
};

// A 3x2 opaque frame with hot spot (1, 1) and offset (0, 0) on an 8x6 surface:
// its top-left lands at (x - 1, y - 1).
TEST_F(PictureTest, PlacementByHotSpotAndClippingEdges) {
  datakit::PictureFrame frame = NumberedFrame(3, 2);
  frame.alpha.assign(6, 128);
  frame.hotX = 1;
  frame.hotY = 1;
  auto picture = LoadFrames({frame});
  ASSERT_NE(picture, nullptr);
  // At (-2, 1) the frame spans columns -3 to -1, all off the surface, so it is not drawn; at (-1,
  // 1) its column 0 lands at x 0. At (8, 1) it starts at column 7 on an 8-wide surface and draws
  // one column; at (9, 1) it starts at 8 and misses. At (8, 6) only one pixel, at (7, 5), is
  // drawn.
  const PlacementCase cases[] = {
      {1, 1, true},   {-2, 1, false}, {-1, 1, true},    {8, 1, true},  {9, 1, false},
      {1, -1, false}, {1, 0, true},   {1, 6, true},     {1, 7, false}, {-1, -0, true},
      {3, 3, true},   {8, 6, true},   {-100, 3, false},
  };
  for (const PlacementCase& c : cases) {
    Surface dest = MakeSurface(8, 6, 0x0F0F);
    EXPECT_EQ(Picture_DrawFrameAlpha(*picture, 0, dest, c.x, c.y), c.drawn) << c.x << "," << c.y;
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) {
        const int fx = x - (c.x - 1);
        const int fy = y - (c.y - 1);
        const bool inside = fx >= 0 && fx < 3 && fy >= 0 && fy < 2;
        ASSERT_EQ(At(dest, x, y), inside ? frame.pixels[fy * 3 + fx] : 0x0F0F)
            << "case " << c.x << "," << c.y << " pixel " << x << "," << y;
      }
    }
  }
}

TEST_F(PictureTest, HotSpotAndOffsetPlaceTheCorner) {
  datakit::PictureFrame frame = NumberedFrame(1, 1);
  frame.alpha = {128};
  frame.hotX = 16;
  frame.hotY = 40;
  datakit::PictureFrame shifted = frame;
  shifted.offsetX = 5;
  shifted.offsetY = -3;
  auto picture = LoadFrames({frame, shifted});
  ASSERT_NE(picture, nullptr);
  Surface dest = MakeSurface(200, 200, 0);
  ASSERT_TRUE(Picture_DrawFrameAlpha(*picture, 0, dest, 100, 100));
  // The corner is the position minus the hot spot: 100 - 16 = 84 and 100 - 40 = 60.
  EXPECT_EQ(At(dest, 84, 60), frame.pixels[0]);
  ASSERT_TRUE(Picture_DrawFrameAlpha(*picture, 1, dest, 100, 100));
  // The offset is added after that: 84 + 5 = 89 and 60 - 3 = 57.
  EXPECT_EQ(At(dest, 89, 57), frame.pixels[0]);
}

TEST_F(PictureTest, RectangleDrawComesBackShrunkToWhatWasDrawn) {
  datakit::PictureFrame frame = NumberedFrame(4, 3);
  frame.alpha.assign(12, 128);
  auto picture = LoadFrames({frame});
  ASSERT_NE(picture, nullptr);
  Surface dest = MakeSurface(4, 4, 0);
  // Columns 1-3, rows 0-2, with its corner one pixel left of the surface.
  FrameRect rect{1, 0, 4, 3};
  // The rectangle's corner lands at (-1, 2), so column 1 falls at x -1 and is cut, leaving left 2.
  // Rows 0 to 2 fall at y 2 to 4 on a 4-row surface, so bottom shrinks to 2.
  ASSERT_TRUE(Picture_DrawFrameRectAlpha(*picture, 0, dest, -1, 2, rect));
  EXPECT_EQ(rect.left, 2);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 4);
  EXPECT_EQ(rect.bottom, 2);
  // Destination (0, 2) shows frame column 2, row 0. Destination (1, 3) shows column 3, row 1,
  // which is index 4 + 3.
  EXPECT_EQ(At(dest, 0, 2), frame.pixels[2]);
  EXPECT_EQ(At(dest, 1, 3), frame.pixels[4 + 3]);
  // Column 2 of the destination lies beyond the rectangle's right edge, so it stays 0.
  EXPECT_EQ(At(dest, 2, 2), 0);
}

TEST_F(PictureTest, FrameNumbersOutsideThePictureDrawNothing) {
  datakit::PictureFrame frame = NumberedFrame(2, 2);
  frame.alpha.assign(4, 128);
  auto picture = LoadFrames({frame});
  ASSERT_NE(picture, nullptr);
  Surface dest = MakeSurface(4, 4, 7);
  // One below the first frame, one past the last, far past it and the most negative int: all three
  // draws must return false.
  for (const int n : {-1, 1, 1000, INT32_MIN}) {
    EXPECT_FALSE(Picture_DrawFrameAlpha(*picture, n, dest, 0, 0));
    EXPECT_FALSE(Picture_DrawFrameAlphaLit(*picture, n, dest, 0, 0, 128, 128, 128));
    EXPECT_FALSE(Picture_BltFrame(*picture, n, dest, 0, 0, 0));
  }
  EXPECT_EQ(Pixels(dest), std::vector<std::uint16_t>(16, 7));
}

TEST_F(PictureTest, On555DisplayPixelsAndKeysAreConvertedAtDecode) {
  plat::headless::DisplayConfig().use555 = true;
  device_ = plat::headless::CreateHeadlessDisplay();
  InitPixelFunctions(false);
  g_Is565 = 0;
  datakit::PictureFrame raw;
  raw.width = 1;
  raw.height = 1;
  raw.pixels = {0xFFFF};
  raw.colourKey = true;
  raw.keyRed = 255;
  raw.keyGreen = 255;
  raw.keyBlue = 255;
  datakit::PictureFrame packed = raw;
  packed.packed = true;
  auto picture = LoadFrames({raw, packed});
  ASSERT_NE(picture, nullptr);
  Surface dest = MakeSurface(2, 1, 0);
  ASSERT_TRUE(Picture_BltFrame(*picture, 0, dest, 0, 0, 0));
  ASSERT_TRUE(Picture_BltFrame(*picture, 1, dest, 1, 0, 0));
  // On a 555 display, 565 white 0xFFFF is converted at decode to 0x7FFF, for the raw frame and for
  // the packed frame alike.
  EXPECT_EQ(At(dest, 0, 0), 0x7FFF);
  EXPECT_EQ(At(dest, 1, 0), 0x7FFF);
  // The white key is converted the same way, so keyed pixels still match the converted frame.
  EXPECT_EQ(picture->frames[0]->surface->surface->ColorKey(), 0x7FFF);
  EXPECT_EQ(picture->frames[1]->surface->surface->ColorKey(), 0x7FFF);
}

TEST_F(PictureTest, LoadReplacesFramesAndAFailedLoadKeepsThem) {
  auto picture = LoadFrames({NumberedFrame(2, 2), NumberedFrame(1, 1)});
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(datakit::WritePictureFile("one.pic", std::vector{NumberedFrame(3, 3)}));
  // A successful load drops the two old frames for the file's single frame.
  ASSERT_TRUE(Picture_Load(*picture, "one.pic"));
  ASSERT_EQ(Picture_FrameCount(*picture), 1);
  EXPECT_EQ(picture->frames[0]->width, 3);

  EXPECT_FALSE(Picture_Load(*picture, "missing.pic"));
  EXPECT_FALSE(Picture_Load(*picture, nullptr));
  // Both failed loads, a missing file and a null name, leave the loaded frame in place. Each shows
  // the read-failed box, captioned with the name, or with an empty string for null.
  EXPECT_EQ(Picture_FrameCount(*picture), 1);
  const auto& boxes = plat::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, kReadFailed);
  EXPECT_EQ(boxes[0].caption, "missing.pic");
  EXPECT_EQ(boxes[1].text, kReadFailed);
  EXPECT_EQ(boxes[1].caption, "");
}

TEST_F(PictureTest, OneFrameLoaderReadsRawPixelsUnkeyedAndFailsSilently) {
  datakit::PictureFrame frame = NumberedFrame(2, 1);
  frame.alpha = {128, 64};
  frame.colourKey = true;
  ASSERT_TRUE(datakit::WritePictureFile("single.pic", std::vector{frame}));
  PicFrame single;
  PicFrame_Construct(single, device_.get());
  ASSERT_TRUE(PicFrame_LoadFile(single, "single.pic"));
  ASSERT_TRUE(single.surface);
  // The one-frame loader ignores the record's key flag and still reads the alpha plane and the
  // pixels.
  EXPECT_FALSE(single.surface->surface->HasColorKey());
  EXPECT_EQ(single.surface->alphaPlane[1], 64);
  EXPECT_EQ(Surface_GetPixel(*single.surface, 1, 0), frame.pixels[1]);
  // A missing file only returns false; unlike Picture_Load, it shows no box.
  EXPECT_FALSE(PicFrame_LoadFile(single, "missing.pic"));
  EXPECT_EQ(BoxCount(), 0u);
  PicFrame_Destruct(single);
}

// Damaged files: each either fails to load with the box, or loads and draws
// within its surfaces. Nothing may read or write out of bounds.
struct CorruptCase {
  const char* name;
  // Changes a copy of a valid file's bytes in place.
  void (*damage)(std::vector<std::uint8_t>& bytes);
  // Whether Picture_Load must succeed. A failing case must also show exactly one box.
  bool loads;
};

// Writes value at byte offset at, in the machine's byte order.
void PutI32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
  std::memcpy(bytes.data() + at, &value, 4);
}

// The first frame record starts right after the file header.
constexpr std::size_t kRecord = datakit::PICTURE_HEADER_BYTES;  // the first record

TEST_F(PictureTest, CorruptFilesFailCleanly) {
  // Frame 0 raw 4x3 with alpha, frame 1 packed 4x3 with alpha.
  datakit::PictureFrame raw = NumberedFrame(4, 3);
  raw.alpha.assign(12, 100);
  datakit::PictureFrame packed = raw;
  packed.packed = true;
  // The offsets below are taken from this layout. The frame count is at byte 12 and the first
  // record's offset at byte 8. Width and height are at +40 and +44 in a record, the alpha count is
  // at +12, and the pixels start 128 bytes in. The second record sits at kRecord + 164.
  const std::vector<std::uint8_t> valid = datakit::PictureFileBytes(std::vector{raw, packed});
  // The second record follows the first frame's 24 pixel and 12 alpha bytes.

  const CorruptCase cases[] = {
      {"huge frame count", [](auto& b) { PutI32(b, 12, 0x7FFFFFFF); }, false},
      {"negative frame count", [](auto& b) { PutI32(b, 12, -1); }, false},
      {"one frame more than the file holds", [](auto& b) { PutI32(b, 12, 3); }, false},
      {"first record beyond the file", [](auto& b) { PutI32(b, 8, 1 << 30); }, false},
      {"negative first record", [](auto& b) { PutI32(b, 8, -64); }, false},
      {"header cut short", [](auto& b) { b.resize(40); }, false},
      {"raw pixels cut short", [](auto& b) { b.resize(kRecord + 128 + 10); }, false},
      {"packed stream cut short", [](auto& b) { b.resize(b.size() - 3); }, false},
      {"negative width", [](auto& b) { PutI32(b, kRecord + 40, -4); }, false},
      {"huge height", [](auto& b) { PutI32(b, kRecord + 44, 1 << 28); }, false},
      {"negative alpha count", [](auto& b) { PutI32(b, kRecord + 12, -1); }, false},
      {"alpha count past the file", [](auto& b) { PutI32(b, kRecord + 12, 1 << 30); }, false},
      {"packed with no pixel bytes", [](auto& b) { PutI32(b, kRecord + 164 + 8, 0); }, false},
      {"packed stream too small for its rows", [](auto& b) { PutI32(b, kRecord + 164 + 44, 4000); },
       false},
      // Loads, but the streams do not add up: rows overshoot or end early.
      {"packed rows overshoot", [](auto& b) { b[kRecord + 164 + 128] = 0xFF; }, true},
      {"packed runs of nothing",
       [](auto& b) {
         // Overwrites every third byte of the second frame's packed stream, starting from its
         // first byte.
         for (std::size_t i = kRecord + 164 + 128; i + 2 < b.size(); i += 3) {
           b[i] = 0x80;
         }
       },
       true},
      // A raw alpha plane shorter than the frame: the rest reads as transparent.
      {"short raw alpha",
       [](auto& b) {
         // The alpha count becomes 5, so the 7 bytes after the first 5 alpha bytes are erased to
         // keep the second record at its new place.
         PutI32(b, kRecord + 12, 5);
         b.erase(b.begin() + kRecord + 128 + 24 + 5, b.begin() + kRecord + 128 + 24 + 12);
       },
       true},
  };
  for (const CorruptCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the recorded boxes so that each case counts only its own.
    plat::headless::Reset();
    std::vector<std::uint8_t> bytes = valid;
    c.damage(bytes);
    ASSERT_TRUE(plat::WriteWholeFile("bad.pic", bytes));
    Picture picture;
    Picture_Construct(picture, device_.get());
    EXPECT_EQ(Picture_Load(picture, "bad.pic"), c.loads);
    EXPECT_EQ(BoxCount(), c.loads ? 0u : 1u);
    Surface dest = MakeSurface(6, 6, 0);
    // Frame numbers run from -1 to the frame count inclusive, to hit out-of-range numbers on both
    // sides. The x values -3, 0 and 4 clip a 4x3 frame at each edge of the 6x6 surface.
    for (int n = -1; n <= Picture_FrameCount(picture); ++n) {
      for (const int x : {-3, 0, 4}) {
        Picture_DrawFrameAlpha(picture, n, dest, x, x);
        Picture_DrawFrameAlphaLit(picture, n, dest, x, 1, 100, 100, 100);
        Picture_DrawFrameAlphaFade(picture, n, dest, 1, x, 30);
        Picture_DrawFrameKeyedLit(picture, n, dest, x, 2, 128, 128, 128);
        Picture_BltFrame(picture, n, dest, x, x, BLT_KEY_SOURCE);
      }
    }
    // Destruct runs on a picture whether it loaded fully, partly or not at all.
    Picture_Destruct(picture);
  }
}

TEST_F(PictureTest, AlphaModeOneCopiesOpaqueGroupsAndOtherModesChangeNothing) {
  Picture picture;
  Picture_Construct(picture, device_.get());
  // A new picture starts with the plain alpha kernel.
  EXPECT_EQ(picture.alphaKernel, g_PixelFuncs.alpha);
  Picture_SetAlphaMode(picture, 1);
  EXPECT_EQ(picture.alphaKernel, g_PixelFuncs.alphaCopyOpaque);
  Picture_SetAlphaMode(picture, 7);
  // A mode other than 0 or 1 leaves the current kernel in place, so copy-opaque stays until mode 0
  // restores the plain one.
  EXPECT_EQ(picture.alphaKernel, g_PixelFuncs.alphaCopyOpaque);
  Picture_SetAlphaMode(picture, 0);
  EXPECT_EQ(picture.alphaKernel, g_PixelFuncs.alpha);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
