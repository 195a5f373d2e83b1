#pragma once
// The pixel arithmetic of glyph drawing: a 0x00BBGGRR colour packed into a
// display pixel, and coverage weights out of 255 blended into display pixels.
// Channels sit at the display format's positions (red at bit 11 in 565, at
// bit 10 in 555) and every channel is (colour x w + pixel x (255 - w)) >> 8.
#include <cstdint>

// 0x00BBGGRR into a 565 or 555 pixel.
std::uint16_t PackTextColour(std::uint32_t colour, bool is565);

// One pixel: (colour x w + pixel x (255 - w)) >> 8 per channel.
std::uint16_t BlendGlyphPixel(std::uint16_t pixel, std::uint16_t colour, std::uint8_t weight,
                              bool is565);

// A run of pixels, each blended by its own weight; a weight of 0 leaves the
// pixel untouched.
void BlendGlyphSpan(std::uint16_t* pixels, std::uint16_t colour, const std::uint8_t* weights,
                    int count, bool is565);
