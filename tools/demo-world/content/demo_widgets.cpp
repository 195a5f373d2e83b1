/*
 * Paints the widget art (buttons, toggles, scroll bar parts, a spinning light ring and a label
 * panel) pixel by pixel and writes each set as one named multi-frame picture. It also emits the
 * scroll bar script op that places those parts. Each frame comes from a fresh WidgetPainter:
 * InsideRounded decides the shape, Bevel fills the body and edges, and Arrow or direct Put calls
 * add detail. The painted frame is then returned by value. The frame order inside each picture is
 * the index the game is given, so ScrollBarFrames and AddDemoScrollBar must agree on it.
 */
#include "demo-world/content/demo_widgets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "datakit/picture_writer.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_paint.h"
#include "engine/pixel_funcs.h"
#include "platform/file.h"

namespace datakit {

namespace {

// Maps each widget picture id to its file under pic\; DemoWidgetTexts returns this same list, and
// WriteWidgetPicture uses it to name the files.
constexpr std::array kWidgetTexts = {
    DemoText{kDemoButtonPicture, "pic\\button.pic"},
    DemoText{kDemoTogglePicture, "pic\\toggle.pic"},
    DemoText{kDemoScrollBarPicture, "pic\\scroll.pic"},
    DemoText{kDemoAnimationPicture, "pic\\ring.pic"},
    DemoText{kDemoPanelPicture, "pic\\panel.pic"},
};

// The widgets' blends round to the nearest channel value.
DemoColour MixRounded(DemoColour a, DemoColour b, double t) {
  // Linear blend with t from 0 to 1, rounded to the nearest integer: a=100, b=40, t=0.5 gives 100
  // + (-60 * 0.5) = 70, and 0 toward 1 at t=0.5 gives 0.5, which lround takes to 1.
  const auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

// A frame painted shape by shape; pixels outside every shape stay fully
// transparent.
struct WidgetPainter : DemoPainter {
  // Each painter owns one frame; callers paint it and then return p.frame.
  WidgetPainter(int width, int height) : DemoPainter(width, height, true) { frame.packed = true; }

  // Inside a rectangle of the frame's size whose corners (only the top two
  // for tabs) are rounded with `radius`.
  bool InsideRounded(int x, int y, int radius, bool topOnly) const {
    const int w = frame.width;
    const int h = frame.height;
    const bool inTop = y < radius;
    const bool inBottom = !topOnly && y >= h - radius;
    const bool inLeft = x < radius;
    const bool inRight = x >= w - radius;
    // A pixel can only be cut away when it lies in both a top-or-bottom band and a left-or-right
    // band, that is, in one of the corner squares; every other pixel is inside.
    if (!(inTop || inBottom) || !(inLeft || inRight)) {
      return true;
    }
    // The arc's centre sits radius pixels in from the corner: at radius for left and top, at w -
    // radius - 1 for right and bottom, so both sides are symmetric. With w = 10 and radius 4 the
    // centres are columns 4 and 5, and pixel (0, 0) gives 16 + 16 = 32 > 16, so it stays
    // transparent.
    const int dx = x - (inLeft ? radius : w - radius - 1);
    const int dy = y - (inTop ? radius : h - radius - 1);
    return dx * dx + dy * dy <= radius * radius;
  }

  // A bevelled body: a vertical gradient, light edges at the top and left and
  // dark ones at the bottom and right (swapped when sunk), in a rounded shape.
  void Bevel(DemoColour top, DemoColour bottom, DemoColour light, DemoColour dark, int edge,
             int radius, bool topOnly, bool sunk, int bodyAlpha) {
    const int w = frame.width;
    const int h = frame.height;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (!InsideRounded(x, y, radius, topOnly)) {
          continue;
        }
        const bool nearTopLeft = x < edge || y < edge;
        // With topOnly the bottom rows get neither an edge nor a rounding, so a tab stays open at
        // its foot.
        const bool nearBottomRight = x >= w - edge || (!topOnly && y >= h - edge);
        if (nearTopLeft || nearBottomRight) {
          // A pixel that is both near the top-left and near the bottom-right, such as the
          // top-right corner, counts as top-left. It is lit unless sunk, and sinking swaps every
          // edge's colour.
          const bool lit = nearTopLeft != sunk;
          Put(x, y, lit ? light : dark, DEMO_OPAQUE);
        } else {
          // The gradient uses y / (h - 1), so the top row is exactly `top` and the bottom row
          // exactly `bottom`. The max keeps a one-row frame from dividing by zero. Only the body
          // takes bodyAlpha; edges are always opaque.
          Put(x, y, MixRounded(top, bottom, static_cast<double>(y) / std::max(1, h - 1)),
              bodyAlpha);
        }
      }
    }
  }

