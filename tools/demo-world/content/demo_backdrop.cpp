/*
 * Builds single-colour RGB backgrounds and paints rectangles, cell blocks, discs and a chequer
 * shade into them in place. NewDemoBackdrop makes the image; DemoBackdropPainter holds a reference
 * to it, so the image must outlive the painter. Every drawing call keeps within the image before
 * Put writes a pixel.
 */
#include "demo-world/content/demo_backdrop.h"

#include <algorithm>

#include "game/world/map_view.h"

namespace datakit {

JpegImage NewDemoBackdrop(std::int32_t width, std::int32_t height, DemoColour fill) {
  // Samples are interleaved R, G, B, one pixel after another, row by row.
  JpegImage image{width, height, 3, {}};
  image.samples.reserve(static_cast<std::size_t>(width) * height * 3);
  for (std::int32_t n = 0; n < width * height; ++n) {
    image.samples.push_back(static_cast<std::uint8_t>(fill.r));
    image.samples.push_back(static_cast<std::uint8_t>(fill.g));
    image.samples.push_back(static_cast<std::uint8_t>(fill.b));
  }
  return image;
}

void DemoBackdropPainter::Rect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                               DemoColour c) {
  // The bounds are half-open and clipped to the image, so a rectangle with x1 <= x0 paints
  // nothing.
  for (std::int32_t y = std::max(0, y0); y < std::min(image_.height, y1); ++y) {
    for (std::int32_t x = std::max(0, x0); x < std::min(image_.width, x1); ++x) {
      Put(x, y, c);
    }
  }
}

void DemoBackdropPainter::Cells(DemoCellRect cells, DemoColour c) {
  // For example, cells [1, 3) map to the pixels [MAP_CELL_PIXELS, 3 * MAP_CELL_PIXELS).
  Rect(cells.c0 * MAP_CELL_PIXELS, cells.r0 * MAP_CELL_PIXELS, cells.c1 * MAP_CELL_PIXELS,
       cells.r1 * MAP_CELL_PIXELS, c);
}

void DemoBackdropPainter::Disc(std::int32_t cx, std::int32_t cy, std::int32_t radius,
                               DemoColour c) {
  for (std::int32_t y = cy - radius; y <= cy + radius; ++y) {
    for (std::int32_t x = cx - radius; x <= cx + radius; ++x) {
      // Put does not check bounds, so each pixel of the bounding square is tested here.
      if (x >= 0 && y >= 0 && x < image_.width && y < image_.height &&
          (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) {
        Put(x, y, c);
      }
    }
  }
}

void DemoBackdropPainter::Shade() {
  for (std::int32_t y = 0; y < image_.height; ++y) {
    for (std::int32_t x = 0; x < image_.width; ++x) {
      // For example, (30, 10) gives 1 + 0, which is odd, so d = 8; (30, 30) gives 2, so d = 0.
      // Each call darkens the image again.
      const int d = ((x / 24 + y / 24) % 2) * 8;
      const std::size_t at = (static_cast<std::size_t>(y) * image_.width + x) * 3;
      for (std::size_t channel = 0; channel < 3; ++channel) {
        image_.samples[at + channel] =
            static_cast<std::uint8_t>(std::max(0, image_.samples[at + channel] - d));
      }
    }
  }
}

void DemoBackdropPainter::Put(std::int32_t x, std::int32_t y, DemoColour c) {
  // There is no bounds check here, so callers must clip.
  const std::size_t at = (static_cast<std::size_t>(y) * image_.width + x) * 3;
  image_.samples[at] = static_cast<std::uint8_t>(c.r);
  image_.samples[at + 1] = static_cast<std::uint8_t>(c.g);
  image_.samples[at + 2] = static_cast<std::uint8_t>(c.b);
}

}  // namespace datakit
