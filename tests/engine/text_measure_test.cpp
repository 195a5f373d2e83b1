// Measuring the widest line and hit-testing character cells.
#include "engine/text_measure.h"

#include <gtest/gtest.h>

#include "font_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace font_test;

struct WidthCase {
  const char* name;
  const char* text;
  int charSpacing;
  int width;
};

class MeasureTest : public FontTest, public testing::WithParamInterface<WidthCase> {};

TEST_P(MeasureTest, IsTheWidestLine) {
  LoadTestFonts();
  EXPECT_EQ(MeasureStringWidth(GetParam().text, GetParam().charSpacing), GetParam().width);
}

// Each character adds its advance plus the spacing: "A" + 一 with spacing 1 is 5+1+12+1 = 19, and
// 一中 with spacing 2 is 14+14 = 28. "AB" with spacing -20 is -30, which counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Table, MeasureTest,
    testing::Values(WidthCase{"FirstLineWidest", "AB\nC", 0, 10},
                    WidthCase{"LastLineWidest", "A\nBCD", 0, 15},
                    WidthCase{"ChineseWithSpacing", "\xA4\x40\xA4\xA4" /* 一中 */, 2, 28},
                    WidthCase{"MixedWidths", "A\xA4\x40", 1, 19},
                    WidthCase{"ColourCodesTakeNoRoom", "-c255000000AB", 0, 10},
                    WidthCase{"MissingCharactersTakeNoRoom",
                              "A\xB0\xB0"
                              "B",
                              0, 10},
                    WidthCase{"NegativeLinesCountAsNothing", "AB", -20, 0},
                    WidthCase{"Empty", "", 0, 0}, WidthCase{"Null", nullptr, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasureTest, HugeSpacingSaturates) {
  LoadTestFonts();
  // Four advances of 5 + 0x7FFFFFFF would overflow, so the width is held at the largest int.
  EXPECT_EQ(MeasureStringWidth("AAAA", 0x7FFFFFFF), 0x7FFFFFFF);
}

struct HitCase {
  const char* name;
  int mouseX, mouseY;
  bool over;
};

class HitTest : public FontTest, public testing::WithParamInterface<HitCase> {};

// One Chinese character at (100, 50): its cell is 100 < x < 112, 50 < y < 62.
TEST_P(HitTest, CellsAreExclusiveOnAllFourSides) {
  LoadTestFonts();
  g_MouseXCopy = GetParam().mouseX;
  g_MouseYCopy = GetParam().mouseY;
  // The cell test is strict on every side, so a mouse exactly on an edge counts as outside.
  EXPECT_EQ(IsMouseOverString("\xA4\x40", 100, 50, 0, 0), GetParam().over);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HitTest,
    testing::Values(HitCase{"OnLeftEdge", 100, 55, false}, HitCase{"InsideLeft", 101, 55, true},
                    HitCase{"InsideRight", 111, 55, true}, HitCase{"OnRightEdge", 112, 55, false},
                    HitCase{"OnTopEdge", 105, 50, false}, HitCase{"InsideTop", 105, 51, true},
                    HitCase{"InsideBottom", 105, 61, true},
                    HitCase{"OnBottomEdge", 105, 62, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitTest, SingleByteCellsAreChineseWideAndLinesUseTheLineSpacing) {
  LoadTestFonts();
  g_MouseXCopy = 111;  // past the 5-pixel advance, inside a 12-pixel cell
  g_MouseYCopy = 55;
  EXPECT_TRUE(IsMouseOverString("A", 100, 50, 0, 0));
  g_MouseYCopy = 66;  // the second line starts at 50 + 12 + 4
  // With line spacing 4, the second line's cell begins after row 66, so 66 itself is outside and
  // 67 is inside.
  EXPECT_FALSE(IsMouseOverString("A\nB", 100, 50, 0, 4));
  g_MouseYCopy = 67;
  EXPECT_TRUE(IsMouseOverString("A\nB", 100, 50, 0, 4));
}

TEST_F(HitTest, ColourCodesAndMissingCharactersHaveNoCell) {
  LoadTestFonts();
  g_MouseXCopy = 105;
  g_MouseYCopy = 55;
  EXPECT_FALSE(IsMouseOverString("-c255000000", 100, 50, 0, 0));
  EXPECT_FALSE(IsMouseOverString("\xB0\xB0", 100, 50, 0, 0));
  EXPECT_FALSE(IsMouseOverString(nullptr, 100, 50, 0, 0));
}

TEST_F(HitTest, ResourceStrings) {
  LoadTestFonts([](int id) -> const char* { return id == 1 ? "AB" : nullptr; });
  g_MouseXCopy = 5;
  g_MouseYCopy = 5;
  // Id 1 gives "AB", and the point 5, 5 lies inside the first 12 by 12 cell starting at 0, 0; id 2
  // has no text.
  EXPECT_TRUE(IsMouseOverResString(1, 0, 0, 0, 0));
  EXPECT_FALSE(IsMouseOverResString(2, 0, 0, 0, 0));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
