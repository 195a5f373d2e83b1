/*
 * Smooths a byte plane in place with a 3x3 kernel that weights the centre 8 and each neighbour 1,
 * out of 16.
 */
#include "engine/byte_plane_blur.h"

#include <cstddef>

void Blur3x3Bytes(std::uint8_t* plane, std::int32_t width, std::int32_t height) {
  const std::ptrdiff_t pitch = width;
  for (std::int32_t y = 1; y <= height - 3; ++y) {
    for (std::int32_t x = 1; x <= width - 3; ++x) {
      std::uint8_t* p = plane + y * pitch + x;
      const unsigned neighbours = p[-pitch - 1] + p[-pitch] + p[-pitch + 1] + p[-1] + p[1] +
                                  p[pitch - 1] + p[pitch] + p[pitch + 1];
      *p = static_cast<std::uint8_t>((8u * *p + neighbours) >> 4);
    }
  }
}
