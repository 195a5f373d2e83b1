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

namespace datakit {

inline constexpr const char* kUnifontHexPath = "/usr/share/unifont/unifont.hex";
inline constexpr int FONT_CELL_SIZE = 16;

// One glyph of the hex file: 16 rows, bit 15 the leftmost pixel. width 0
// marks a code point without a glyph.
struct HexGlyph {
  int width = 0;  // 8 or 16
  std::array<std::uint16_t, 16> rows{};
};

// The glyphs of the Basic Multilingual Plane by code point.
struct UnifontGlyphs {
  std::vector<HexGlyph> byCodePoint = std::vector<HexGlyph>(0x10000);
};

// Lines "XXXX:" + 32 or 64 hex digits; other planes are ignored. False on a
// malformed line.
bool ParseUnifontHex(std::string_view content, UnifontGlyphs& out);
bool LoadUnifontHex(const std::string& path, UnifontGlyphs& out);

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
