#include "demo-world/content/demo_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "datakit/anim_script_assembler.h"
#include "datakit/picture_writer.h"
#include "demo-world/content/demo_anim_scripts.h"
#include "demo-world/content/demo_battle.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_paint.h"
#include "engine/pixel_funcs.h"
#include "platform/file.h"

namespace datakit {

namespace {

constexpr std::int32_t kTextCursorPicture = 5100;

constexpr std::array kArtTexts = {DemoText{kTextCursorPicture, "pic\\cursor.pic"},
                                  DemoText{DEMO_ACTION_PICTURE_TEXT, "pic\\action.pic"},
                                  DemoText{DEMO_OGRE_PICTURE_TEXT, "pic\\ogre.pic"}};

// The pictures that are character sheets.
constexpr std::array kSheetPictures = {DEMO_HERO_PICTURE_TEXT, DEMO_FRIEND_PICTURE_TEXT,
                                       DEMO_SLIME_PICTURE_TEXT, DEMO_OGRE_PICTURE_TEXT};

constexpr std::int32_t kSheetWidth = 32;
constexpr std::int32_t kSheetHeight = 48;
constexpr std::int32_t kEffectSize = 64;

// Unit offsets of the eight directions, clockwise from up.
constexpr std::array<std::array<int, 2>, 8> kDirections{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

// A frame being painted: pixels and alpha, with shapes laid over each other.
struct Canvas {
  PictureFrame frame;

  Canvas(int width, int height) {
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    frame.alpha.assign(static_cast<std::size_t>(width) * height, 0);
  }
  void Put(int x, int y, DemoColour c, int alpha) {
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) {
      return;
    }
    const std::size_t at = static_cast<std::size_t>(y) * frame.width + x;
    frame.pixels[at] = DemoPack565(c);
    frame.alpha[at] = static_cast<std::uint8_t>(std::max<int>(frame.alpha[at], alpha));
  }
  void Ellipse(double cx, double cy, double rx, double ry, DemoColour c, int alpha, bool shaded) {
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const double dx = (x + 0.5 - cx) / rx;
        const double dy = (y + 0.5 - cy) / ry;
        const double d = dx * dx + dy * dy;
        if (d <= 1.0) {
          const double light = shaded ? 1.15 - 0.5 * (dx + dy + 1.0) / 2.0 : 1.0;
          Put(x, y,
              DemoColour{static_cast<int>(c.r * light), static_cast<int>(c.g * light),
                         static_cast<int>(c.b * light)},
              alpha);
        }
      }
    }
  }
  void Line(double x0, double y0, double x1, double y1, double width, DemoColour c) {
    const int steps = 32;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      Ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width, width, c, DEMO_OPAQUE, false);
    }
  }
};

// Where a frame's figure is drawn: its parts laid out standing, turned by
// `angle` (radians, clockwise) about the middle of its body and lowered by
// `drop`, so that one drawing serves the standing and the falling frames.
struct FigurePlacement {
  double centreX = 16;
  double angle = 0;
  double drop = 0;

  std::array<double, 2> At(double x, double y) const {
    const double dx = x - centreX;
    const double dy = y - kBodyY;
    return {centreX + dx * std::cos(angle) - dy * std::sin(angle),
            kBodyY + drop + dx * std::sin(angle) + dy * std::cos(angle)};
  }
  static constexpr double kBodyY = 24;
};

struct FigureLook {
  DemoColour body;
  DemoColour legs;
  int direction = 0;
  double legSwing = 0;    // the left foot's shift, the right one's the other way
  double reach = 0;       // the striking arm's length; 0 none
  double armsRaised = 0;  // both arms lifted from the shoulders, 0 to 1; 0 none
  bool eyesClosed = false;
};

