// Drawing strings: colours, clipping to the screen, the row-blended form and
// the resource-string forms.
#include "engine/text_draw.h"

#include <gtest/gtest.h>

#include "font_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace font_test;

// The Big5 byte pair for 中; the clipping cases depend on it drawing a full 12 by 12 cell.
constexpr const char* kZhong = "\xA4\xA4";  // 中
// Colours are packed with red in the low byte, the same order the "-c" fields decode into, so
// 0x0000FF is pure red.
constexpr std::uint32_t kRed = 0x0000FF;

class TextDrawTest : public FontTest {};

TEST_F(TextDrawTest, ColourCodesRecolourTheRestOfTheText) {
  LoadTestFonts();
  Canvas canvas;
  // Each "-c" code takes three three-digit fields in red, green, blue order and recolours
  // everything after it. The three 5-pixel advances put A at 10, B at 15 and C at 20, and the
  // 12-pixel glyph height gives the box {10, 20, 25, 32}.
  DrawStringToPixels("A-c000000255B-c255000000C", 10, 20, canvas.target, 0x00FF00, 0, 0);
  EXPECT_EQ(canvas.At(10, 20), 0x07C0) << "green from the call";
  EXPECT_EQ(canvas.At(15, 20), BLUE_ON_BLACK);
  EXPECT_EQ(canvas.At(20, 31), RED_ON_BLACK);
  // Boxes are {left, top, right, bottom}, with right and bottom lying one past the last drawn
  // pixel.
  EXPECT_EQ(canvas.Drawn(), (Canvas::Box{10, 20, 25, 32}));
}

TEST_F(TextDrawTest, DrawsInTheFormatOfTheTarget) {
  LoadTestFonts();
  Canvas canvas(800, 600, false);
  // The same red packs to a different pixel value when the canvas is built with false as its third
  // argument.
  DrawStringToPixels(kZhong, 0, 0, canvas.target, kRed, 0, 0);
  EXPECT_EQ(canvas.At(0, 0), 0x7800);
}

struct ScreenClipCase {
  const char* name;
  int x, y;
  Canvas::Box pixelDraw;  // DrawStringToPixels
  Canvas::Box rowDraw;    // DrawStringRowsToPixels
};

class ScreenClipTest : public TextDrawTest, public testing::WithParamInterface<ScreenClipCase> {};

// The pixel and row forms clip differently on the right, so each case carries a separate expected
// box for each form.
TEST_P(ScreenClipTest, NeverDrawsColumn799OrRow599) {
  LoadTestFonts();
  const ScreenClipCase& c = GetParam();
  Canvas pixelCanvas;
  DrawStringToPixels(kZhong, c.x, c.y, pixelCanvas.target, kRed, 0, 0);
  EXPECT_EQ(pixelCanvas.Drawn(), c.pixelDraw);
  Canvas rowCanvas;
  DrawStringRowsToPixels(kZhong, c.x, c.y, rowCanvas.target, kRed, 0, 0);
  EXPECT_EQ(rowCanvas.Drawn(), c.rowDraw);
}

