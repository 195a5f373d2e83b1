// The data kit's font builder: Unifont's hex bitmaps into the game's fonts,
// read back by the game's own loader.
#include "datakit/font_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/pixel_target.h"
#include "engine/text_draw.h"
#include "engine/text_measure.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace datakit;

// One hex line from sixteen rows of `digits` hex digits each.
std::string HexLine(const char* codePoint, const std::vector<const char*>& rows) {
  // The code point, a colon, then every row's hex digits run together with no separator, ending in
  // a newline.
  std::string line = std::string(codePoint) + ":";
  for (const char* row : rows) {
    line += row;
  }
  return line + "\n";
}

// "A" 8 wide: a bar in column 0. U+4E2D (中) 16 wide: the top row full, a bar
// in column 15 below it. U+4E00 (一) 16 wide: one full middle row.
std::string TestHex() {
  // Two digits a row make an 8-wide glyph; 0x80 sets only the leftmost pixel.
  const std::vector<const char*> bar(16, "80");
  // Four digits a row make a 16-wide glyph; 0x0001 sets only the rightmost pixel.
  std::vector<const char*> zhong(16, "0001");
  zhong[0] = "FFFF";
  std::vector<const char*> yi(16, "0000");
  yi[8] = "FFFF";
  return HexLine("0041", bar) + HexLine("4E00", yi) + HexLine("4E2D", zhong);
}

UnifontGlyphs ParsedHex() {
  UnifontGlyphs glyphs;
  EXPECT_TRUE(ParseUnifontHex(TestHex(), glyphs));
  return glyphs;
}

TEST(UnifontHexTest, ReadsBothGlyphWidths) {
  const UnifontGlyphs glyphs = ParsedHex();
  // An 8-wide row is stored left-aligned in 16 bits, so 80 reads as 0x8000. A code point with no
  // line, here 0x42, keeps width 0.
  EXPECT_EQ(glyphs.byCodePoint[0x41].width, 8);
  EXPECT_EQ(glyphs.byCodePoint[0x41].rows[3], 0x8000);
  EXPECT_EQ(glyphs.byCodePoint[0x4E2D].width, 16);
  EXPECT_EQ(glyphs.byCodePoint[0x4E2D].rows[0], 0xFFFF);
  EXPECT_EQ(glyphs.byCodePoint[0x4E2D].rows[1], 0x0001);
  EXPECT_EQ(glyphs.byCodePoint[0x42].width, 0);
}

TEST(UnifontHexTest, AcceptsWindowsLineEnds) {
  UnifontGlyphs glyphs;
  std::string line = HexLine("0041", std::vector<const char*>(16, "80"));
  // Puts \r just before the final \n, giving a CRLF line end.
  line.insert(line.size() - 1, "\r");
  EXPECT_TRUE(ParseUnifontHex(line, glyphs));
  EXPECT_EQ(glyphs.byCodePoint[0x41].width, 8);
}

TEST(UnifontHexTest, RefusesMalformedLines) {
  UnifontGlyphs glyphs;
  // No colon, too few digits, a bad digit in the code point and a bad digit in the bitmap each
  // make the parse fail.
  EXPECT_FALSE(ParseUnifontHex("0041\n", glyphs));
  EXPECT_FALSE(ParseUnifontHex("0041:8080\n", glyphs));
  EXPECT_FALSE(ParseUnifontHex("00G1:80808080808080808080808080808080\n", glyphs));
  EXPECT_FALSE(ParseUnifontHex("0041:8080808080808080808080808080808Z\n", glyphs));
  EXPECT_TRUE(ParseUnifontHex("1F600:80808080808080808080808080808080\n", glyphs))
      << "other planes are passed over";
}

TEST(FontBuilderTest, CollectsTheDistinctBig5CharactersOfATextInOrder) {
  // The result is in ascending code order, not order of appearance: A4A4 comes first in the text
  // but after A440 in the list. ASCII bytes and the last lead byte, which has no trail byte, are
  // left out, and the repeated pair is counted once.
  EXPECT_EQ(Big5CodesOfText("A\xA4\xA4"
                            "B\xA4\x40\xA4\xA4\xB0"),
            (std::vector<std::uint16_t>{0xA440, 0xA4A4}));
}