  // A filled triangle pointing up (or down) in the middle of the frame.
  void Arrow(bool up, int shift, DemoColour c) {
    const int w = frame.width;
    const int h = frame.height;
    // Row i spans 2i pixels, so the first row is empty. With h = 12 there are 4 rows at y 4..7 for
    // an up arrow, 0, 2, 4 and 6 wide, tip at the top. A down arrow walks upward from y 8 instead,
    // and shift moves the whole triangle right and down.
    const int rows = h / 3;
    for (int i = 0; i < rows; ++i) {
      const int y = (up ? h / 2 - rows / 2 + i : h / 2 + rows / 2 - i) + shift;
      for (int x = w / 2 - i; x <= w / 2 + i - 1; ++x) {
        Put(x + shift, y, c, DEMO_OPAQUE);
      }
    }
  }
};

// Gradient colours for the released and the pressed state; the bevel edge colours are fixed in
// ButtonFrame.
struct ButtonFace {
  DemoColour top, bottom, pressedTop, pressedBottom;
};
constexpr ButtonFace kBlueFace{{100, 130, 200}, {40, 60, 120}, {50, 70, 130}, {70, 95, 160}};
// The small buttons carry a member's name, which the game draws in red, and
// captioned buttons their caption in the game's dark ink: a light face.
constexpr ButtonFace kLightFace{{240, 243, 250}, {218, 224, 242}, {218, 224, 242}, {232, 236, 248}};

PictureFrame ButtonFrame(int width, int height, bool pressed, const ButtonFace& face = kBlueFace) {
  WidgetPainter p(width, height);
  const DemoColour top = pressed ? face.pressedTop : face.top;
  const DemoColour bottom = pressed ? face.pressedBottom : face.bottom;
  p.Bevel(top, bottom, DemoColour{180, 200, 245}, DemoColour{20, 28, 60}, 2, 4, false, pressed,
          DEMO_OPAQUE);
  return p.frame;
}

// Art for a caption drawn at the widget's corner: drawn DEMO_CAPTION_RISE
// above it.
PictureFrame Risen(PictureFrame frame) {
  frame.hotY = DEMO_CAPTION_RISE;
  return frame;
}

// Light faces, on which the toggles' red caption reads.
PictureFrame ToggleFrame(DemoColour top, DemoColour bottom) {
  WidgetPainter p(DEMO_TOGGLE_WIDTH, DEMO_CAPTIONED_HEIGHT);
  // The edges are the face colours pushed halfway to white and to black: a top of {200, 200, 200}
  // gives a light edge of 227.5, rounded to 228. topOnly makes the toggle a tab.
  p.Bevel(top, bottom, MixRounded(top, DemoColour{255, 255, 255}, 0.5),
          MixRounded(bottom, DemoColour{0, 0, 0}, 0.5), 2, 3, true, false, DEMO_OPAQUE);
  return Risen(p.frame);
}

PictureFrame ArrowFrame(bool up, bool pressed) {
  WidgetPainter p(DEMO_SCROLL_WIDTH, DEMO_ARROW_HEIGHT);
  p.Bevel(DemoColour{130, 140, 185}, DemoColour{80, 90, 140}, DemoColour{200, 210, 240},
          DemoColour{30, 35, 60}, 1, 2, false, pressed, DEMO_OPAQUE);
  // A pressed arrow drops one pixel right and down together with its sunk bevel.
  p.Arrow(up, pressed ? 1 : 0, DemoColour{240, 240, 255});
  return p.frame;
}

PictureFrame TrackFrame(std::int32_t height) {
  WidgetPainter track(DEMO_SCROLL_WIDTH, height);
  // The light edge colour is darker than the dark one, so the track looks sunk even though sunk is
  // false.
  track.Bevel(DemoColour{24, 26, 40}, DemoColour{36, 38, 56}, DemoColour{16, 16, 24},
              DemoColour{90, 95, 120}, 1, 3, false, false, DEMO_OPAQUE);
  return track.frame;
}

std::vector<PictureFrame> ScrollBarFrames() {
  WidgetPainter thumb(DEMO_SCROLL_WIDTH, DEMO_THUMB_HEIGHT);
  thumb.Bevel(DemoColour{170, 180, 220}, DemoColour{110, 120, 170}, DemoColour{230, 235, 255},
              DemoColour{40, 45, 80}, 2, 3, false, false, DEMO_OPAQUE);
  // The frame indices used by AddDemoScrollBar: 0 track, 1 thumb, 2 and 3 up arrow (released,
  // pressed), 4 and 5 down arrow, 6 tall track.
  return {TrackFrame(DEMO_TRACK_HEIGHT),     thumb.frame,
          ArrowFrame(true, false),           ArrowFrame(true, true),
          ArrowFrame(false, false),          ArrowFrame(false, true),
          TrackFrame(DEMO_TALL_TRACK_HEIGHT)};
}

// Eight lights on a ring; in frame i light i is brightest and the ones
// behind it fade.
std::vector<PictureFrame> LightRingFrames() {
  std::vector<PictureFrame> frames;
  constexpr double kPi = 3.14159265358979323846;
  const double centre = DEMO_ANIMATION_SIZE / 2.0;
  for (int i = 0; i < DEMO_ANIMATION_FRAMES; ++i) {
    WidgetPainter p(DEMO_ANIMATION_SIZE, DEMO_ANIMATION_SIZE);
    for (int light = 0; light < DEMO_ANIMATION_FRAMES; ++light) {
      // `behind` counts how many steps light trails the frame's leader. With eight frames,
      // strength falls from 1 at behind 0 to 0.125 at behind 7, so the bright spot moves one light
      // per frame.
      const int behind = (i - light + DEMO_ANIMATION_FRAMES) % DEMO_ANIMATION_FRAMES;
      const double strength = 1.0 - behind / static_cast<double>(DEMO_ANIMATION_FRAMES);
      // Light 0 sits straight above the centre, and the lights go clockwise on a circle of radius
      // 11 pixels.
      const double angle = 2.0 * kPi * light / DEMO_ANIMATION_FRAMES;
      const double lx = centre + 11.0 * std::sin(angle);
      const double ly = centre - 11.0 * std::cos(angle);
      for (int y = 0; y < DEMO_ANIMATION_SIZE; ++y) {
        for (int x = 0; x < DEMO_ANIMATION_SIZE; ++x) {
          const double d = std::hypot(x + 0.5 - lx, y + 0.5 - ly);
          if (d <= 3.5) {
            // Each light is a disc of radius 3.5 whose outer 1.5 pixels fade: at d = 3, soft = 0.5
            // / 1.5 ≈ 0.33. Alpha also scales with strength, so even the dimmest light keeps 0.35
            // + 0.65 * 0.125 ≈ 0.43 of full.
            const double soft = std::min(1.0, (3.5 - d) / 1.5);
            p.Put(x, y, MixRounded(DemoColour{90, 70, 30}, DemoColour{255, 235, 130}, strength),
                  static_cast<int>(DEMO_OPAQUE * soft * (0.35 + 0.65 * strength)));
          }
        }
      }
    }
    // The hot point is the centre, so the ring is placed by its middle.
    p.frame.hotX = DEMO_ANIMATION_SIZE / 2;
    p.frame.hotY = DEMO_ANIMATION_SIZE / 2;
    frames.push_back(p.frame);
  }
  return frames;
}

// A dark end for the label's own caption and, right of it, a light well for
// the number the screen writes there in its red.
PictureFrame LabelPanelFrame() {
  WidgetPainter p(DEMO_PANEL_WIDTH, DEMO_PANEL_HEIGHT);
  p.Bevel(DemoColour{50, 44, 30}, DemoColour{26, 22, 14}, DemoColour{190, 160, 90},
          DemoColour{90, 70, 40}, 1, 4, false, false, 112);
  // The well is painted over the bevel, leaving a 3-pixel border on the top, bottom and right.
  for (int y = 3; y < DEMO_PANEL_HEIGHT - 3; ++y) {
    for (int x = DEMO_PANEL_WELL_X; x < DEMO_PANEL_WIDTH - 3; ++x) {
      p.Put(x, y, DEMO_PANEL_WELL_FACE);
    }
  }
  return p.frame;
}

bool WriteWidgetPicture(const std::string& outDir, std::int32_t id,
                        const std::vector<PictureFrame>& frames) {
  return WriteNamedPicture(outDir, {kWidgetTexts}, id, frames);
}

}  // namespace