// A character's figure: legs, a body, a head with an eye on the facing side
// (a closed one, a dash, when it has fallen) and the striking arm.
void DrawFigure(Canvas& canvas, const FigureLook& look, const FigurePlacement& place) {
  const double fx = kDirections[static_cast<std::size_t>(look.direction)][0];
  const double fy = kDirections[static_cast<std::size_t>(look.direction)][1];
  const double cx = place.centreX;
  const auto line = [&](double x0, double y0, double x1, double y1, double width, DemoColour c) {
    const auto [ax, ay] = place.At(x0, y0);
    const auto [bx, by] = place.At(x1, y1);
    canvas.Line(ax, ay, bx, by, width, c);
  };
  line(cx - 4, 30, cx - 4 + look.legSwing, 43, 2.2, look.legs);
  line(cx + 4, 30, cx + 4 - look.legSwing, 43, 2.2, look.legs);
  // The body is a little taller than wide: turned, its radii trade places.
  const double turned = std::abs(std::sin(place.angle));
  const auto [bodyX, bodyY] = place.At(cx, 24);
  canvas.Ellipse(bodyX, bodyY, 9 + turned, 10 - turned, look.body, DEMO_OPAQUE, true);
  const auto [headX, headY] = place.At(cx, 10);
  canvas.Ellipse(headX, headY, 7, 7, DemoColour{240, 200, 160}, DEMO_OPAQUE, true);
  const DemoColour eye{40, 30, 30};
  if (look.eyesClosed) {
    canvas.Line(headX - 3, headY - 2, headX + 1, headY - 2, 0.8, eye);
  } else {
    canvas.Ellipse(headX + fx * 4.5, headY + fy * 4.5, 2, 2, eye, DEMO_OPAQUE, false);
  }
  if (look.reach > 0) {
    line(cx, 22, cx + fx * look.reach * 1.2, 22 + fy * look.reach, 1.8, DemoColour{200, 200, 220});
  }
  for (const double side : {-1.0, 1.0}) {
    if (look.armsRaised > 0) {
      line(cx + side * 7, 20, cx + side * (8 + 3 * look.armsRaised), 20 - 14 * look.armsRaised, 1.8,
           look.body);
    }
  }
}

DemoColour Darker(DemoColour c) {
  return DemoColour{c.r / 2, c.g / 2, c.b / 2};
}

// A shadow at the feet (at `feetY`), as wide as the figure lying above it.
void DrawShadow(Canvas& canvas, double cx, double halfWidth, double feetY = 44) {
  canvas.Ellipse(cx, feetY, halfWidth, 3.5, DemoColour{0, 0, 0}, 56, false);
}

PictureFrame Finished(Canvas& canvas) {
  canvas.frame.hotY = 44;
  canvas.frame.packed = true;
  return canvas.frame;
}

// The left foot's shift at a walk's `step`: out, together, back, together.
double Stride(int step, double stride) {
  return step % 2 == 0 ? 0.0 : (step == 1 ? stride : -stride);
}

// A figure falling backwards at `step`: how far it has tipped (a quarter
// further each frame) and its angle, away from the way it faces (to its
// right when it faces straight up or down).
struct Fall {
  double tipped;
  double angle;
};
Fall FallAt(int direction, int step) {
  const int fx = kDirections[static_cast<std::size_t>(direction)][0];
  const double side = fx == 0 ? 1.0 : -fx;
  const double tipped = (step + 1) / static_cast<double>(DEMO_SHEET_FRAMES_PER_DIRECTION);
  return {tipped, side * tipped * std::numbers::pi / 2};
}

// One frame of a character: legs that swing while walking, an arm that
// reaches out when striking, the body red and shifted back when hurt.
PictureFrame CharacterFrame(DemoColour body, int action, int direction, int step) {
  Canvas canvas(kSheetWidth, kSheetHeight);
  const double fx = kDirections[static_cast<std::size_t>(direction)][0];
  DrawShadow(canvas, 16, 11);
  FigureLook look{action == 2 ? DemoColour{255, body.g / 2, body.b / 2} : body, Darker(body),
                  direction};
  look.legSwing = action == 0 ? Stride(step, 3.0) : 0.0;
  look.reach = action == 1 ? 4.0 + 3.0 * step : 0.0;
  DrawFigure(canvas, look, FigurePlacement{16 + (action == 2 ? -2.0 * fx : 0.0)});
  canvas.frame.hotX = 16;
  return Finished(canvas);
}

