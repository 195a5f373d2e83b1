#pragma once
// Builds the game's fonts from GNU Unifont's bitmaps ("unifont.hex"): the
// Chinese font holds 16x16 glyphs for a chosen set of Big5 characters (each
// mapped from code page 950 to Unicode), the single-byte font the ASCII glyphs
// 0x20-0x7F in the left half of 16x16 cells, since single-byte characters
// advance by half the font's width. Coverage is 0 or 255.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "font_writer.h"
#include "platform/unifont_glyphs.h"

namespace datakit {

inline constexpr const char* kUnifontHexPath = plat::UNIFONT_HEX_PATH;
inline constexpr int FONT_CELL_SIZE = 16;

using plat::HexGlyph;
using plat::LoadUnifontHex;
using plat::ParseUnifontHex;
using plat::UnifontGlyphs;

// The distinct Big5 codes of the two-byte characters in a Big5 text, ascending.
std::vector<std::uint16_t> Big5CodesOfText(std::string_view big5Text);

// Every Big5 code (leads 0xA1-0xF9) that code page 950 maps to Unicode.
std::vector<std::uint16_t> AllBig5Codes();

struct ChineseFontFiles {
  std::vector<std::uint16_t> codes;  // ascending; the characters that have a glyph
  FontDescription font;
};

// Characters that code page 950 does not map or Unifont does not draw are
// left out of both the table and the font.
ChineseFontFiles BuildChineseFont(std::span<const std::uint16_t> big5Codes,
                                  const UnifontGlyphs& glyphs);
FontDescription BuildAsciiFont(const UnifontGlyphs& glyphs);

// Writes "CFont.tbl", "CFont.Fon" and "EFont.Fon" into outDir.
bool WriteFontFiles(const std::string& outDir, std::span<const std::uint16_t> big5Codes,
                    const UnifontGlyphs& glyphs);

// The demo world's fonts: ASCII and the Chinese characters of its texts.
bool WriteDemoFonts(const std::string& outDir, std::string_view big5TextsUsed);

}  // namespace datakit
