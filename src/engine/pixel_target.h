#pragma once
// A locked block of 16-bit pixels that text is drawn into: a surface's memory
// while it is locked, or a plain buffer in tests and benchmarks.
#include <cstdint>

struct PixelTarget {
  std::uint16_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitchPixels = 0;  // distance between row starts, in pixels
  bool is565 = true;    // false: 555
};