// One frame of a character falling backwards (FallAt): the last lies on the
// ground with its eyes closed, its colours drained. The frame is wider than a
// standing one, to hold the lying figure.
PictureFrame FallenFrame(DemoColour body, int direction, int step) {
  Canvas canvas(DEMO_SHEET_FALLEN_WIDTH, kSheetHeight);
  const auto [tipped, angle] = FallAt(direction, step);
  const double centre = DEMO_SHEET_FALLEN_WIDTH / 2.0;
  DrawShadow(canvas, centre, 11 + 12 * tipped);
  const auto drained = [](int c) { return (c * 2 + 128) / 3; };
  const DemoColour coat{drained(body.r), drained(body.g), drained(body.b)};
  FigureLook look{coat, Darker(coat), direction};
  look.eyesClosed = step + 1 == DEMO_SHEET_FRAMES_PER_DIRECTION;
  // Lying, the body's middle rests its half-height above the ground.
  DrawFigure(canvas, look, FigurePlacement{centre, angle, 11 * std::sin(std::abs(angle))});
  canvas.frame.hotX = DEMO_SHEET_FALLEN_WIDTH / 2;
  return Finished(canvas);
}

// How one kind of figure is drawn: its upright frames (action, direction,
// step) and its falling ones (direction, step).
using UprightPainter = PictureFrame (*)(DemoColour body, int action, int direction, int step);
using FallenPainter = PictureFrame (*)(DemoColour body, int direction, int step);

// A sheet in the layout of the header, whatever figure its painters draw.
std::vector<PictureFrame> Sheet(DemoColour body, UprightPainter upright, FallenPainter fallen) {
  std::vector<PictureFrame> frames;
  for (int action = 0; action < 3; ++action) {
    for (int direction = 0; direction < 8; ++direction) {
      for (int step = 0; step < DEMO_SHEET_FRAMES_PER_DIRECTION; ++step) {
        frames.push_back(upright(body, action, direction, step));
      }
    }
  }
  for (int direction = 0; direction < 8; ++direction) {
    frames.push_back(upright(body, 0, direction, 0));  // at rest
  }
  for (int direction = 0; direction < 8; ++direction) {
    for (int step = 0; step < DEMO_SHEET_FRAMES_PER_DIRECTION; ++step) {
      frames.push_back(fallen(body, direction, step));
    }
  }
  return frames;
}

std::vector<PictureFrame> CharacterSheet(DemoColour body) {
  return Sheet(body, CharacterFrame, FallenFrame);
}

constexpr DemoColour kWhite{255, 255, 255};
constexpr DemoColour kEyeColour{20, 25, 40};

// How a slime is drawn: its squash (width and height scales of its round
// body), how far it leans the way it faces, its mouth (0 shut) and eyes.
struct SlimeLook {
  DemoColour body;
  int direction = 0;
  double wide = 1;
  double high = 1;
  double lean = 0;
  double mouth = 0;
  bool eyesClosed = false;
};

constexpr double kSlimeRadiusX = 13;
constexpr double kSlimeRadiusY = 10;

// A round jelly resting on the ground at (cx, feetY): a darker rim, a body
// lighter towards its foot (the light shining through it), a bubble and a
// gloss, the eyes (and mouth) on the side it faces; none seen from behind.
void DrawSlime(Canvas& canvas, const SlimeLook& look, double cx, double feetY = 44) {
  const double fx = kDirections[static_cast<std::size_t>(look.direction)][0];
  const double fy = kDirections[static_cast<std::size_t>(look.direction)][1];
  const double rx = kSlimeRadiusX * look.wide;
  const double ry = kSlimeRadiusY * look.high;
  const double x = cx + fx * look.lean;
  const double y = feetY - ry;
  DrawShadow(canvas, x, rx + 1, feetY);
  canvas.Ellipse(x, y, rx, ry, Darker(look.body), DEMO_OPAQUE, false);
  canvas.Ellipse(x, y, rx - 1.2, ry - 1.2, look.body, DEMO_OPAQUE, true);
  canvas.Ellipse(x, y + ry * 0.45, rx * 0.6, ry * 0.35, DemoMix(look.body, kWhite, 0.25),
                 DEMO_OPAQUE, false);
  canvas.Ellipse(x + rx * 0.35, y + ry * 0.2, 1.6, 1.6, DemoMix(look.body, kWhite, 0.45),
                 DEMO_OPAQUE, false);
  canvas.Ellipse(x - rx * 0.45, y - ry * 0.5, rx * 0.22, ry * 0.16, DemoMix(look.body, kWhite, 0.8),
                 DEMO_OPAQUE, false);
  if (look.direction == 0) {
    return;
  }
  const double eyeX = x + fx * rx * 0.35;
  const double eyeY = y - ry * 0.15 + fy * ry * 0.15;
  for (const double side : {-1.0, 1.0}) {
    const double at = eyeX + side * rx * (fx == 0 ? 0.3 : 0.22);
    if (look.eyesClosed) {
      canvas.Line(at - 1.5, eyeY, at + 1.5, eyeY, 0.6, kEyeColour);
    } else {
      canvas.Ellipse(at, eyeY, 1.6, 2.4, kEyeColour, DEMO_OPAQUE, false);
      canvas.Ellipse(at - 0.5, eyeY - 1, 0.6, 0.6, kWhite, DEMO_OPAQUE, false);
    }
  }
  if (look.mouth > 0) {
    canvas.Ellipse(eyeX + fx * 2, eyeY + ry * 0.4, rx * 0.18 + look.mouth, look.mouth,
                   DemoColour{90, 20, 50}, DEMO_OPAQUE, false);
  }
}

