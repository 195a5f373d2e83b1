/*
 * Lays out and draws the message box into a pixel buffer: caption and text are decoded from UTF-8,
 * the text is broken into lines, and the picture's size follows from the widest line, the caption
 * and fixed margins. Canvas then paints background, caption, lines, button and border in that
 * order, clipping every pixel to the picture, so later parts cover earlier ones. A code point with
 * no glyph takes 8 pixels if ASCII, else 16.
 */
#include "platform/message_box_picture.h"

#include <algorithm>
#include <string>

namespace plat {

namespace {

constexpr int kGlyphHeight = 16;
constexpr int kMargin = 16;
constexpr int kCaptionHeight = 24;
constexpr int kLineHeight = 20;
constexpr int kMinWidth = 240;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr char32_t kReplacement = 0xFFFD;

constexpr std::uint32_t kBackground = 0xFFF0F0F0;
constexpr std::uint32_t kBorder = 0xFF404040;
constexpr std::uint32_t kCaptionStrip = 0xFF28407A;
constexpr std::uint32_t kButtonFace = 0xFFE0E0E0;
constexpr std::uint32_t kButtonPressedFace = 0xFFC4C4C4;
constexpr std::uint32_t kButtonEdge = 0xFF505050;

// The sequence's code points; a byte that starts no well-formed sequence is
// one U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // Lead bytes 0xxxxxxx, 110xxxxx, 1110xxxx and 11110xxx start sequences of 1 to 4 bytes;
    // anything else gets length 0 and becomes U+FFFD. C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    char32_t point = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
    bool ok = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto trail = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      ok = (trail & 0xC0) == 0x80;
      point = point << 6 | (trail & 0x3F);
    }
    out.push_back(ok ? point : kReplacement);
    // A bad sequence consumes only its lead byte: E4 41 at the end decodes as U+FFFD then 'A'.
    i += ok ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

// A width of 0 in the table marks a code point with no glyph.
const HexGlyph* GlyphOf(const UnifontGlyphs& glyphs, char32_t point) {
  if (point >= glyphs.byCodePoint.size()) {
    return nullptr;
  }
  const HexGlyph& glyph = glyphs.byCodePoint[point];
  return glyph.width != 0 ? &glyph : nullptr;
}

int Advance(const UnifontGlyphs& glyphs, char32_t point) {
  const HexGlyph* glyph = GlyphOf(glyphs, point);
  return glyph != nullptr ? glyph->width : point < 0x80 ? 8 : 16;
}

int LineWidth(const UnifontGlyphs& glyphs, std::u32string_view line) {
  int width = 0;
  for (const char32_t point : line) {
    width += Advance(glyphs, point);
  }
  return width;
}

// The text's lines: a line break ends one, and a line wider than `width`
// breaks before the character that would cross it (a line holds at least one
// character).
std::vector<std::u32string> Lines(const UnifontGlyphs& glyphs, std::u32string_view text,
                                  int width) {
  // Starts with one empty line, so empty text still yields one line.
  std::vector<std::u32string> lines(1);
  int used = 0;
  for (char32_t point : text) {
    // Carriage returns are dropped, so CR LF breaks once.
    if (point == U'\r') {
      continue;
    }
    if (point == U'\n') {
      lines.emplace_back();
      used = 0;
      continue;
    }
    if (point == U'\t') {
      point = U' ';
    }
    const int advance = Advance(glyphs, point);
    // used > 0 keeps at least one character per line; at width 560, 35 characters of 16 pixels fit
    // and the 36th starts a new line.
    if (used > 0 && used + advance > width) {
      lines.emplace_back();
      used = 0;
    }
    lines.back().push_back(point);
    used += advance;
  }
  return lines;
}

class Canvas {
 public:
  explicit Canvas(MessageBoxPicture& picture) : picture_(picture) {}