TEST(FontBuilderTest, ChineseFontKeepsOnlyCharactersWithAGlyph) {
  // 0xA4A4 is 中 (U+4E2D), 0xA440 is 一 (U+4E00); 0xA4A1 has no glyph here.
  const std::uint16_t codes[] = {0xA4A4, 0xA4A1, 0xA440, 0xA4A4};
  // The codes come out deduplicated and sorted, and 0xA4A1 is dropped.
  const ChineseFontFiles files = BuildChineseFont(codes, ParsedHex());
  EXPECT_EQ(files.codes, (std::vector<std::uint16_t>{0xA440, 0xA4A4}));
  EXPECT_EQ(files.font.width, 16);
  EXPECT_EQ(files.font.height, 16);
  EXPECT_EQ(files.font.bytesPerGlyph, 256);
  EXPECT_EQ(files.font.glyphCount, 2);
  // One byte a pixel gives 16 × 16 = 256 bytes a glyph, 512 for two glyphs. Because the codes are
  // sorted, the second glyph belongs to 0xA4A4.
  ASSERT_EQ(files.font.glyphs.size(), 512u);
  const std::uint8_t* zhong = files.font.glyphs.data() + 256;
  // Bytes 0 to 15 are the full top row at 255. Row 1 starts at byte 16 and is blank until its last
  // pixel at byte 31.
  EXPECT_EQ(zhong[0], 255);
  EXPECT_EQ(zhong[15], 255);
  EXPECT_EQ(zhong[16], 0);
  EXPECT_EQ(zhong[31], 255);
}

TEST(FontBuilderTest, AsciiCellsAre16WideWithTheGlyphInTheLeftHalf) {
  const FontDescription font = BuildAsciiFont(ParsedHex());
  EXPECT_EQ(font.width, 16);
  // 96 cells start at 0x20, so 'A' is cell 0x41 - 0x20 = 33, starting at byte 33 × 256.
  EXPECT_EQ(font.glyphCount, 96);
  const std::uint8_t* a = font.glyphs.data() + (0x41 - 0x20) * 256;
  EXPECT_EQ(a[0], 255);
  // The 8-wide glyph's bar lands in column 0 only, and byte 8 stays 0 because the right half of
  // the cell is empty.
  EXPECT_EQ(a[1], 0);
  EXPECT_EQ(a[8], 0);
  const std::uint8_t* b = font.glyphs.data() + (0x42 - 0x20) * 256;
  EXPECT_EQ(std::count(b, b + 256, 255), 0) << "a character without a glyph is blank";
}

class BuiltFontsTest : public testing::Test {
 protected:
  void TearDown() override { ResetFonts(); }
};

TEST_F(BuiltFontsTest, WrittenFilesLoadAndDrawInTheGame) {
  const std::uint16_t codes[] = {0xA4A4, 0xA440};
  ASSERT_TRUE(WriteFontFiles(".", codes, ParsedHex()));
  // Reads the files just written into the current folder, which is the test's own temporary
  // folder. TearDown resets the fonts' global state afterwards.
  LoadFonts(nullptr);
  ASSERT_EQ(g_Big5CodeCount, 2);
  ASSERT_EQ(g_ChineseFont->loaded, 1);
  ASSERT_EQ(g_AsciiFont->loaded, 1);
  // The width is 8 for the ASCII letter plus 16 for the two-byte character, so an ASCII letter
  // measures at its glyph's width even though its cell is 16 wide.
  EXPECT_EQ(MeasureStringWidth("A\xA4\xA4", 0), 8 + 16);

  std::vector<std::uint16_t> pixels(800 * 600);
  // An 800 × 600 target with a row stride of 800, so pixel (x, y) is pixels[y * 800 + x].
  const PixelTarget target{pixels.data(), 800, 600, 800, true};
  DrawStringToPixels("\xA4\xA4" /* 中 */, 0, 0, target, 0xFFFFFF, 0, 0);
  EXPECT_NE(pixels[0], 0);
  // In row 1, column 15 is set by the glyph's right bar, and column 14 beside it is not.
  EXPECT_NE(pixels[800 + 15], 0);
  EXPECT_EQ(pixels[800 + 14], 0);
}

TEST_F(BuiltFontsTest, DemoFontsFromUnifontHoldTheTextsCharacters) {
  // Needs the installed Unifont file at kUnifontHexPath, so the test is skipped without it.
  if (!std::filesystem::exists(kUnifontHexPath)) {
    GTEST_SKIP() << "unifont is not installed";
  }
  ASSERT_TRUE(WriteDemoFonts(".", "\xA4\xA4\xA4\xE5" /* 中文 */ "\xB0\xDA" /* 問 */));
  LoadFonts(nullptr);
  // Three distinct codes are stored in sorted order A4A4, A4E5, B0DA, so 0xA4E5 is found at index
  // 1.
  EXPECT_EQ(g_Big5CodeCount, 3);
  EXPECT_EQ(FindBig5Glyph(0xA4E5), 1);
  EXPECT_EQ(MeasureStringWidth("OK\xB0\xDA", 0), 8 + 8 + 16);
}

TEST(FontBuilderTest, EveryBig5CharacterOfCodePage950Maps) {
  const std::vector<std::uint16_t> all = AllBig5Codes();
  // More than 13000 codes, kept sorted so that binary_search works on them.
  EXPECT_GT(all.size(), 13000u);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  EXPECT_TRUE(std::binary_search(all.begin(), all.end(), std::uint16_t{0xA4A4}));
  EXPECT_FALSE(std::binary_search(all.begin(), all.end(), std::uint16_t{0xA480}))
      << "0x80 is no trail byte";
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