// LeftAndTop shows the exclusive edges: a 12-pixel cell at -5, -7 keeps columns 0 to 6 and rows 0
// to 4. On the right, the pixel form stops before column 799 while the row form reaches 800; both
// stop before row 599.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenClipTest,
    testing::Values(ScreenClipCase{"RightEdge", 795, 0, {795, 0, 799, 12}, {795, 0, 800, 12}},
                    ScreenClipCase{"BottomEdge", 0, 590, {0, 590, 12, 599}, {0, 590, 12, 599}},
                    ScreenClipCase{"Corner", 790, 590, {790, 590, 799, 599}, {790, 590, 800, 599}},
                    ScreenClipCase{"LeftAndTop", -5, -7, {0, 0, 7, 5}, {0, 0, 7, 5}},
                    ScreenClipCase{"OffScreen", 800, 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// On a 20 by 16 target, both forms clip to the target's own size rather than to the screen limits.
TEST_F(TextDrawTest, StaysInsideATargetSmallerThanTheScreen) {
  LoadTestFonts();
  Canvas canvas(20, 16);
  DrawStringToPixels(kZhong, 15, 10, canvas.target, kRed, 0, 0);
  EXPECT_EQ(canvas.Drawn(), (Canvas::Box{15, 10, 20, 16}));
  Canvas rows(20, 16);
  DrawStringRowsToPixels(kZhong, 15, 10, rows.target, kRed, 0, 0);
  EXPECT_EQ(rows.Drawn(), (Canvas::Box{15, 10, 20, 16}));
}

TEST_F(TextDrawTest, LinesFollowTheChineseHeightAndLineSpacing) {
  LoadTestFonts();
  Canvas canvas;
  // Line spacing 3 leaves rows 12 to 14 empty between the two lines, so the second line starts at
  // row 12 + 3 = 15.
  DrawStringToPixels("\xA4\x40\n\xA4\x40" /* 一 一 */, 0, 0, canvas.target, kRed, 0, 3);
  EXPECT_EQ(canvas.At(0, 11), RED_ON_BLACK);
  EXPECT_EQ(canvas.At(0, 12), 0);
  EXPECT_EQ(canvas.At(0, 14), 0);
  EXPECT_EQ(canvas.At(0, 15), RED_ON_BLACK);
}

TEST_F(TextDrawTest, UnloadedOrFreedFontsDrawNothing) {
  // With no font files, neither the single-byte glyphs nor the Big5 pair draw anything.
  LoadFonts(nullptr);  // no font files
  Canvas canvas;
  DrawStringToPixels("AB\xA4\x40", 0, 0, canvas.target, kRed, 0, 0);
  EXPECT_EQ(canvas.Drawn(), Canvas::Box{});

  // Fonts are reset first so that this reload starts from the same state a fresh test would.
  ResetFonts();
  LoadTestFonts();
  FreeFonts();  // the code table stays
  DrawStringToPixels("AB\xA4\x40", 0, 0, canvas.target, kRed, 0, 0);
  DrawStringRowsToPixels("AB\xA4\x40", 0, 0, canvas.target, kRed, 0, 0);
  EXPECT_EQ(canvas.Drawn(), Canvas::Box{});
}

TEST_F(TextDrawTest, BytesWithoutASingleByteGlyphDrawNothing) {
  LoadTestFonts();
  Canvas canvas;
  // Bytes 0x01 and 0x1F draw nothing but still advance 5 pixels each, which is why 0x7F lands at x
  // = 10.
  DrawStringToPixels("\x01\x1F\x7F", 0, 0, canvas.target, kRed, 0, 0);
  EXPECT_EQ(canvas.Drawn(), (Canvas::Box{10, 0, 15, 12})) << "only 0x7F, the last glyph";
}

TEST_F(TextDrawTest, ResourceStringsDrawTheirTextAndMissingOnesNothing) {
  // The lookup knows only id 7, so ids 6 and 8 behave as missing strings.
  LoadTestFonts([](int id) -> const char* { return id == 7 ? "\xA4\xA4" : nullptr; });
  Canvas canvas;
  DrawResStringToPixels(6, 0, 0, canvas.target, kRed, 0, 0);
  DrawResStringRowsToPixels(8, 0, 0, canvas.target, kRed, 0, 0);
  EXPECT_EQ(canvas.Drawn(), Canvas::Box{});
  DrawResStringToPixels(7, 100, 0, canvas.target, kRed, 0, 0);
  // Unlike the pixel form, the row form started at 795 reaches column 799.
  DrawResStringRowsToPixels(7, 795, 20, canvas.target, kRed, 0, 0);
  EXPECT_EQ(canvas.At(100, 0), RED_ON_BLACK);
  EXPECT_EQ(canvas.At(799, 20), RED_ON_BLACK);
}

TEST_F(TextDrawTest, WithoutResourceSourceNothingIsDrawn) {
  LoadTestFonts();
  Canvas canvas;
  // LoadTestFonts without a lookup leaves no resource source, so even id 0 finds no text.
  DrawResStringToPixels(0, 0, 0, canvas.target, kRed, 0, 0);
  EXPECT_EQ(canvas.Drawn(), Canvas::Box{});
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
