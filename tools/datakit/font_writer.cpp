/*
 * Serialises a FontDescription into the font file's 64-byte header followed by its glyph bytes,
 * and a list of Big5 codes into the code table, with everything little-endian and written as
 * given.
 */
#include "font_writer.h"

#include "byte_writer.h"

namespace datakit {

std::vector<std::uint8_t> EncodeFontFile(const FontDescription& font) {
  ByteWriter writer;
  // Header: 8 zero bytes, width, height, 4 zero bytes, bytes per glyph, glyph count, then 36 zero
  // bytes, 64 in all.
  writer.Zeros(8);
  writer.I32(font.width);
  writer.I32(font.height);
  writer.Zeros(4);
  writer.I32(font.bytesPerGlyph);
  writer.I32(font.glyphCount);
  writer.Zeros(36);
  writer.Bytes(font.glyphs.data(), font.glyphs.size());
  return writer.Data();
}

std::vector<std::uint8_t> EncodeBig5CodeTable(std::span<const std::uint16_t> codes) {
  ByteWriter writer;
  for (const std::uint16_t code : codes) {
    writer.U16(code);
  }
  return writer.Data();
}

}  // namespace datakit
