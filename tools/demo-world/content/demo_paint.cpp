/*
 * Helpers for painting demo pictures in code: channel blends, clamped packing to 565, and a frame
 * painted one pixel at a time. DemoPainter owns its PictureFrame, and Put writes the colour and,
 * only when the frame was made with an alpha plane, the alpha too.
 */
#include "demo-world/content/demo_paint.h"

#include <algorithm>

#include "engine/pixel_funcs.h"

namespace datakit {

DemoColour DemoMix(DemoColour a, DemoColour b, double t) {
  // The cast truncates toward zero: from 0 to 255 at t 0.5 gives 127. A t outside 0-1 can leave
  // 0-255, which DemoPack565 clamps later.
  const auto mix = [t](int x, int y) { return static_cast<int>(x + (y - x) * t); };
  return DemoColour{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

std::uint16_t DemoPack565(DemoColour c) {
  return PackRgb565(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
}

DemoPainter::DemoPainter(int width, int height, bool withAlpha) {
  frame.width = width;
  frame.height = height;
  // Zeroed pixels start the frame black, and a zeroed alpha plane starts it clear.
  frame.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  if (withAlpha) {
    frame.alpha.assign(static_cast<std::size_t>(width) * height, 0);
  }
}

void DemoPainter::Put(int x, int y, DemoColour c, int alpha) {
  if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) {
    return;
  }
  // Row-major index; the bounds test above keeps it inside both planes.
  const std::size_t at = static_cast<std::size_t>(y) * frame.width + x;
  frame.pixels[at] = DemoPack565(c);
  if (!frame.alpha.empty()) {
    frame.alpha[at] = static_cast<std::uint8_t>(std::clamp(alpha, 0, DEMO_OPAQUE));
  }
}

}  // namespace datakit
