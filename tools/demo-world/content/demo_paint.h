#pragma once
// What the pictures the demo world draws by code share: colours of three
// 8-bit channels held as ints (a blend or a shade may leave 0-255 before the
// colour is packed), the alpha plane's full opacity, and a frame painted
// pixel by pixel.
#include <cstdint>

#include "datakit/picture_writer.h"

namespace datakit {

// The alpha plane's opaque value (0 is clear).
inline constexpr int DEMO_OPAQUE = 128;

struct DemoColour {
  int r;
  int g;
  int b;
};

// The colour `t` of the way from `a` to `b`, each channel's fraction cut off
// (toward zero).
DemoColour DemoMix(DemoColour a, DemoColour b, double t);
// 565, each channel first clamped to 0-255.
std::uint16_t DemoPack565(DemoColour c);

// A frame being painted: 565 pixels, black, and with `withAlpha` an alpha
// plane, clear; a pixel put outside the frame is dropped.
struct DemoPainter {
  PictureFrame frame;

  DemoPainter(int width, int height, bool withAlpha);
  // Sets the pixel and, when the frame has an alpha plane, its alpha
  // (clamped to 0-DEMO_OPAQUE).
  void Put(int x, int y, DemoColour c, int alpha = DEMO_OPAQUE);
};

}  // namespace datakit
