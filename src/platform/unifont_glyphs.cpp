/*
 * Parses Unifont's hex text into a table of 65536 glyphs indexed by code point. LoadUnifontHex
 * reads the whole file into memory and hands it to ParseUnifontHex, which splits it into lines and
 * passes each non-empty one to ParseHexLine, which fills one slot of the caller's table. Glyphs
 * from several calls accumulate, and a later line for the same code point replaces an earlier one.
 * A malformed line stops the parse, but the lines before it stay stored.
 */
#include "platform/unifont_glyphs.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace plat {

namespace {

// Succeeds only when every digit is consumed and the value fits in 32 bits, so an empty span, a
// sign or trailing characters fail.
bool ParseHex(std::string_view digits, std::uint32_t& out) {
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out, 16);
  return error == std::errc{} && end == digits.data() + digits.size();
}

bool ParseHexLine(std::string_view line, UnifontGlyphs& out) {
  const std::size_t colon = line.find(':');
  std::uint32_t codePoint = 0;
  if (colon == std::string_view::npos || !ParseHex(line.substr(0, colon), codePoint)) {
    return false;
  }
  const std::string_view bitmap = line.substr(colon + 1);
  // 32 digits give 2 digits a row (8 pixels wide), 64 give 4 (16 wide); any other length is
  // refused below.
  const std::size_t digitsPerRow = bitmap.size() / 16;
  if (bitmap.size() % 16 != 0 || (digitsPerRow != 2 && digitsPerRow != 4)) {
    return false;
  }
  HexGlyph glyph;
  glyph.width = static_cast<int>(digitsPerRow) * 4;
  for (std::size_t row = 0; row < 16; ++row) {
    std::uint32_t bits = 0;
    if (!ParseHex(bitmap.substr(row * digitsPerRow, digitsPerRow), bits)) {
      return false;
    }
    // Left-aligns the row so bit 15 is the leftmost pixel: the 8-wide row 0xA5 is stored as
    // 0xA500.
    glyph.rows[row] = static_cast<std::uint16_t>(bits << (16 - glyph.width));
  }
  // Code points beyond the table still parse but are dropped, so their lines count as well formed.
  if (codePoint < out.byCodePoint.size()) {
    out.byCodePoint[codePoint] = glyph;
  }
  return true;
}

}  // namespace

bool ParseUnifontHex(std::string_view content, UnifontGlyphs& out) {
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
    // Accepts CRLF line ends as well as LF.
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    if (!line.empty() && !ParseHexLine(line, out)) {
      return false;
    }
  }
  return true;
}

bool LoadUnifontHex(const std::string& path, UnifontGlyphs& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return false;
  }
  std::ostringstream content;
  content << file.rdbuf();
  return ParseUnifontHex(content.str(), out);
}

}  // namespace plat
