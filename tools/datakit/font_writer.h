#pragma once
// Writes the font formats the game reads: a bitmap font file (64-byte header,
// then glyph slots) and the Big5 code table that numbers the Chinese glyphs.
// Header values are written as given, so tests can describe broken files too.
#include <cstdint>
#include <span>
#include <vector>

namespace datakit {

struct FontDescription {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t bytesPerGlyph = 0;
  std::int32_t glyphCount = 0;
  std::vector<std::uint8_t> glyphs;  // written after the header as they are
};

std::vector<std::uint8_t> EncodeFontFile(const FontDescription& font);

// One little-endian 16-bit code (lead x 256 + trail) after the other.
std::vector<std::uint8_t> EncodeBig5CodeTable(std::span<const std::uint16_t> codes);

}  // namespace datakit
