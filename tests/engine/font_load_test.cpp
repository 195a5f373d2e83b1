// Loading the fonts and the Big5 code table, good files and hostile ones.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/fonts.h"
#include "font_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace font_test;

class FontLoadTest : public FontTest {};

TEST_F(FontLoadTest, LoadsAFontOnceAndKeepsItsGlyphs) {
  WriteFile("Test.Fon", datakit::EncodeFontFile(SolidFont(12, 12, 160, 3, 12)));
  BitmapFont font;
  ASSERT_TRUE(BitmapFont_Load(font, "Test.Fon"));
  EXPECT_EQ(font.loaded, 1);
  EXPECT_EQ(BitmapFont_GetWidth(font), 12);
  EXPECT_EQ(BitmapFont_GetHeight(font), 12);
  // 480 = three glyphs of 160 bytes each; the whole slots are kept, padding included.
  EXPECT_EQ(font.glyphs.size(), 480u);
  EXPECT_FALSE(BitmapFont_Load(font, "Test.Fon")) << "an already loaded font is not loaded again";
}

struct HostileFont {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> spoil;
};

// Overwrites a 32-bit header field in native byte order. The cases imply width at 8, height at 12,
// slot at 20 and count at 24, inside a 64-byte header.
void SetField(std::vector<std::uint8_t>& file, std::size_t offset, std::int32_t value) {
  std::memcpy(file.data() + offset, &value, sizeof value);
}

class HostileFontTest : public FontLoadTest, public testing::WithParamInterface<HostileFont> {};

TEST_P(HostileFontTest, IsRefusedAndLeavesTheFontEmpty) {
  std::vector<std::uint8_t> file = datakit::EncodeFontFile(SolidFont(12, 12, 160, 3, 12));
  GetParam().spoil(file);
  WriteFile("Bad.Fon", file);
  BitmapFont font;
  EXPECT_FALSE(BitmapFont_Load(font, "Bad.Fon"));
  EXPECT_EQ(font.loaded, 0);
  EXPECT_EQ(BitmapFont_GetWidth(font), 0);
  EXPECT_EQ(BitmapFont_GetHeight(font), 0);
  EXPECT_TRUE(font.glyphs.empty());
}

