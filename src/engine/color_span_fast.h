#pragma once
// The wide version of BlendColorSpanMasked: eight pixels a step in SSE2
// registers with the same 16-bit lane arithmetic, so every pixel comes out bit
// for bit as the portable one gives it. Channels sit where the table's masks
// put them, so it runs after InitPixelFunctions.
#include <cstdint>

// Each of the n pixels whose weight m is not 0 := (colour x m + pixel x
// (255 - m)) >> 8 per channel; a weight of 0 leaves the pixel untouched.
void BlendColorSpanMaskedMmx(std::uint16_t* pixels, std::uint16_t colour,
                             const std::uint8_t* weights, std::int32_t n);