// A slime's upright frame: walking (and idling) it squashes and stretches;
// striking it leans in with its mouth opening wider frame by frame; hurt it
// flinches back flattened, blanched, its eyes shut.
PictureFrame SlimeFrame(DemoColour body, int action, int direction, int step) {
  Canvas canvas(kSheetWidth, kSheetHeight);
  SlimeLook look{body, direction};
  if (action == 0) {
    constexpr std::array<std::array<double, 2>, 4> kSquash{
        {{1.0, 1.0}, {1.1, 0.86}, {1.0, 1.0}, {0.92, 1.1}}};
    look.wide = kSquash[static_cast<std::size_t>(step)][0];
    look.high = kSquash[static_cast<std::size_t>(step)][1];
  } else if (action == 1) {
    look.lean = 1.0 + step;
    look.wide = 0.95 + 0.03 * step;
    look.high = 1.05 - 0.04 * step;
    look.mouth = 1.0 + 0.6 * step;
  } else {
    look.body = DemoMix(body, kWhite, 0.4);
    look.lean = -2;
    look.wide = 1.1;
    look.high = 0.82;
    look.eyesClosed = true;
  }
  DrawSlime(canvas, look, 16);
  canvas.frame.hotX = 16;
  return Finished(canvas);
}

// A slime falling: it slumps flatter and wider frame by frame into a puddle,
// its colour draining, its eyes shut in the last.
PictureFrame SlimeFallenFrame(DemoColour body, int direction, int step) {
  Canvas canvas(DEMO_SHEET_FALLEN_WIDTH, kSheetHeight);
  const double slumped = (step + 1) / static_cast<double>(DEMO_SHEET_FRAMES_PER_DIRECTION);
  const auto drained = [](int c) { return (c * 2 + 128) / 3; };
  SlimeLook look{
      DemoMix(body, DemoColour{drained(body.r), drained(body.g), drained(body.b)}, slumped),
      direction};
  look.wide = 1.0 + 0.8 * slumped;
  look.high = 1.0 - 0.62 * slumped;
  look.eyesClosed = step + 1 == DEMO_SHEET_FRAMES_PER_DIRECTION;
  DrawSlime(canvas, look, DEMO_SHEET_FALLEN_WIDTH / 2.0);
  canvas.frame.hotX = DEMO_SHEET_FALLEN_WIDTH / 2;
  return Finished(canvas);
}

// How an ogre is drawn: a hunched brute, legs apart, arms hanging to its
// knees; the striking arm swings out the way it faces.
struct OgreLook {
  DemoColour hide;
  int direction = 0;
  double legSwing = 0;
  double reach = 0;  // 0 the arm hangs
  bool eyesClosed = false;
};

