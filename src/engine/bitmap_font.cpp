/*
 * Loads a bitmap font file, made of a FontFileHeader followed by glyphCount coverage records of
 * bytesPerGlyph bytes each, and blends glyphs into 16-bit pixel targets. Load reads the file, with
 * the read sized from the header. Parse then checks the header against the bytes present, copies
 * the glyph data and only then sets loaded; a font loads only once. Both draw functions read one
 * coverage byte per pixel from the first width × height bytes of a glyph's record.
 */
#include "engine/bitmap_font.h"

#include <algorithm>

#include "engine/byte_reader.h"
#include "engine/glyph_blend.h"
#include "platform/allocation.h"
#include "platform/file.h"

namespace {

// Requires a width and height of 1..MAX_GLYPH_SIDE and a glyphCount of 0 or more. bytesPerGlyph
// must cover width × height, which also rules out a negative value. All records must fit in the
// bytes left after the header: for 16×16 glyphs with 256 bytes each, 100 glyphs need 25600 bytes.
bool HeaderIsSound(const FontFileHeader& header, std::size_t glyphBytesInFile) {
  if (header.width <= 0 || header.height <= 0 || header.width > MAX_GLYPH_SIDE ||
      header.height > MAX_GLYPH_SIDE || header.glyphCount < 0) {
    return false;
  }
  const std::int64_t glyphArea = std::int64_t{header.width} * header.height;
  if (header.bytesPerGlyph < glyphArea) {
    return false;
  }
  const std::int64_t glyphBytes = std::int64_t{header.bytesPerGlyph} * header.glyphCount;
  return static_cast<std::uint64_t>(glyphBytes) <= glyphBytesInFile;
}

const std::uint8_t* GlyphCoverage(const BitmapFont& font, int glyph) {
  if (font.loaded == 0 || glyph < 0 || glyph >= font.header.glyphCount) {
    return nullptr;
  }
  return font.glyphs.data() + static_cast<std::size_t>(glyph) * font.header.bytesPerGlyph;
}

// The rows [first, last) of a glyph at y that lie inside both the clip and the target.
struct RowRange {
  int first, last;
};

// For y = -3 and height 16, with a clip of 0..480 and a target 480 high, rows 0..12 are drawn. Row
// 0 then reads coverage row 3 through row − y.
RowRange ClippedRows(int y, int height, const ClipRect& clip, const PixelTarget& target) {
  return {std::max({y, clip.top, 0}), std::min({y + height, clip.bottom, target.height})};
}

}  // namespace

bool BitmapFont_Load(BitmapFont& font, std::string_view fileName) {
  if (font.loaded != 0) {
    return false;
  }
  std::vector<std::uint8_t> file;
  return BitmapFont_ReadFile(fileName, file) && BitmapFont_Parse(font, file);
}

bool BitmapFont_ReadFile(std::string_view fileName, std::vector<std::uint8_t>& file) {
  return plat::ReadNamedFile(
      fileName,
      [](std::span<const std::uint8_t> start) -> std::uint64_t {
        ByteReader reader(start);
        FontFileHeader header{};
        if (!reader.ReadRecord(header) || header.bytesPerGlyph < 0 || header.glyphCount < 0) {
          return sizeof header;
        }
        return sizeof header + std::uint64_t{static_cast<std::uint32_t>(header.bytesPerGlyph)} *
                                   static_cast<std::uint32_t>(header.glyphCount);
      },
      file);
}

bool BitmapFont_Parse(BitmapFont& font, std::span<const std::uint8_t> file) {
  if (font.loaded != 0) {
    return false;
  }
  ByteReader reader(file);
  FontFileHeader header{};
  if (!reader.ReadRecord(header) || !HeaderIsSound(header, reader.Remaining())) {
    return false;
  }
  const std::size_t glyphBytes =
      static_cast<std::size_t>(header.bytesPerGlyph) * static_cast<std::size_t>(header.glyphCount);
  const auto glyphsInFile = file.subspan(sizeof(FontFileHeader), glyphBytes);
  // An allocation failure returns false before header and loaded are set, so the font stays
  // unloaded and can be loaded again.
  if (!plat::TryAllocate([&] { font.glyphs.assign(glyphsInFile.begin(), glyphsInFile.end()); })) {
    return false;
  }
  font.header = header;
  font.loaded = 1;
  return true;
}

int BitmapFont_GetWidth(const BitmapFont& font) {
  return font.header.width;
}

int BitmapFont_GetHeight(const BitmapFont& font) {
  return font.header.height;
}

void BitmapFont_DrawGlyph(const BitmapFont& font, int glyph, int x, int y, const ClipRect& clip,
                          const PixelTarget& target, std::uint16_t colour) {
  const std::uint8_t* coverage = GlyphCoverage(font, glyph);
  if (coverage == nullptr) {
    return;
  }
  const int width = font.header.width;
  const RowRange rows = ClippedRows(y, font.header.height, clip, target);
  const int firstColumn = std::max({x, clip.left, 0});
  const int lastColumn = std::min({x + width, clip.right, target.width});
  for (int row = rows.first; row < rows.last; ++row) {
    const std::uint8_t* weights = coverage + static_cast<std::ptrdiff_t>(row - y) * width;
    std::uint16_t* line = target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitchPixels;
    for (int column = firstColumn; column < lastColumn; ++column) {
      const std::uint8_t weight = weights[column - x];
      if (weight != 0) {
        line[column] = BlendGlyphPixel(line[column], colour, weight, target.is565);
      }
    }
  }
}

void BitmapFont_DrawGlyphRows(const BitmapFont& font, int glyph, int x, int y, const ClipRect& clip,
                              const PixelTarget& target, std::uint16_t colour) {
  const std::uint8_t* coverage = GlyphCoverage(font, glyph);
  if (coverage == nullptr) {
    return;
  }
  const int width = font.header.width;
  const RowRange rows = ClippedRows(y, font.header.height, clip, target);
  // The columns are held only to the target, not to clip.left and clip.right; the empty-span
  // return keeps BlendGlyphSpan from receiving a count of 0 or less.
  const int firstColumn = std::max(x, 0);
  const int lastColumn = std::min(x + width, target.width);
  if (firstColumn >= lastColumn) {
    return;
  }
  for (int row = rows.first; row < rows.last; ++row) {
    const std::uint8_t* weights = coverage + static_cast<std::ptrdiff_t>(row - y) * width;
    std::uint16_t* line = target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitchPixels;
    BlendGlyphSpan(line + firstColumn, colour, weights + (firstColumn - x),
                   lastColumn - firstColumn, target.is565);
  }
}
