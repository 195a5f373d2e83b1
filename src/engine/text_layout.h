#pragma once
// Lays a Big5 string out the way every text call draws it. Markup: "\n" starts
// a new line under the first; "-c" and nine characters RRRGGGBBB set the colour
// (each field decimal up to its first non-digit); any other byte below 0x80 is
// a single-byte glyph advancing by half the single-byte font's width; a byte of
// 0x80 or more leads a two-byte character, looked up in the Big5 code table and
// skipped without a gap when it is not there. Trail bytes are never markup, and
// a text ends at its terminator even inside a pair or a colour code.
#include <cstdint>

enum LayoutItemKind { LAYOUT_LINE_BREAK, LAYOUT_COLOUR, LAYOUT_BIG5, LAYOUT_SINGLE_BYTE };

struct LayoutItem {
  LayoutItemKind kind = LAYOUT_LINE_BREAK;
  int x = 0, y = 0;          // the character's cell: the pen before its advance
  int glyph = 0;             // in the Chinese font (Big5) or the single-byte font
  std::int64_t advance = 0;  // pen movement, spacing included
  std::uint32_t colour = 0;  // LAYOUT_COLOUR: 0x00BBGGRR
};

class TextLayout {
 public:
  // A null text lays out as an empty one.
  TextLayout(const char* text, int x, int y, int charSpacing, int lineSpacing);

  // The next item, false at the end of the text.
  bool Next(LayoutItem& item);

  int CellWidth() const { return chineseWidth_; }
  int CellHeight() const { return chineseHeight_; }

 private:
  bool ReadColourCode(LayoutItem& item);
  void EmitCharacter(LayoutItem& item, LayoutItemKind kind, int glyph, std::int64_t advance);

  const unsigned char* cursor_;
  std::int64_t startX_;
  std::int64_t penX_;
  std::int64_t penY_;
  int charSpacing_;
  int lineSpacing_;
  int chineseWidth_;
  int chineseHeight_;
  int singleByteWidth_;
};