void DrawOgre(Canvas& canvas, const OgreLook& look, const FigurePlacement& place) {
  const double fx = kDirections[static_cast<std::size_t>(look.direction)][0];
  const double fy = kDirections[static_cast<std::size_t>(look.direction)][1];
  const double cx = place.centreX;
  const DemoColour dark = Darker(look.hide);
  const auto line = [&](double x0, double y0, double x1, double y1, double width, DemoColour c) {
    const auto [ax, ay] = place.At(x0, y0);
    const auto [bx, by] = place.At(x1, y1);
    canvas.Line(ax, ay, bx, by, width, c);
  };
  const auto blob = [&](double x, double y, double rx, double ry, DemoColour c, bool shaded) {
    const auto [px, py] = place.At(x, y);
    const double turned = std::abs(std::sin(place.angle));
    canvas.Ellipse(px, py, rx + (ry - rx) * turned, ry + (rx - ry) * turned, c, DEMO_OPAQUE,
                   shaded);
  };
  line(cx - 6, 32, cx - 7 + look.legSwing, 42, 3.4, dark);
  line(cx + 6, 32, cx + 7 - look.legSwing, 42, 3.4, dark);
  // Arms behind the body, the hanging one's fist at its knee.
  const double strikeSide = fx < 0 ? -1.0 : 1.0;
  for (const double side : {-1.0, 1.0}) {
    const bool striking = look.reach > 0 && side == strikeSide;
    const double handX = striking ? cx + side * 12 + fx * look.reach : cx + side * 13.5;
    const double handY = striking ? 22 + fy * look.reach * 0.6 : 33;
    line(cx + side * 10, 15, handX, handY, 2.8, look.hide);
    blob(handX, handY, 3.2, 3.2, dark, false);
  }
  blob(cx, 23, 12.5, 12, look.hide, true);
  blob(cx, 33, 10, 2.5, DemoColour{110, 80, 50}, false);  // the loincloth
  blob(cx, 8, 6, 6, DemoMix(look.hide, kWhite, 0.1), true);
  const auto [headX, headY] = place.At(cx, 8);
  if (look.eyesClosed) {
    canvas.Line(headX - 3, headY - 1, headX + 2, headY - 1, 0.7, kEyeColour);
    return;
  }
  if (look.direction == 0) {
    return;
  }
  for (const double side : {-1.0, 1.0}) {
    canvas.Ellipse(headX + fx * 3 + side * 2.2, headY - 1 + fy, 1.2, 1.2, DemoColour{230, 60, 30},
                   DEMO_OPAQUE, false);
    canvas.Line(headX + fx * 3 + side * 1.6, headY + 3 + fy, headX + fx * 3 + side * 1.8,
                headY + 1.5 + fy, 0.6, DemoColour{245, 240, 220});  // the tusks
  }
}

PictureFrame OgreFrame(DemoColour hide, int action, int direction, int step) {
  Canvas canvas(kSheetWidth, kSheetHeight);
  const double fx = kDirections[static_cast<std::size_t>(direction)][0];
  DrawShadow(canvas, 16, 14);
  OgreLook look{action == 2 ? DemoMix(hide, DemoColour{255, 60, 60}, 0.5) : hide, direction};
  look.legSwing = action == 0 ? Stride(step, 2.5) : 0.0;
  look.reach = action == 1 ? 2.0 + 2.0 * step : 0.0;
  DrawOgre(canvas, look, FigurePlacement{16 + (action == 2 ? -1.5 * fx : 0.0)});
  canvas.frame.hotX = 16;
  return Finished(canvas);
}

// An ogre toppling backwards as a character does, the last frame flat out.
PictureFrame OgreFallenFrame(DemoColour hide, int direction, int step) {
  Canvas canvas(DEMO_SHEET_FALLEN_WIDTH, kSheetHeight);
  const auto [tipped, angle] = FallAt(direction, step);
  const double centre = DEMO_SHEET_FALLEN_WIDTH / 2.0;
  DrawShadow(canvas, centre, 14 + 10 * tipped);
  OgreLook look{DemoMix(hide, DemoColour{128, 128, 128}, 0.35), direction};
  look.eyesClosed = step + 1 == DEMO_SHEET_FRAMES_PER_DIRECTION;
  DrawOgre(canvas, look, FigurePlacement{centre, angle, 8 * std::sin(std::abs(angle))});
  canvas.frame.hotX = DEMO_SHEET_FALLEN_WIDTH / 2;
  return Finished(canvas);
}

constexpr DemoColour kSlimeBody{50, 190, 235};
constexpr DemoColour kOgreHide{120, 145, 105};

