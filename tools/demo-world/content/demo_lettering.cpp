/*
 * Draws text into picture frames using Unifont glyphs that are read once from kUnifontHexPath.
 * Each call decodes its UTF-8 into code points, advances by GlyphWidth for each one, and paints
 * every set glyph bit as a scale x scale block. Measuring and drawing share GlyphWidth, so
 * DemoWordsWidth matches how far DrawDemoWords moves, and DrawDemoWordsCentred uses that width to
 * centre the text.
 */
#include "demo-world/content/demo_lettering.h"

#include <vector>

#include "datakit/font_builder.h"

namespace datakit {

namespace {

// Read once: every picture with words draws from the same glyphs.
const UnifontGlyphs* Glyphs() {
  // These are function-local statics, so the load runs only on the first call. A failed load is
  // remembered, and later calls return null without reading the file again.
  static UnifontGlyphs glyphs;
  static const bool loaded = LoadUnifontHex(kUnifontHexPath, glyphs);
  return loaded ? &glyphs : nullptr;
}

// The code points of a UTF-8 text (of the Basic Multilingual Plane; a byte
// that starts no character of it is skipped).
std::vector<std::uint32_t> CodePoints(std::string_view utf8) {
  std::vector<std::uint32_t> points;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<std::uint8_t>(utf8[i]);
    // The lead byte sets the length: below 0x80 gives 1, 110xxxxx gives 2 and 1110xxxx gives 3.
    // Stray continuation bytes and four-byte leads give 0 and are skipped one byte at a time.
    const std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : 0;
    if (length == 0 || i + length > utf8.size()) {
      ++i;
      continue;
    }
    // For example, C3 A9 becomes 0x03 from C3 & 0x1F, and then (0x03 << 6) | 0x29 = 0xE9.
    std::uint32_t point = length == 1 ? byte : byte & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t k = 1; k < length; ++k) {
      point = point << 6 | (static_cast<std::uint8_t>(utf8[i + k]) & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

std::int32_t GlyphWidth(const UnifontGlyphs* glyphs, std::uint32_t point) {
  const int width = glyphs != nullptr && point < glyphs->byCodePoint.size()
                        ? glyphs->byCodePoint[point].width
                        : 0;
  // A zero width, whether for a missing glyph or glyphs that were never loaded, falls back to 8
  // below 0x80 and 16 otherwise, so widths can still be measured without the font file.
  return width != 0 ? width : (point < 0x80 ? 8 : 16);
}

}  // namespace

std::int32_t DemoWordsWidth(std::string_view utf8, std::int32_t scale) {
  std::int32_t width = 0;
  for (const std::uint32_t point : CodePoints(utf8)) {
    width += GlyphWidth(Glyphs(), point) * scale;
  }
  return width;
}

bool DrawDemoWords(PictureFrame& frame, std::int32_t x, std::int32_t y, std::string_view utf8,
                   Lettering lettering) {
  const UnifontGlyphs* glyphs = Glyphs();
  if (glyphs == nullptr) {
    return false;
  }
  const std::int32_t s = lettering.scale;
  for (const std::uint32_t point : CodePoints(utf8)) {
    // Three-byte sequences decode to at most 0xFFFF, so every point reaching here indexes its own
    // glyph.
    const HexGlyph& glyph = glyphs->byCodePoint[point < 0x10000 ? point : 0];
    for (std::int32_t row = 0; row < FONT_CELL_SIZE; ++row) {
      for (std::int32_t column = 0; column < glyph.width; ++column) {
        // Each glyph row is a 16-bit mask with the leftmost pixel in the top bit, so column 3
        // tests 0x1000.
        if ((glyph.rows[static_cast<std::size_t>(row)] & (0x8000 >> column)) == 0) {
          continue;
        }
        for (std::int32_t py = y + row * s; py < y + (row + 1) * s; ++py) {
          // Bold makes each block one pixel wider, overlapping the next column's block or reaching
          // past the text's width.
          const std::int32_t right = x + (column + 1) * s + (lettering.bold ? 1 : 0);
          for (std::int32_t px = x + column * s; px < right; ++px) {
            if (px < 0 || py < 0 || px >= frame.width || py >= frame.height) {
              continue;
            }
            const std::size_t at = static_cast<std::size_t>(py) * frame.width + px;
            frame.pixels[at] = lettering.colour;
            if (!frame.alpha.empty()) {
              frame.alpha[at] = 128;
            }
          }
        }
      }
    }
    // The advance uses GlyphWidth rather than glyph.width, so an empty glyph still moves 8 or 16
    // pixels times the scale.
    x += GlyphWidth(glyphs, point) * s;
  }
  return true;
}

bool DrawDemoWordsCentred(PictureFrame& frame, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                          std::int32_t y1, std::string_view utf8, Lettering lettering) {
  const std::int32_t width = DemoWordsWidth(utf8, lettering.scale);
  const std::int32_t height = FONT_CELL_SIZE * lettering.scale;
  // The halving truncates: a rectangle 100 wide from x0 = 0 with text 33 wide starts at x 33. Text
  // wider than the rectangle starts left of x0 and is clipped only by the frame.
  return DrawDemoWords(frame, x0 + (x1 - x0 - width) / 2, y0 + (y1 - y0 - height) / 2, utf8,
                       lettering);
}

}  // namespace datakit
