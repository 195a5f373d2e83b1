/*
 * Blends a text colour over 565 or 555 display pixels by coverage weight: both are unpacked into
 * channels at the format's own widths, blended per channel and packed back in the same layout.
 */
#include "engine/glyph_blend.h"

#include "engine/pixel_funcs.h"
#include "engine/pixel_math.h"

namespace {

struct Channels {
  std::uint16_t red, green, blue;
};

// 565 keeps six green bits (0-63); 555 keeps five bits per channel and drops bit 15.
Channels Unpack(std::uint16_t pixel, bool is565) {
  using pixel_math::U16;
  if (is565) {
    return {U16(pixel >> 11), U16((pixel & 0x07E0) >> 5), U16(pixel & 0x001F)};
  }
  return {U16((pixel & 0x7C00) >> 10), U16((pixel & 0x03E0) >> 5), U16(pixel & 0x001F)};
}

std::uint16_t Pack(Channels c, bool is565) {
  return static_cast<std::uint16_t>((c.red << (is565 ? 11 : 10)) | (c.green << 5) | c.blue);
}

}  // namespace

std::uint16_t PackTextColour(std::uint32_t colour, bool is565) {
  // Red is the low byte and blue is byte 2; the top byte is ignored.
  const auto r = static_cast<std::int32_t>(colour & 0xFF);
  const auto g = static_cast<std::int32_t>((colour >> 8) & 0xFF);
  const auto b = static_cast<std::int32_t>((colour >> 16) & 0xFF);
  return is565 ? PackRgb565(r, g, b) : PackRgb555(r, g, b);
}

std::uint16_t BlendGlyphPixel(std::uint16_t pixel, std::uint16_t colour, std::uint8_t weight,
                              bool is565) {
  const Channels p = Unpack(pixel, is565);
  const Channels c = Unpack(colour, is565);
  using pixel_math::WeightBlend;
  return Pack({WeightBlend(c.red, p.red, weight), WeightBlend(c.green, p.green, weight),
               WeightBlend(c.blue, p.blue, weight)},
              is565);
}

void BlendGlyphSpan(std::uint16_t* pixels, std::uint16_t colour, const std::uint8_t* weights,
                    int count, bool is565) {
  for (int i = 0; i < count; ++i) {
    // Weight 0 is skipped: blending would give pixel x 255 >> 8, which turns a full channel of 31
    // into 30.
    if (weights[i] != 0) {
      pixels[i] = BlendGlyphPixel(pixels[i], colour, weights[i], is565);
    }
  }
}
