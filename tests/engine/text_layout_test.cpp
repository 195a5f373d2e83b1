// The markup of laid-out text, item by item.
#include "engine/text_layout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "font_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace font_test;

// "colour:BBGGRR", "break", "big5:<glyph>@x,y" and "'<byte>'@x,y", space separated.
std::string Describe(const char* text, int charSpacing = 0, int lineSpacing = 0) {
  // The layout starts at the origin, and Next keeps filling item until the text is used up.
  TextLayout layout(text, 0, 0, charSpacing, lineSpacing);
  std::string out;
  LayoutItem item;
  char line[64];
  while (layout.Next(item)) {
    switch (item.kind) {
      case LAYOUT_COLOUR:
        std::snprintf(line, sizeof line, "colour:%06x", static_cast<unsigned>(item.colour));
        break;
      case LAYOUT_LINE_BREAK:
        std::snprintf(line, sizeof line, "break");
        break;
      case LAYOUT_BIG5:
        std::snprintf(line, sizeof line, "big5:%d@%d,%d", item.glyph, item.x, item.y);
        break;
      case LAYOUT_SINGLE_BYTE:
        // A single-byte glyph index is its byte minus 32, so adding 32 prints the original
        // character.
        std::snprintf(line, sizeof line, "'%c'@%d,%d", item.glyph + 32, item.x, item.y);
        break;
    }
    out += out.empty() ? "" : " ";
    out += line;
  }
  return out;
}

struct MarkupCase {
  const char* name;
  const char* text;
  const char* items;
};

class MarkupTest : public FontTest, public testing::WithParamInterface<MarkupCase> {};

TEST_P(MarkupTest, LaysTheTextOut) {
  LoadTestFonts();
  EXPECT_EQ(Describe(GetParam().text), GetParam().items) << GetParam().text;
}

// Each colour field is three bytes long and stops its value at the first non-digit: in
// "-c0070a0009" the fields are "007", "0a0" and "009", giving red 7, green 0 and blue 9. A code
// with fewer than nine bytes ends the text. A dash that is the trail of a Big5 pair never starts
// markup, and a missing pair takes no width.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkupTest,
    testing::Values(MarkupCase{"Red", "-c255000000A", "colour:0000ff 'A'@0,0"},
                    MarkupCase{"Blue", "-c000000255A", "colour:ff0000 'A'@0,0"},
                    MarkupCase{"FieldsStopAtANonDigit", "-c0070a0009", "colour:090007"},
                    MarkupCase{"ColourMidText", "A-c000255000B", "'A'@0,0 colour:00ff00 'B'@5,0"},
                    MarkupCase{"DashAloneIsAGlyph", "-d", "'-'@0,0 'd'@5,0"},
                    MarkupCase{"LineBreak", "AB\nC", "'A'@0,0 'B'@5,0 break 'C'@0,12"},
                    MarkupCase{"Big5Found",
                               "\xA4\x40" /* 一 */ "Z", "big5:1@0,0 'Z'@12,0"},
                    MarkupCase{"Big5MissingIsSkippedWithoutAGap", "\xB0\xB0Z", "'Z'@0,0"},
                    MarkupCase{
                        "TrailDashIsNoColourCode", "\xA4-c255000000",
                        "big5:0@0,0 'c'@12,0 '2'@17,0 '5'@22,0 '5'@27,0 '0'@32,0 '0'@37,0 '0'@42,0 "
                        "'0'@47,0 '0'@52,0 '0'@57,0"},
                    MarkupCase{"TrailDashBeforeX", "\xA4-x", "big5:0@0,0 'x'@12,0"},
                    MarkupCase{"TrailNewlineBelongsToItsPair", "\xA4\nA", "'A'@0,0"},
                    MarkupCase{"TrailingLeadByteEndsTheText", "A\xA4", "'A'@0,0"},
                    MarkupCase{"ShortColourCodeEndsTheText", "A-c25500000", "'A'@0,0"},
                    MarkupCase{"DashCAtTheEnd", "A-c", "'A'@0,0"},
                    MarkupCase{"ControlBytesAdvance", "\tA", "'\t'@0,0 'A'@5,0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkupTest, SpacingMovesThePen) {
  LoadTestFonts();
  // Spacings of 3 and 2 put B at 5+3 = 8, the second line at 12+2 = 14, and C at 12+3 = 15.
  EXPECT_EQ(Describe("AB\n\xA4\xA4" /* 中 */ "C", 3, 2),
            "'A'@0,0 'B'@8,0 break big5:2@0,14 'C'@15,14");
}

// A single-byte character advances by half the font's width,
// rounded down (text_layout.cpp); the test font is 10 wide, so odd widths
// come from their own fonts here.
TEST_F(MarkupTest, ASingleByteCharacterAdvancesByHalfTheFontsWidthRoundedDown) {
  const struct {
    int width;
    const char* items;
  } cases[] = {
      {10, "'A'@0,0 'B'@5,0 'C'@10,0"},
      {7, "'A'@0,0 'B'@3,0 'C'@6,0"},
      {9, "'A'@0,0 'B'@4,0 'C'@8,0"},
      {1, "'A'@0,0 'B'@0,0 'C'@0,0"},
  };
  // Traced: a width of 7 advances 3, a width of 9 advances 4, and a width of 1 advances 0, so all
  // three letters stack at x = 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    ResetFonts();
    WriteTestFonts();
    // This replaces the default single-byte font file with one c.width pixels wide before the
    // fonts are loaded.
    WriteFile("EFont.Fon",
              datakit::EncodeFontFile(SolidFont(c.width, CELL_SIZE, c.width * CELL_SIZE, 96, 1)));
    LoadFonts(nullptr);
    ASSERT_EQ(g_AsciiFont->loaded, 1);
    ASSERT_EQ(BitmapFont_GetWidth(*g_AsciiFont), c.width);
    EXPECT_EQ(Describe("ABC"), c.items);
  }
}

TEST_F(MarkupTest, NullTextIsEmpty) {
  LoadTestFonts();
  EXPECT_EQ(Describe(nullptr), "");
}

TEST_F(MarkupTest, WithoutFontsNothingHasWidthAndNoBig5CharacterIsFound) {
  // Without loaded fonts, every advance is zero and the Big5 pair is skipped, but the line break
  // is still reported.
  EXPECT_EQ(Describe("A\xA4\x40"
                     "B\nC"),
            "'A'@0,0 'B'@0,0 break 'C'@0,0");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