// Each case spoils a valid three-glyph 12 x 12 file in one way. For example, a slot of 143 is one
// byte short of 12 * 12 = 144.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileFontTest,
    testing::Values(HostileFont{"Empty", [](auto& f) { f.clear(); }},
                    HostileFont{"ShortHeader", [](auto& f) { f.resize(63); }},
                    HostileFont{"LastGlyphShort", [](auto& f) { f.pop_back(); }},
                    HostileFont{"GlyphLargerThanSlot", [](auto& f) { SetField(f, 20, 143); }},
                    HostileFont{"NegativeWidth", [](auto& f) { SetField(f, 8, -12); }},
                    HostileFont{"ZeroHeight", [](auto& f) { SetField(f, 12, 0); }},
                    HostileFont{"HugeWidth",
                                [](auto& f) {
                                  SetField(f, 8, 1 << 20);
                                  // The slot is made large enough for the wide glyph, so the slot
                                  // check alone does not catch this file.
                                  SetField(f, 20, 1 << 30);
                                }},
                    HostileFont{"NegativeCount", [](auto& f) { SetField(f, 24, -1); }},
                    HostileFont{"NegativeSlot", [](auto& f) { SetField(f, 20, -160); }},
                    HostileFont{"CountPastTheFile", [](auto& f) { SetField(f, 24, 4); }},
                    HostileFont{"OverflowingSize",
                                [](auto& f) {
                                  SetField(f, 20, 0x7FFFFFFF);
                                  // The slot size times the count overflows a 32-bit product.
                                  SetField(f, 24, 0x7FFFFFFF);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontLoadTest, MissingFileIsRefused) {
  BitmapFont font;
  EXPECT_FALSE(BitmapFont_Load(font, "Missing.Fon"));
  EXPECT_EQ(font.loaded, 0);
}

TEST_F(FontLoadTest, LoadFontsReadsTheTableAndBothFonts) {
  LoadTestFonts();
  EXPECT_EQ(g_Big5CodeCount, 3);
  // Glyph numbers follow the order of the codes in CFont.tbl.
  EXPECT_EQ(FindBig5Glyph(CODE_DASH), 0);
  EXPECT_EQ(FindBig5Glyph(CODE_YI), 1);
  EXPECT_EQ(FindBig5Glyph(CODE_ZHONG), 2);
  EXPECT_EQ(FindBig5Glyph(0xA441), -1);
  EXPECT_EQ(FindBig5Glyph(0xFFFF), -1);
  EXPECT_EQ(BitmapFont_GetWidth(*g_AsciiFont), SINGLE_BYTE_WIDTH);
}

TEST_F(FontLoadTest, TableReadsAtMostItsCapacity) {
  std::vector<std::uint16_t> codes;
  // One code more than the table holds, increasing from 0x8000.
  for (int i = 0; i <= BIG5_CODE_CAPACITY; ++i) {
    codes.push_back(static_cast<std::uint16_t>(0x8000 + i));
  }
  WriteFile("CFont.tbl", datakit::EncodeBig5CodeTable(codes));
  LoadFonts(nullptr);
  EXPECT_EQ(g_Big5CodeCount, BIG5_CODE_CAPACITY);
  EXPECT_EQ(FindBig5Glyph(codes[BIG5_CODE_CAPACITY - 1]), BIG5_CODE_CAPACITY - 1);
  EXPECT_EQ(FindBig5Glyph(codes[BIG5_CODE_CAPACITY]), -1);
}

TEST_F(FontLoadTest, TableOfOddSizeDropsTheLoneByte) {
  // Three bytes: the pair 0x40, 0xA4 is read low byte first as 0xA440, and the trailing 0xA4 is
  // dropped.
  WriteFile("CFont.tbl", {0x40, 0xA4, 0xA4});
  LoadFonts(nullptr);
  EXPECT_EQ(g_Big5CodeCount, 1);
  EXPECT_EQ(FindBig5Glyph(CODE_YI), 0);
}

TEST_F(FontLoadTest, MissingFilesLeaveNoCodesAndUnloadedFonts) {
  // Even without files, both font objects are created and left unloaded.
  LoadFonts(nullptr);
  EXPECT_EQ(g_Big5CodeCount, 0);
  ASSERT_TRUE(g_ChineseFont && g_AsciiFont);
  EXPECT_EQ(g_ChineseFont->loaded, 0);
  EXPECT_EQ(g_AsciiFont->loaded, 0);
}

TEST_F(FontLoadTest, LoadFontsDoesNothingWhileFontsExistAndAgainAfterFreeFonts) {
  LoadTestFonts();
  const std::uint16_t other[] = {0xB0B0};
  WriteFile("CFont.tbl", datakit::EncodeBig5CodeTable(other));
  // While fonts exist, LoadFonts does not read the new table, so the count stays 3.
  LoadFonts(nullptr);
  EXPECT_EQ(g_Big5CodeCount, 3);

  FreeFonts();
  EXPECT_FALSE(g_ChineseFont);
  EXPECT_FALSE(g_AsciiFont);
  // After FreeFonts the next LoadFonts reads the one-code table again.
  LoadFonts(nullptr);
  EXPECT_EQ(g_Big5CodeCount, 1);
  EXPECT_EQ(FindBig5Glyph(0xB0B0), 0);
}

TEST_F(FontLoadTest, LoadFontsRemembersTheTextSourceEveryTime) {
  LoadTestFonts([](int) -> const char* { return "first"; });
  // The text source is replaced even though the fonts are already loaded; id 4 now yields null
  // from the second lookup.
  LoadFonts([](int id) -> const char* { return id == 3 ? "second" : nullptr; });
  EXPECT_STREQ(GetFontText(3), "second");
  EXPECT_EQ(GetFontText(4), nullptr);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
