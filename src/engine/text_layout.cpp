/*
 * Turns a Big5 string into a stream of items, one per call to Next: line breaks, colour changes,
 * and glyphs with their cell and advance. Pens are 64-bit and clamped to plus or minus 2^30 after
 * each step, so long or far-off text never overflows int when items are handed out. Font sizes are
 * read once at construction, so a font loaded later does not change an existing layout.
 */
#include "engine/text_layout.h"

#include <algorithm>

#include "engine/fonts.h"

namespace {

// Pens are kept far inside int so that adding a glyph's size never overflows;
// text that far off the screen draws nothing either way.
constexpr std::int64_t kPenLimit = std::int64_t{1} << 30;

int Clamped(std::int64_t pen) {
  return static_cast<int>(std::clamp(pen, -kPenLimit, kPenLimit));
}

// A null text points here, so Next sees the terminator at once.
const unsigned char kEmptyText[] = "";

constexpr int kColourCodeLength = 11;  // "-c" and RRRGGGBBB

int ParseColourField(const unsigned char* field) {
  int value = 0;
  // Reads at most three digits and stops at the first non-digit, so "12x" gives 12 and "abc" gives
  // 0.
  for (int i = 0; i < 3 && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10 + (field[i] - '0');
  }
  return value;
}

}  // namespace

TextLayout::TextLayout(const char* text, int x, int y, int charSpacing, int lineSpacing)
    : cursor_(text != nullptr ? reinterpret_cast<const unsigned char*>(text) : kEmptyText),
      startX_(x),
      penX_(x),
      penY_(y),
      charSpacing_(charSpacing),
      lineSpacing_(lineSpacing),
      chineseWidth_(g_ChineseFont ? BitmapFont_GetWidth(*g_ChineseFont) : 0),
      chineseHeight_(g_ChineseFont ? BitmapFont_GetHeight(*g_ChineseFont) : 0),
      singleByteWidth_(g_AsciiFont ? BitmapFont_GetWidth(*g_AsciiFont) : 0) {}

bool TextLayout::Next(LayoutItem& item) {
  while (*cursor_ != 0) {
    const unsigned char byte = *cursor_;
    if (byte == '\n') {
      ++cursor_;
      penX_ = startX_;
      // Every line is as tall as the Chinese font, whatever glyphs it holds. For example, height
      // 16 and spacing 2 move the pen down 18.
      penY_ = std::clamp(penY_ + chineseHeight_ + lineSpacing_, -kPenLimit, kPenLimit);
      item = LayoutItem{};
      item.kind = LAYOUT_LINE_BREAK;
      return true;
    }
    if (byte < 0x80) {
      // Reading cursor_[1] stays inside the string, because this byte is not the terminator.
      if (byte == '-' && cursor_[1] == 'c') {
        return ReadColourCode(item);
      }
      ++cursor_;
      // The glyph index is the byte minus 32, so a space is glyph 0. A font width of 16 with
      // spacing 1 advances 16/2 + 1 = 9.
      EmitCharacter(item, LAYOUT_SINGLE_BYTE, byte - 32,
                    std::int64_t{singleByteWidth_ / 2} + charSpacing_);
      return true;
    }
    const unsigned char trail = cursor_[1];
    if (trail == 0) {
      ++cursor_;  // a lead byte without its trail ends the text
      return false;
    }
    cursor_ += 2;
    // A code missing from the table emits nothing and takes no advance; the loop goes on to the
    // next byte.
    const int glyph = FindBig5Glyph(static_cast<std::uint16_t>(byte << 8 | trail));
    if (glyph >= 0) {
      EmitCharacter(item, LAYOUT_BIG5, glyph, std::int64_t{chineseWidth_} + charSpacing_);
      return true;
    }
  }
  return false;
}

bool TextLayout::ReadColourCode(LayoutItem& item) {
  // Checks that all nine field bytes exist before parsing, so the parse never reads past the
  // terminator.
  for (int i = 2; i < kColourCodeLength; ++i) {
    if (cursor_[i] == 0) {
      cursor_ += i;  // a short code runs into the terminator: the text ends
      return false;
    }
  }
  const int red = ParseColourField(cursor_ + 2);
  const int green = ParseColourField(cursor_ + 5);
  const int blue = ParseColourField(cursor_ + 8);
  cursor_ += kColourCodeLength;
  item = LayoutItem{};
  item.kind = LAYOUT_COLOUR;
  // Packs the fields as 0x00BBGGRR. For example, "-c255000128" gives red 255, green 0 and blue
  // 128, which is 0x008000FF.
  item.colour = static_cast<std::uint32_t>(red + green * 256 + blue * 65536);
  return true;
}

void TextLayout::EmitCharacter(LayoutItem& item, LayoutItemKind kind, int glyph,
                               std::int64_t advance) {
  item = LayoutItem{};
  item.kind = kind;
  // The item gets the pen position from before the advance, clamped to int range.
  item.x = Clamped(penX_);
  item.y = Clamped(penY_);
  item.glyph = glyph;
  item.advance = advance;
  penX_ = std::clamp(penX_ + advance, -kPenLimit, kPenLimit);
}
