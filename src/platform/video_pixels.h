#pragma once
// The uncompressed layouts the video decoders write: frames are tightly
// packed (or `stride` pixels a row) and bottom-up, the first row in memory
// being the picture's bottom row.
#include <cstdint>

namespace plat {

enum class VideoPixels {
  Rgb555,  // 16 bits, x-R-G-B 1-5-5-5
  Rgb565,  // 16 bits, R-G-B 5-6-5
  Bgr24,   // B, G, R
  Bgr0,    // B, G, R, unused
  Yuy2,    // Y0, U, Y1, V for each two pixels
};

constexpr int VideoPixels_Bits(VideoPixels pixels) {
  switch (pixels) {
    case VideoPixels::Bgr24:
      return 24;
    case VideoPixels::Bgr0:
      return 32;
    default:
      return 16;
  }
}

}  // namespace plat
