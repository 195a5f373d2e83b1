/*
 * Draws one frame of a battle pointer shape on a fresh Marks canvas and returns it as a picture.
 * DemoBattlePointerFrame picks the shape's helpers, which set pixels by offset from the centre.
 * Marks::Frame then packs those pixels to RGB565 and adds a dark one-pixel outline around every
 * mark. The frame index drives Breath, a 0..1..0 cosine that pulls the brackets and ring inward by
 * up to three pixels and switches the crosshair's colour. Shapes 17 to 20 get markers; any other
 * value, 16 included, gets the crosshair.
 */
#include "demo-world/content/demo_battle_pointer.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "demo-world/content/demo_paint.h"
#include "engine/pixel_funcs.h"

namespace datakit {

namespace {

constexpr int kSide = DEMO_BATTLE_POINTER_SIDE;
// With the header's side of 32 this is 16, and it is also the hot spot, so pixel (16, 16) sits
// under the pointer.
constexpr int kCentre = kSide / 2;
constexpr double kPi = 3.14159265358979;

constexpr DemoColour kOutline{20, 16, 24};
constexpr DemoColour kAim{245, 245, 245};
constexpr DemoColour kAimDim{200, 200, 210};
constexpr DemoColour kFoeCommand{235, 45, 35};
constexpr DemoColour kAllyMagic{70, 225, 95};
constexpr DemoColour kFoeItem{255, 160, 30};
constexpr DemoColour kAllyItem{70, 165, 255};

// The marks of one frame, each drawn with a dark edge so that it reads on the
// sky as on the grass.
class Marks {
 public:
  // Pixels off the canvas are dropped without error, so helpers may draw past the edge. A later
  // Put on the same pixel replaces the earlier colour.
  void Put(int x, int y, DemoColour c) {
    if (x >= 0 && y >= 0 && x < kSide && y < kSide) {
      at_[static_cast<std::size_t>(y * kSide + x)] = c;
      set_[static_cast<std::size_t>(y * kSide + x)] = true;
    }
  }
  // Offsets from the centre.
  void PutAround(int dx, int dy, DemoColour c) { Put(kCentre + dx, kCentre + dy, c); }

  // A pixel that was set keeps its colour. An unset pixel that touches a set one, diagonals
  // included, becomes the outline colour. Every other pixel stays colour 0 with alpha 0, so it is
  // transparent.
  PictureFrame Frame() const {
    PictureFrame frame;
    frame.width = kSide;
    frame.height = kSide;
    frame.hotX = kCentre;
    frame.hotY = kCentre;
    frame.pixels.assign(kSide * kSide, 0);
    frame.alpha.assign(kSide * kSide, 0);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const auto at = static_cast<std::size_t>(y * kSide + x);
        if (set_[at]) {
          frame.pixels[at] = PackRgb565(at_[at].r, at_[at].g, at_[at].b);
          frame.alpha[at] = DEMO_OPAQUE;
        } else if (NextToMark(x, y)) {
          frame.pixels[at] = PackRgb565(kOutline.r, kOutline.g, kOutline.b);
          frame.alpha[at] = DEMO_OPAQUE;
        }
      }
    }
    return frame;
  }

 private:
  // Scans the 3x3 block around (x, y) and skips neighbours off the canvas. Frame calls it only for
  // unset pixels, so the centre cell of the block never matches.
  bool NextToMark(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < kSide && ny < kSide &&
            set_[static_cast<std::size_t>(ny * kSide + nx)]) {
          return true;
        }
      }
    }
    return false;
  }

  std::array<DemoColour, kSide * kSide> at_{};
  std::array<bool, kSide * kSide> set_{};
};

// 0..1..0 over the shape's frames.
double Breath(int f, int count) {
  // Example with count 8: f 0 gives 0, f 2 gives 0.5 and f 4 gives 1. A count of 0 or less is
  // treated as 1, so any whole f gives 0.
  return 0.5 - 0.5 * std::cos(f * 2.0 * kPi / (count > 0 ? count : 1));
}

// The aiming crosshair: four arms, two pixels thick, around an open middle,
// and a dot.
void Crosshair(Marks& marks, DemoColour c) {
  // Right arm covers x 4..10 and left arm x -3..-9. The +1 mirrors each side around the
  // two-pixel-thick pair at columns 0 and 1, so the middle stays open.
  for (int d = 4; d <= 10; ++d) {
    for (int t = 0; t < 2; ++t) {
      marks.PutAround(d, t, c);
      marks.PutAround(-d + 1, t, c);
      marks.PutAround(t, d, c);
      marks.PutAround(t, -d + 1, c);
    }
  }
  // The middle is marked only at the diagonal pair (0, 0) and (1, 1).
  marks.PutAround(0, 0, c);
  marks.PutAround(1, 1, c);
}