  // Clips the rectangle to the picture, so parts outside it are not drawn.
  void Fill(const PictureRect& r, std::uint32_t colour) {
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, picture_.height); ++y) {
      for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, picture_.width); ++x) {
        picture_.pixels[static_cast<std::size_t>(y * picture_.width + x)] = colour;
      }
    }
  }
  void Frame(const PictureRect& r, std::uint32_t colour) {
    Fill({r.x, r.y, r.width, 1}, colour);
    Fill({r.x, r.y + r.height - 1, r.width, 1}, colour);
    Fill({r.x, r.y, 1, r.height}, colour);
    Fill({r.x + r.width - 1, r.y, 1, r.height}, colour);
  }
  // Draws the line from (x, y), clipped to `right`.
  void Text(const UnifontGlyphs& glyphs, std::u32string_view line, int x, int y, int right,
            std::uint32_t colour) {
    for (const char32_t point : line) {
      const int advance = Advance(glyphs, point);
      // The line ends at the first character that would cross right; nothing after it is drawn.
      if (x + advance > right) {
        return;
      }
      if (const HexGlyph* glyph = GlyphOf(glyphs, point)) {
        for (int row = 0; row < kGlyphHeight; ++row) {
          for (int column = 0; column < glyph->width; ++column) {
            // A glyph row is 16 bits with its leftmost pixel in bit 15; shifting by column brings
            // that column's bit to bit 15.
            if ((glyph->rows[static_cast<std::size_t>(row)] << column & 0x8000) != 0) {
              Fill({x + column, y + row, 1, 1}, colour);
            }
          }
        }
      } else if (point != U' ') {
        // The hollow box sits 1 pixel in from each side and 2 from top and bottom.
        Frame({x + 1, y + 2, advance - 2, kGlyphHeight - 4}, colour);
      }
      x += advance;
    }
  }

 private:
  MessageBoxPicture& picture_;
};

}  // namespace

MessageBoxPicture DrawMessageBoxPicture(const UnifontGlyphs& glyphs, std::string_view captionUtf8,
                                        std::string_view textUtf8, bool buttonPressed) {
  const std::u32string caption = DecodeUtf8(captionUtf8);
  const std::vector<std::u32string> lines =
      Lines(glyphs, DecodeUtf8(textUtf8), MESSAGE_BOX_TEXT_WIDTH);
  int textWidth = 0;
  for (const std::u32string& line : lines) {
    textWidth = std::max(textWidth, LineWidth(glyphs, line));
  }
  MessageBoxPicture picture;
  picture.width =
      std::max({kMinWidth, textWidth + 2 * kMargin,
                std::min(LineWidth(glyphs, caption), MESSAGE_BOX_TEXT_WIDTH) + 2 * kMargin});
  const int textTop = kCaptionHeight + kMargin;
  // Three lines give textTop 40, buttonTop 40 + 60 + 16 = 116 and height 116 + 28 + 16 = 160.
  const int buttonTop = textTop + static_cast<int>(lines.size()) * kLineHeight + kMargin;
  picture.height = buttonTop + kButtonHeight + kMargin;
  picture.pixels.assign(static_cast<std::size_t>(picture.width * picture.height), kBackground);
  picture.button = {(picture.width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight};

  Canvas canvas(picture);
  canvas.Fill({0, 0, picture.width, kCaptionHeight}, kCaptionStrip);
  // The caption starts 8 pixels in, 4 from the top, and is cut 8 pixels before the right edge.
  canvas.Text(glyphs, caption, kMargin / 2, (kCaptionHeight - kGlyphHeight) / 2,
              picture.width - kMargin / 2, MESSAGE_BOX_CAPTION_COLOUR);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    canvas.Text(glyphs, lines[i], kMargin, textTop + static_cast<int>(i) * kLineHeight,
                picture.width - kMargin, MESSAGE_BOX_TEXT_COLOUR);
  }
  canvas.Fill(picture.button, buttonPressed ? kButtonPressedFace : kButtonFace);
  canvas.Frame(picture.button, kButtonEdge);
  const std::u32string ok = U"OK";
  canvas.Text(glyphs, ok, picture.button.x + (kButtonWidth - LineWidth(glyphs, ok)) / 2,
              buttonTop + (kButtonHeight - kGlyphHeight) / 2, picture.width,
              MESSAGE_BOX_TEXT_COLOUR);
  // The border is drawn last so it stays on top of the caption strip.
  canvas.Frame({0, 0, picture.width, picture.height}, kBorder);
  return picture;
}

}  // namespace plat
