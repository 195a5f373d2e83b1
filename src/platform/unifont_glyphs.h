#pragma once
// GNU Unifont's bitmaps from its hex file ("unifont.hex"): one line a code
// point, "XXXX:" and then 32 or 64 hex digits, sixteen rows of a glyph 8 or
// 16 pixels wide. The data kit builds the game's fonts from them, and the SDL
// backend draws its message boxes with them, so that their Chinese reads on
// any display, whatever fonts it has.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Where Debian's "unifont" package puts the file.
inline constexpr const char* UNIFONT_HEX_PATH = "/usr/share/unifont/unifont.hex";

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
// A host path; false when the file cannot be read or is malformed.
bool LoadUnifontHex(const std::string& path, UnifontGlyphs& out);

}  // namespace plat