void AddDemoScrollBar(ScriptWriter& script, std::int32_t slot, std::int32_t x, std::int32_t top,
                      bool tall) {
  // The last frame of ScrollBarFrames.
  constexpr std::int32_t kTallTrackFrame = 6;
  const std::int32_t track = top + DEMO_ARROW_HEIGHT;
  const std::int32_t height = tall ? DEMO_TALL_TRACK_HEIGHT : DEMO_TRACK_HEIGHT;
  // Argument groups in order: the track (at `track`, frame 0 or 6), the up arrow at `top` (frames
  // 2 and 3), the down arrow just below the track (frames 4 and 5), and the thumb's travel. That
  // travel runs from y = track to track + height - DEMO_THUMB_HEIGHT, so at its lowest the thumb
  // ends flush with the track's bottom, and it uses frame 1.
  script.Op(EV_NEW_SCROLLBAR, {slot,
                               kDemoScrollBarPicture,
                               x,
                               track,
                               tall ? kTallTrackFrame : 0,
                               kDemoScrollBarPicture,
                               x,
                               top,
                               2,
                               3,
                               kDemoScrollBarPicture,
                               x,
                               track + height,
                               4,
                               5,
                               kDemoScrollBarPicture,
                               x,
                               track,
                               x,
                               track + height - DEMO_THUMB_HEIGHT,
                               1,
                               -1});
}

