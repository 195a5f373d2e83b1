#include "engine/glyph_blend.h"

#include "engine/pixel_funcs.h"

namespace {

struct Channels {
  unsigned red, green, blue;
};

Channels Unpack(std::uint16_t pixel, bool is565) {
  if (is565) {
    return {static_cast<unsigned>(pixel >> 11), static_cast<unsigned>((pixel & 0x07E0) >> 5),
            static_cast<unsigned>(pixel & 0x001F)};
  }
  return {static_cast<unsigned>((pixel & 0x7C00) >> 10),
          static_cast<unsigned>((pixel & 0x03E0) >> 5), static_cast<unsigned>(pixel & 0x001F)};
}

std::uint16_t Pack(Channels c, bool is565) {
  return static_cast<std::uint16_t>((c.red << (is565 ? 11 : 10)) | (c.green << 5) | c.blue);
}

unsigned Mix(unsigned colour, unsigned pixel, unsigned weight) {
  return (colour * weight + pixel * (255 - weight)) >> 8;
}

}  // namespace

std::uint16_t PackTextColour(std::uint32_t colour, bool is565) {
  const auto r = static_cast<std::int32_t>(colour & 0xFF);
  const auto g = static_cast<std::int32_t>((colour >> 8) & 0xFF);
  const auto b = static_cast<std::int32_t>((colour >> 16) & 0xFF);
  return is565 ? PackRgb565(r, g, b) : PackRgb555(r, g, b);
}

std::uint16_t BlendGlyphPixel(std::uint16_t pixel, std::uint16_t colour, std::uint8_t weight,
                              bool is565) {
  const Channels p = Unpack(pixel, is565);
  const Channels c = Unpack(colour, is565);
  return Pack(
      {Mix(c.red, p.red, weight), Mix(c.green, p.green, weight), Mix(c.blue, p.blue, weight)},
      is565);
}

void BlendGlyphSpan(std::uint16_t* pixels, std::uint16_t colour, const std::uint8_t* weights,
                    int count, bool is565) {
  for (int i = 0; i < count; ++i) {
    if (weights[i] != 0) {
      pixels[i] = BlendGlyphPixel(pixels[i], colour, weights[i], is565);
    }
  }
}