std::vector<PictureFrame> SlimeSheet() {
  return Sheet(kSlimeBody, SlimeFrame, SlimeFallenFrame);
}

std::vector<PictureFrame> OgreSheet() {
  return Sheet(kOgreHide, OgreFrame, OgreFallenFrame);
}

// An expanding ring of light whose alpha falls off from its middle.
std::vector<PictureFrame> EffectFrames() {
  std::vector<PictureFrame> frames;
  for (int i = 0; i < 6; ++i) {
    Canvas canvas(kEffectSize, kEffectSize);
    const double radius = 6.0 + 4.5 * i;
    const double fade = 1.0 - i / 7.0;
    for (int y = 0; y < kEffectSize; ++y) {
      for (int x = 0; x < kEffectSize; ++x) {
        const double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
        const double band = std::max(0.0, 1.0 - std::abs(d - radius) / 6.0);
        if (band > 0) {
          canvas.Put(
              x, y, DemoColour{255, static_cast<int>(160 + 95 * band), static_cast<int>(60 * band)},
              static_cast<int>(DEMO_OPAQUE * band * fade));
        }
      }
    }
    canvas.frame.hotX = 32;
    canvas.frame.hotY = 32;
    canvas.frame.packed = true;
    frames.push_back(canvas.frame);
  }
  return frames;
}

// How an action's strip is drawn: a strike or a cast, the way the figure
// faces and the action's light.
enum class Actor { kPerson, kSlime, kOgre };

struct ActionLook {
  bool strike;
  int direction;
  DemoColour light;
  Actor actor = Actor::kPerson;
};

constexpr DemoColour kStrikeFlash{255, 240, 150};
constexpr DemoColour kFireLight{255, 150, 50};
constexpr DemoColour kVenomLight{170, 110, 220};

constexpr std::array<ActionLook, static_cast<std::size_t>(DemoAction::kCount)> kActionLooks = {{
    {true, DEMO_MEMBER_BATTLE_FACING, kStrikeFlash},
    {true, DEMO_MONSTER_BATTLE_FACING, kStrikeFlash, Actor::kSlime},
    {false, DEMO_MEMBER_BATTLE_FACING, DemoColour{110, 230, 130}},
    {false, DEMO_MEMBER_BATTLE_FACING, kFireLight},
    {false, DEMO_MEMBER_BATTLE_FACING, DemoColour{120, 170, 255}},
    {false, DEMO_MEMBER_BATTLE_FACING, DemoColour{255, 230, 80}},
    {false, DEMO_MEMBER_BATTLE_FACING, DemoColour{240, 200, 90}},
    {false, DEMO_MEMBER_BATTLE_FACING, DemoColour{200, 170, 255}},
    {false, 4, kFireLight},
    {false, 4, kVenomLight},
    {false, 4, kVenomLight, Actor::kSlime},
    {true, DEMO_MONSTER_BATTLE_FACING, kStrikeFlash, Actor::kOgre},
    {false, 4, kVenomLight, Actor::kOgre},
}};

constexpr int kActionWidth = 64;
constexpr int kActionHeight = 80;
// The figure stands with its feet this far down (its sheet's 44 lowered by
// the 16 the ring needs above the head); the ring is centred on its body.
constexpr double kActionFeetY = 60;
constexpr double kActionLift = kActionFeetY - 44;

// A ring of `light` around (cx, cy), wider and fainter frame by frame, its
// alpha falling off from its middle.
void DrawLightRing(Canvas& canvas, double cx, double cy, int frame, DemoColour light) {
  const double radius = 6.0 + 4.5 * frame;
  const double fade = 1.0 - frame / 7.0;
  for (int y = 0; y < canvas.frame.height; ++y) {
    for (int x = 0; x < canvas.frame.width; ++x) {
      const double band =
          std::max(0.0, 1.0 - std::abs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - radius) / 6.0);
      if (band > 0) {
        const auto lit = [band](int c) { return c + static_cast<int>((255 - c) * band / 2); };
        canvas.Put(x, y, DemoColour{lit(light.r), lit(light.g), lit(light.b)},
                   static_cast<int>(DEMO_OPAQUE * band * fade));
      }
    }
  }
}

