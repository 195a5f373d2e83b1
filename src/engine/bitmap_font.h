#pragma once
// A bitmap font file: a 64-byte header, then one slot of bytesPerGlyph bytes
// per glyph. A glyph is `height` rows of `width` coverage bytes at the start of
// its slot: 0 transparent, 1-255 the weight of the text colour.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/pixel_target.h"

struct FontFileHeader {
  std::uint8_t unread0[8];
  std::int32_t width;
  std::int32_t height;
  std::int32_t unread16;
  std::int32_t bytesPerGlyph;
  std::int32_t glyphCount;
  std::uint8_t unread28[36];
};
static_assert(sizeof(FontFileHeader) == 64);
static_assert(offsetof(FontFileHeader, width) == 8);
static_assert(offsetof(FontFileHeader, height) == 12);
static_assert(offsetof(FontFileHeader, bytesPerGlyph) == 20);
static_assert(offsetof(FontFileHeader, glyphCount) == 24);

// Glyphs larger than this are refused: no text cell is bigger than the screen.
inline constexpr int MAX_GLYPH_SIDE = 1024;

struct BitmapFont {
  FontFileHeader header{};  // all zero unless a load succeeded
  std::int32_t loaded = 0;
  std::vector<std::uint8_t> glyphs;
};

// Left and top inclusive, right and bottom exclusive.
struct ClipRect {
  int left, top, right, bottom;
};

// False when the font is loaded already, the file does not open, the header
// is short or inconsistent (a glyph must fit its slot), or the file does not
// hold every glyph the header counts. A refused font stays unloaded.
bool BitmapFont_Load(BitmapFont& font, std::string_view fileName);
// The bytes of a font file its header names (the header and the glyphs it
// counts), never more however long the file; false when it does not open.
bool BitmapFont_ReadFile(std::string_view fileName, std::vector<std::uint8_t>& file);
// The same for a file already read whole.
bool BitmapFont_Parse(BitmapFont& font, std::span<const std::uint8_t> file);

int BitmapFont_GetWidth(const BitmapFont& font);
int BitmapFont_GetHeight(const BitmapFont& font);

// Blends glyph `glyph` with its top-left at (x, y), pixel by pixel, clipped to
// `clip` and to the target. `colour` is a display pixel. An unloaded font or a
// glyph number outside the font draws nothing.
void BitmapFont_DrawGlyph(const BitmapFont& font, int glyph, int x, int y, const ClipRect& clip,
                          const PixelTarget& target, std::uint16_t colour);

// The same glyph as one masked span per row: rows are clipped to `clip`,
// columns only to the target's width.
void BitmapFont_DrawGlyphRows(const BitmapFont& font, int glyph, int x, int y, const ClipRect& clip,
                              const PixelTarget& target, std::uint16_t colour);