// Four corner brackets `reach` pixels from the centre, two pixels thick.
void Brackets(Marks& marks, int reach, DemoColour c) {
  constexpr int kArm = 5;
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      for (int i = 0; i < kArm; ++i) {
        for (int t = 0; t < 2; ++t) {
          // Each corner gets an L of two five-pixel strokes, one along each axis. With reach 15
          // and sx = 1 the horizontal stroke covers x 11..15 on rows 15 and 14.
          marks.PutAround(sx * (reach - i), sy * (reach - t), c);
          marks.PutAround(sx * (reach - t), sy * (reach - i), c);
        }
      }
    }
  }
}

void Ring(Marks& marks, double radius, DemoColour c) {
  for (int y = -kCentre; y < kCentre; ++y) {
    for (int x = -kCentre; x < kCentre; ++x) {
      // Keeps pixels whose distance from the centre is within one pixel of radius. The loops span
      // -16..15, so the whole ring lies on the canvas.
      if (std::abs(std::hypot(x, y) - radius) < 1.0) {
        marks.PutAround(x, y, c);
      }
    }
  }
}

// A cross in the middle, `arm` pixels each way, two pixels thick.
void Cross(Marks& marks, int arm, int dx, int dy, DemoColour c) {
  for (int d = -arm; d <= arm; ++d) {
    for (int t = 0; t < 2; ++t) {
      marks.PutAround(dx + d, dy + t, c);
      marks.PutAround(dx + t, dy + d, c);
    }
  }
}

// A strike: two crossed diagonals.
void Strike(Marks& marks, DemoColour c) {
  for (int d = -3; d <= 3; ++d) {
    marks.PutAround(d, d, c);
    marks.PutAround(d + 1, d, c);
    marks.PutAround(d, -d, c);
    marks.PutAround(d + 1, -d, c);
  }
}

// A pouch: a round bag with its tied neck.
void Pouch(Marks& marks, DemoColour c) {
  for (int y = -2; y <= 4; ++y) {
    for (int x = -4; x <= 4; ++x) {
      // A disc of radius 4 centred one row below the middle. The row limit of -2 flattens its top
      // where the neck begins.
      if (std::hypot(x, y - 1) <= 4.0) {
        marks.PutAround(x, y, c);
      }
    }
  }
  for (int x = -2; x <= 2; ++x) {
    marks.PutAround(x, -4, c);
  }
  marks.PutAround(-1, -3, c);
  marks.PutAround(1, -3, c);
}

}  // namespace

bool IsDemoBattlePointerShape(std::int32_t shape) {
  // Inclusive range, 16..20.
  return shape >= DEMO_BATTLE_POINTER_FIRST_SHAPE && shape <= DEMO_BATTLE_POINTER_LAST_SHAPE;
}

PictureFrame DemoBattlePointerFrame(std::int32_t shape, int f, int count) {
  Marks marks;
  const double t = Breath(f, count);
  // The markers close in and open again.
  const int reach = 15 - static_cast<int>(std::lround(3 * t));
  switch (shape) {
    case 17:
      Brackets(marks, reach, kFoeCommand);
      Strike(marks, kFoeCommand);
      break;
    case 18:
      // The ring's radius follows reach: 13.5 when open, 10.5 when closed.
      Ring(marks, reach - 1.5, kAllyMagic);
      Cross(marks, 5, 0, 0, kAllyMagic);
      break;
    case 19:
      Brackets(marks, reach, kFoeItem);
      Pouch(marks, kFoeItem);
      break;
    case 20:
      Brackets(marks, reach, kAllyItem);
      Pouch(marks, kAllyItem);
      // Drawn after the pouch, so its white pixels replace pouch pixels where they overlap.
      Cross(marks, 2, 0, 1, kAim);
      break;
    default:
      // t is below 0.5 near the first and last frames, so the crosshair is bright there and dimmer
      // in the middle of the cycle.
      Crosshair(marks, t < 0.5 ? kAim : kAimDim);
      break;
  }
  return marks.Frame();
}

}  // namespace datakit