// The flash where a strike lands, wider frame by frame.
void DrawStrikeFlash(Canvas& canvas, double x, double y, int frame, DemoColour light) {
  const double flash = 1.5 * frame;
  canvas.Ellipse(x, y, flash, flash, light, DEMO_OPAQUE * 3 / 4, false);
}

// A monster's action frame: the monster in its own colours touched by the
// action's light, striking (the slime leaning in with its mouth wide, the
// ogre swinging its arm) with the strike's flash from frame 2, or casting
// inside the widening ring.
void DrawMonsterAction(Canvas& canvas, const ActionLook& action, int frame) {
  const double cx = kActionWidth / 2.0;
  const int step = std::min(frame, DEMO_SHEET_FRAMES_PER_DIRECTION - 1);
  const auto& facing = kDirections[static_cast<std::size_t>(action.direction)];
  if (!action.strike) {
    DrawLightRing(canvas, cx, kActionFeetY - 14, frame, action.light);
  }
  if (action.actor == Actor::kSlime) {
    SlimeLook look{DemoMix(kSlimeBody, action.light, 0.25), action.direction};
    if (action.strike) {
      look.lean = 1.0 + step;
      look.mouth = 1.0 + 0.6 * step;
    } else {
      look.high = 1.0 + 0.04 * step;  // swelling with the venom
      look.mouth = 1.0;
    }
    DrawSlime(canvas, look, cx, kActionFeetY);
    if (action.strike && frame >= 2) {
      DrawStrikeFlash(canvas, cx + facing[0] * (kSlimeRadiusX + look.lean),
                      kActionFeetY - kSlimeRadiusY + facing[1] * kSlimeRadiusY, frame,
                      action.light);
    }
    return;
  }
  DrawShadow(canvas, cx, 14, kActionFeetY);
  OgreLook look{DemoMix(kOgreHide, action.light, 0.25), action.direction};
  look.reach = action.strike ? 2.0 + 2.0 * step : 0.0;
  const FigurePlacement place{cx, 0, kActionLift};
  DrawOgre(canvas, look, place);
  if (action.strike && frame >= 2) {
    const auto [fistX, fistY] =
        place.At(cx + 12 + facing[0] * look.reach, 22 + facing[1] * look.reach * 0.6);
    DrawStrikeFlash(canvas, fistX, fistY, frame, action.light);
  }
}

// A member's action frame: the figure in the action's light, a striking arm
// and its flash, or rising arms inside the ring.
void DrawPersonAction(Canvas& canvas, const ActionLook& action, int frame) {
  const double cx = kActionWidth / 2.0;
  // A pale coat with a hint of the light.
  const auto lit = [](int light, int base) { return (light + 3 * base) / 4; };
  const DemoColour coat{lit(action.light.r, 220), lit(action.light.g, 220),
                        lit(action.light.b, 230)};
  FigureLook look{coat, Darker(coat), action.direction};
  const FigurePlacement place{cx, 0, kActionLift};
  if (action.strike) {
    look.reach = 4.0 + 2.5 * frame;
    DrawFigure(canvas, look, place);
    if (frame >= 2) {
      const auto& facing = kDirections[static_cast<std::size_t>(action.direction)];
      const auto [fistX, fistY] =
          place.At(cx + facing[0] * look.reach * 1.2, 22 + facing[1] * look.reach);
      DrawStrikeFlash(canvas, fistX, fistY, frame, action.light);
    }
  } else {
    DrawLightRing(canvas, cx, kActionFeetY - 20, frame, action.light);
    look.armsRaised = std::min(1.0, (frame + 1) / 3.0);
    DrawFigure(canvas, look, place);
  }
}

// Frame `frame` of an action's strip.
PictureFrame ActionFrame(const ActionLook& action, int frame) {
  Canvas canvas(kActionWidth, kActionHeight);
  DrawShadow(canvas, kActionWidth / 2.0, 11, kActionFeetY);
  if (action.actor == Actor::kPerson) {
    DrawPersonAction(canvas, action, frame);
  } else {
    DrawMonsterAction(canvas, action, frame);
  }
  canvas.frame.hotX = kActionWidth / 2;
  canvas.frame.hotY = static_cast<int>(kActionFeetY);
  canvas.frame.packed = true;
  return canvas.frame;
}

