// Glyph pixels: the colour packing, the weighted blend, and where each of the
// two glyph draws clips.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/bitmap_font.h"
#include "engine/glyph_blend.h"
#include "font_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace font_test;

TEST(GlyphBlendTest, PacksColoursInBothFormats) {
  EXPECT_EQ(PackTextColour(0xFFFFFF, true), 0xFFFF);
  // 0x08 >> 3 = 1 red at bit 11 (0x0800), 0x04 >> 2 = 1 green at bit 5 (0x0020) and 0x08 >> 3 = 1
  // blue (0x0001) add up to 0x0821.
  EXPECT_EQ(PackTextColour(0x080408, true), 0x0821);  // red 8, green 4, blue 8
  EXPECT_EQ(PackTextColour(0xFFFFFF, false), 0x7FFF);
  // The low byte of the colour is red: it goes to the top bits in 565 and, as the next line shows,
  // the high byte goes to the low bits in 555.
  EXPECT_EQ(PackTextColour(0x0000FF, true), 0xF800);
  EXPECT_EQ(PackTextColour(0xFF0000, false), 0x001F);
}

TEST(GlyphBlendTest, WeightsDivideBy256) {
  // Full channels 31 and 63 times 255 over 256 truncate to 30 and 62, giving 0xF7DE. The same
  // division gives 15 and 31 for the half weight below.
  EXPECT_EQ(BlendGlyphPixel(0x0000, 0xFFFF, 255, true), 0xF7DE);
  EXPECT_EQ(BlendGlyphPixel(0xFFFF, 0x0000, 128, true), 0x7BEF);
  EXPECT_EQ(BlendGlyphPixel(0x7FFF, 0x0000, 128, false), 0x3DEF);
  EXPECT_EQ(BlendGlyphPixel(0x0000, 0x7C00, 255, false), 0x7800);
  EXPECT_EQ(BlendGlyphPixel(0xFFFF, 0x0000, 0, true), 0xF7DE)
      << "weight 0 still loses the top step";

  std::uint16_t span[3] = {0x1234, 0x0000, 0x1234};
  const std::uint8_t weights[3] = {0, 255, 0};
  // Unlike the single-pixel blend, the span leaves weight-0 pixels untouched.
  BlendGlyphSpan(span, 0xFFFF, weights, 3, true);
  EXPECT_EQ(span[0], 0x1234) << "a weight of 0 leaves the pixel";
  EXPECT_EQ(span[1], 0xF7DE);
  EXPECT_EQ(span[2], 0x1234);
}

// A 4x2 glyph with weights 0, 128, 255, 64 in its first row, slot of 10 bytes.
BitmapFont PatternFont() {
  BitmapFont font;
  font.header.width = 4;
  font.header.height = 2;
  font.header.bytesPerGlyph = 10;
  font.header.glyphCount = 2;
  font.glyphs = {0,   128, 255, 64,  255, 255, 255, 255, 9, 9,
                 255, 255, 255, 255, 255, 255, 255, 255, 9, 9};
  font.loaded = 1;
  return font;
}

// Covers the whole canvas, so only the target's edges bound the draw.
constexpr ClipRect kWide{0, 0, 100, 100};

TEST(GlyphDrawTest, BlendsEachCoverageWeightAndSkipsZero) {
  const BitmapFont font = PatternFont();
  Canvas canvas(8, 4);
  canvas.pixels.assign(canvas.pixels.size(), 0x1111);
  // Glyph 0 at (2, 1) covers columns 2 to 5 and rows 1 and 2; row 3 stays untouched because the
  // glyph is two rows high.
  BitmapFont_DrawGlyph(font, 0, 2, 1, kWide, canvas.target, 0xFFFF);
  EXPECT_EQ(canvas.At(2, 1), 0x1111);
  EXPECT_EQ(canvas.At(3, 1), BlendGlyphPixel(0x1111, 0xFFFF, 128, true));
  EXPECT_EQ(canvas.At(4, 1), BlendGlyphPixel(0x1111, 0xFFFF, 255, true));
  EXPECT_EQ(canvas.At(5, 1), BlendGlyphPixel(0x1111, 0xFFFF, 64, true));
  EXPECT_EQ(canvas.At(6, 1), 0x1111) << "slot bytes past the glyph are not drawn";
  EXPECT_EQ(canvas.At(2, 2), BlendGlyphPixel(0x1111, 0xFFFF, 255, true));
  EXPECT_EQ(canvas.At(2, 3), 0x1111);
}

