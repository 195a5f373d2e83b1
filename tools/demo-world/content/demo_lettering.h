#pragma once
// Words drawn into the demo world's pictures, so that placeholder art says
// what it is: the glyphs of GNU Unifont (the fonts' source), scaled up by a
// whole factor, in one colour, opaque where the glyph's pixels are set.
#include <cstdint>
#include <string_view>

#include "datakit/picture_writer.h"

namespace datakit {

// The colour of the words drawn into the menus' placeholder art (565).
inline constexpr std::uint16_t DEMO_LETTER_COLOUR = 0xFFFF;
// The colour of words drawn on light faces (565 of 50, 30, 10).
inline constexpr std::uint16_t DEMO_DARK_LETTER_COLOUR = 0x30E1;
// The colour of the labels that dark panels carry beside the numbers the
// game draws on them (the battle's panels, the saves' header), gold beside
// the game's white and red text: (230, 204, 112).
inline constexpr std::uint16_t DEMO_PANEL_WORD_COLOUR = 0xE66E;

struct Lettering {
  std::uint16_t colour = 0xFFFF;  // 565
  std::int32_t scale = 1;         // each glyph pixel becomes scale x scale
  // Each stroke a pixel wider, to the right (past the text's width): small
  // words that must read on a coloured face.
  bool bold = false;
};

// The width in pixels of a UTF-8 text at `scale` (8 per half-width glyph,
// 16 per full-width one, times the scale).
std::int32_t DemoWordsWidth(std::string_view utf8, std::int32_t scale);

// Draws a UTF-8 text with its top-left at (x, y), clipped to the frame; the
// alpha plane, when the frame has one, becomes opaque under the glyphs.
// False when the glyphs cannot be read.
bool DrawDemoWords(PictureFrame& frame, std::int32_t x, std::int32_t y, std::string_view utf8,
                   Lettering lettering);
// The same, centred in the frame's rectangle (x0, y0) - (x1, y1).
bool DrawDemoWordsCentred(PictureFrame& frame, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                          std::int32_t y1, std::string_view utf8, Lettering lettering);

}  // namespace datakit