// An arrow on a magenta key, brighter frame by frame.
std::vector<PictureFrame> CursorFrames() {
  std::vector<PictureFrame> frames;
  for (int i = 0; i < 4; ++i) {
    PictureFrame frame;
    frame.width = 16;
    frame.height = 16;
    frame.colourKey = true;
    frame.keyRed = 255;
    frame.keyBlue = 255;
    const int shade = 160 + 30 * i;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const bool inside = x <= y && x + y / 2 < 14;
        const bool edge = inside && (x == 0 || x == y || x + y / 2 == 13);
        frame.pixels.push_back(!inside ? PackRgb565(255, 0, 255)
                               : edge  ? PackRgb565(20, 20, 40)
                                       : PackRgb565(shade, shade, 255));
      }
    }
    frames.push_back(frame);
  }
  return frames;
}

bool WriteArtPicture(const std::string& outDir, std::int32_t id,
                     const std::vector<PictureFrame>& frames) {
  return WriteNamedPicture(outDir, {DemoTableTexts(), kArtTexts}, id, frames);
}

// Direction 2 (right) is frames 8-11 of an action.
constexpr std::array kArtScripts = {
    DemoScriptSource{kDemoScriptCursor, "Label 1  Play 0 0 0 4 6  Jump"},
    DemoScriptSource{kDemoScriptEffect,
                     "DrawMode 8  Light 128 112 80  Alpha 112\n"
                     "Play 0 0 0 6 3\n"
                     "End"},
    DemoScriptSource{kDemoScriptHeroShowcase,
                     "SetShift 8\n"
                     "Label 3  Play 4 0 0 4 3  Shadow  Loop   # walk right, leaving afterimages\n"
                     "SetShift 40  Call 5063 30001 20 -20  Play 0 0 0 4 4   # strike\n"
                     "SetShift 8  Label 1  Play 0 0 0 1 30  Jump            # stand"},
};

}  // namespace

std::span<const DemoText> DemoArtTexts() {
  return kArtTexts;
}

std::vector<DemoArtScript> DemoArtScripts() {
  std::vector<DemoArtScript> scripts;
  for (const DemoScriptSource& source : kArtScripts) {
    DemoArtScript script{source.number, {}};
    std::string error;
    if (AssembleAnimScript(source.source, script.words, error)) {
      scripts.push_back(std::move(script));
    }
  }
  return scripts;
}

std::vector<PictureFrame> DemoCharacterSheet(int r, int g, int b) {
  return CharacterSheet(DemoColour{r, g, b});
}

std::vector<PictureFrame> DemoArtSheet(std::int32_t picture) {
  switch (picture) {
    case DEMO_HERO_PICTURE_TEXT:
      return CharacterSheet(DemoColour{60, 110, 220});
    case DEMO_FRIEND_PICTURE_TEXT:
      return CharacterSheet(DemoColour{70, 180, 90});
    case DEMO_SLIME_PICTURE_TEXT:
      return SlimeSheet();
    case DEMO_OGRE_PICTURE_TEXT:
      return OgreSheet();
    default:
      return {};
  }
}

std::vector<PictureFrame> DemoActionFrames() {
  std::vector<PictureFrame> frames;
  for (const ActionLook& action : kActionLooks) {
    for (int frame = 0; frame < DEMO_ACTION_FRAMES; ++frame) {
      frames.push_back(ActionFrame(action, frame));
    }
  }
  return frames;
}

void AddDemoArtScripts(GameScriptFile& file) {
  for (const DemoArtScript& script : DemoArtScripts()) {
    file.SetWords(script.number, script.words);
  }
}

bool WriteDemoArt(const std::string& outDir) {
  plat::MakeFolder(outDir);
  plat::MakeFolder(outDir + "\\pic");
  return WriteArtPicture(outDir, kTextCursorPicture, CursorFrames()) &&
         std::ranges::all_of(kSheetPictures,
                             [&outDir](std::int32_t picture) {
                               return WriteArtPicture(outDir, picture, DemoArtSheet(picture));
                             }) &&
         WriteArtPicture(outDir, DEMO_EFFECT_PICTURE_TEXT, EffectFrames()) &&
         WriteArtPicture(outDir, DEMO_ACTION_PICTURE_TEXT, DemoActionFrames());
}

}  // namespace datakit