std::span<const DemoText> DemoWidgetTexts() {
  return kWidgetTexts;
}

bool WriteDemoWidgetArt(const std::string& outDir) {
  plat::MakeFolder(outDir);
  plat::MakeFolder(outDir + "\\pic");
  // Pairs of pressed then released frames for each of four sizes. The two captioned ones are Risen
  // to sit above their corner.
  const std::vector<PictureFrame> buttons = {
      ButtonFrame(DEMO_BUTTON_WIDTH, DEMO_BUTTON_HEIGHT, true),
      ButtonFrame(DEMO_BUTTON_WIDTH, DEMO_BUTTON_HEIGHT, false),
      ButtonFrame(DEMO_SMALL_BUTTON_WIDTH, DEMO_SMALL_BUTTON_HEIGHT, true, kLightFace),
      ButtonFrame(DEMO_SMALL_BUTTON_WIDTH, DEMO_SMALL_BUTTON_HEIGHT, false, kLightFace),
      Risen(ButtonFrame(DEMO_CAPTIONED_BUTTON_WIDTH, DEMO_CAPTIONED_HEIGHT, true, kLightFace)),
      Risen(ButtonFrame(DEMO_CAPTIONED_BUTTON_WIDTH, DEMO_CAPTIONED_HEIGHT, false, kLightFace)),
      ButtonFrame(DEMO_SYSTEM_BUTTON_WIDTH, DEMO_SYSTEM_BUTTON_HEIGHT, true),
      ButtonFrame(DEMO_SYSTEM_BUTTON_WIDTH, DEMO_SYSTEM_BUTTON_HEIGHT, false)};
  // Three toggle faces: grey, light blue and pale yellow.
  const std::vector<PictureFrame> toggles = {
      ToggleFrame(DemoColour{200, 200, 200}, DemoColour{176, 176, 176}),
      ToggleFrame(DemoColour{240, 243, 250}, DemoColour{218, 224, 242}),
      ToggleFrame(DemoColour{255, 248, 215}, DemoColour{246, 230, 170})};
  // The && chain stops at the first failed write, and the pictures after it are not written.
  return WriteWidgetPicture(outDir, kDemoButtonPicture, buttons) &&
         WriteWidgetPicture(outDir, kDemoTogglePicture, toggles) &&
         WriteWidgetPicture(outDir, kDemoScrollBarPicture, ScrollBarFrames()) &&
         WriteWidgetPicture(outDir, kDemoAnimationPicture, LightRingFrames()) &&
         WriteWidgetPicture(outDir, kDemoPanelPicture, {LabelPanelFrame()});
}

}  // namespace datakit