TEST(GlyphDrawTest, GlyphNumbersOutsideTheFontAndUnloadedFontsDrawNothing) {
  BitmapFont font = PatternFont();
  Canvas canvas(8, 4);
  // Glyphs -1 and 2 lie outside the font's two glyphs.
  BitmapFont_DrawGlyph(font, -1, 0, 0, kWide, canvas.target, 0xFFFF);
  BitmapFont_DrawGlyph(font, 2, 0, 0, kWide, canvas.target, 0xFFFF);
  BitmapFont_DrawGlyphRows(font, 2, 0, 0, kWide, canvas.target, 0xFFFF);
  font.loaded = 0;
  BitmapFont_DrawGlyph(font, 1, 0, 0, kWide, canvas.target, 0xFFFF);
  BitmapFont_DrawGlyphRows(font, 1, 0, 0, kWide, canvas.target, 0xFFFF);
  EXPECT_EQ(canvas.Drawn(), Canvas::Box{});
}

// Expected boxes for one position and clip, kept apart for the two draw functions.
struct ClipCase {
  const char* name;
  int x, y;
  ClipRect clip;
  Canvas::Box pixelDraw;  // BitmapFont_DrawGlyph
  Canvas::Box rowDraw;    // BitmapFont_DrawGlyphRows
};

class GlyphClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(GlyphClipTest, DrawsOnlyInsideItsBounds) {
  const BitmapFont font = PatternFont();
  const ClipCase& c = GetParam();
  Canvas pixelCanvas(10, 6);
  BitmapFont_DrawGlyph(font, 1, c.x, c.y, c.clip, pixelCanvas.target, 0xFFFF);
  EXPECT_EQ(pixelCanvas.Drawn(), c.pixelDraw);
  Canvas rowCanvas(10, 6);
  BitmapFont_DrawGlyphRows(font, 1, c.x, c.y, c.clip, rowCanvas.target, 0xFFFF);
  EXPECT_EQ(rowCanvas.Drawn(), c.rowDraw);
}

// In these boxes the rows draw reaches column 9, the clip's right value, and starts at column 0
// despite a clip left of 2, while the pixel draw stays inside both. Both clip to the target and to
// the clip's top and bottom.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphClipTest,
    testing::Values(
        ClipCase{"Inside", 1, 1, {0, 0, 10, 6}, {1, 1, 5, 3}, {1, 1, 5, 3}},
        ClipCase{
            "ClipRightIsExclusiveForPixelsOnly", 7, 0, {0, 0, 9, 6}, {7, 0, 9, 2}, {7, 0, 10, 2}},
        ClipCase{"TargetRightEdge", 8, 0, {0, 0, 100, 100}, {8, 0, 10, 2}, {8, 0, 10, 2}},
        ClipCase{"LeftOfTheTarget", -3, 0, {-5, 0, 10, 6}, {0, 0, 1, 2}, {0, 0, 1, 2}},
        ClipCase{"ClipLeft", 0, 0, {2, 0, 10, 6}, {2, 0, 4, 2}, {0, 0, 4, 2}},
        ClipCase{"ClipTopAndBottom", 0, 2, {0, 3, 10, 4}, {0, 3, 4, 4}, {0, 3, 4, 4}},
        ClipCase{"TargetBottom", 0, 5, {0, 0, 100, 100}, {0, 5, 4, 6}, {0, 5, 4, 6}},
        ClipCase{"AboveTheTarget", 0, -1, {0, -5, 10, 6}, {0, 0, 4, 1}, {0, 0, 4, 1}},
        ClipCase{"FarOutside", 50, 50, {0, 0, 100, 100}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
