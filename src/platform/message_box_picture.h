#pragma once
// The picture of the SDL backend's message box, drawn from Unifont's glyphs
// (unifont_glyphs.h) rather than by the window system, whose fonts may hold
// no Chinese: a caption strip, the text in lines (a line break starts a new
// one, a line wider than the box wraps), and an OK button under it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/unifont_glyphs.h"

namespace plat {

struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
};

// Pixels are 0xAARRGGBB, rows top first.
struct MessageBoxPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  PictureRect button;
};

inline constexpr std::uint32_t MESSAGE_BOX_TEXT_COLOUR = 0xFF101010;
inline constexpr std::uint32_t MESSAGE_BOX_CAPTION_COLOUR = 0xFFFFFFFF;
// Lines are wrapped to this width of text.
inline constexpr int MESSAGE_BOX_TEXT_WIDTH = 560;

// Caption and text are UTF-8 (bytes that do not decode show as U+FFFD); a
// character without a glyph is drawn as a hollow box of its width.
MessageBoxPicture DrawMessageBoxPicture(const UnifontGlyphs& glyphs, std::string_view captionUtf8,
                                        std::string_view textUtf8, bool buttonPressed);

}  // namespace plat
