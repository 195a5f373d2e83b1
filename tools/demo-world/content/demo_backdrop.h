#pragma once
// The maps' backgrounds: RGB pictures (written as JPEG) painted in pixels and
// in map cells (MAP_CELL_PIXELS square).
#include <cstdint>

#include "datakit/jpeg_writer.h"
#include "demo-world/content/demo_paint.h"

namespace datakit {

// Cells [c0, c1) x [r0, r1).
struct DemoCellRect {
  std::int32_t c0, r0, c1, r1;
};

// The cells on which the leader's footprint (two by two cells, placed by its
// top-left one) would meet that of someone standing at (column, row). The
// way the leader finds toward the pointer goes through people, and his step
// into one stops him for good; with these cells closed on the map, his way
// goes round the person as round a wall.
constexpr DemoCellRect DemoStandingGround(std::int32_t column, std::int32_t row) {
  return {column - 1, row - 1, column + 2, row + 2};
}

// A background of one colour.
JpegImage NewDemoBackdrop(std::int32_t width, std::int32_t height, DemoColour fill);

// Paints over a background; what falls outside it is dropped.
class DemoBackdropPainter {
 public:
  explicit DemoBackdropPainter(JpegImage& image) : image_(image) {}
  void Rect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, DemoColour c);
  void Cells(DemoCellRect cells, DemoColour c);
  // The pixels within `radius` of (cx, cy), edges included.
  void Disc(std::int32_t cx, std::int32_t cy, std::int32_t radius, DemoColour c);
  // A gentle chequer of darker squares (24 pixels), so that the camera's
  // movement shows.
  void Shade();

 private:
  void Put(std::int32_t x, std::int32_t y, DemoColour c);
  JpegImage& image_;
};

}  // namespace datakit
