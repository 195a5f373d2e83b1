/*
 * Draws the demo world's title menu and title options pictures in code, writes them as named
 * picture files, and builds the two script banks that place widgets made from those pictures.
 * Every picture and bank is looked up by a text id in kTitleTexts, which each writer receives
 * along with the id. TitlePainter supplies rounded panels and shadowed lettering on top of
 * DemoPainter, and each picture function returns its frames in the order that the bank operations
 * index them. WriteDemoTitle makes the folders first, then writes all pictures and then both
 * banks, and stops at the first failure. AddDemoOptionsWidgets places the option buttons, toggles
 * and sliders by the frame numbers that OptionButton, OptionToggle and OptionSlider produce.
 */
#include "demo-world/content/demo_title.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/script_bank_writer.h"
#include "datakit/script_builder.h"
#include "demo-world/content/demo_battle_pointer.h"
#include "demo-world/content/demo_files.h"
#include "demo-world/content/demo_lettering.h"
#include "demo-world/content/demo_paint.h"
#include "demo-world/content/demo_sounds.h"
#include "engine/anim_widget.h"
#include "engine/pixel_funcs.h"
#include "game/ui/cursor_shape.h"
#include "platform/file.h"

namespace datakit {

namespace {

// Text ids of the title screens' files.
constexpr std::int32_t kTextPointer = 1;
constexpr std::int32_t kTextTitleBank = 50;
constexpr std::int32_t kTextOptionsBank = 163;
constexpr std::int32_t kTextTitleBackdrop = 5200;
constexpr std::int32_t kTextTitleLogo = 5201;
constexpr std::int32_t kTextTitleHoverFirst = 5202;  // one per button, 5202-5206
constexpr std::int32_t kTextTitleButtons = 5207;
constexpr std::int32_t kTextOptionButton = 5212;
constexpr std::int32_t kTextOptionToggle = 5213;
constexpr std::int32_t kTextOptionSlider = 5214;
constexpr std::int32_t kTextTitleMusic = 5230;

// Maps each text id to a file name under "pic" or "script", a caption, or the music. The picture
// and bank writers receive this whole table with the id they write.
constexpr std::array kTitleTexts = {
    DemoText{kTextPointer, "pic\\pointer.pic"},
    DemoText{kTextTitleBank, "script\\title.scr"},
    DemoText{kTextOptionsBank, "script\\options.scr"},
    DemoText{650, "\xB9\x77\xB3\x5D" /* 預設 */},
    DemoText{652, "\xBD\x54\xA9\x77" /* 確定 */},
    DemoText{654, "\xA8\xFA\xAE\xF8" /* 取消 */},
    DemoText{656, "\xB6\x7D" /* 開 */},
    DemoText{658, "\xC3\xF6" /* 關 */},
    DemoText{660, "\xAB\x47\xAB\xD7" /* 亮度 */},
    DemoText{662, "\xAD\xB5\xBC\xD6" /* 音樂 */},
    DemoText{664, "\xAD\xB5\xAE\xC4" /* 音效 */},
    DemoText{666, "\xA6\xDB\xB0\xCA\xA6\x73\xC0\xC9" /* 自動存檔 */},
    DemoText{kTextTitleBackdrop, "pic\\title_bg.pic"},
    DemoText{kTextTitleLogo, "pic\\title_logo.pic"},
    DemoText{kTextTitleHoverFirst + 0, "pic\\title_new.pic"},
    DemoText{kTextTitleHoverFirst + 1, "pic\\title_load.pic"},
    DemoText{kTextTitleHoverFirst + 2, "pic\\title_options.pic"},
    DemoText{kTextTitleHoverFirst + 3, "pic\\title_quit.pic"},
    DemoText{kTextTitleHoverFirst + 4, "pic\\title_movie.pic"},
    DemoText{kTextTitleButtons, "pic\\title_buttons.pic"},
    DemoText{DEMO_OPTIONS_BACKDROP_PICTURE, "pic\\options_bg.pic"},
    DemoText{DEMO_OPTIONS_HEADER_PICTURE, "pic\\options_header.pic"},
    DemoText{kTextOptionButton, "pic\\options_button.pic"},
    DemoText{kTextOptionToggle, "pic\\options_toggle.pic"},
    DemoText{kTextOptionSlider, "pic\\options_slider.pic"},
    DemoText{kTextTitleMusic, kDemoMusic},
};

// Index i is button i everywhere: its frames 2i and 2i + 1 in TitleButtons, its hover picture
// kTextTitleHoverFirst + i, and its row in the bank. The size comes from DEMO_TITLE_BUTTON_COUNT,
// so any entry left without an initialiser becomes an empty caption.
constexpr std::array<std::string_view, DEMO_TITLE_BUTTON_COUNT> kTitleCaptions = {
    "新遊戲", "讀檔", "設定", "離開", "片頭動畫"};

// A frame of the title screens: panels and shadowed words over it.
struct TitlePainter : DemoPainter {
  using DemoPainter::DemoPainter;

  // A panel with rounded corners, shaded from `top` to `bottom`, with a
  // one-pixel `edge`.
  void Panel(int left, int top, int width, int height, DemoColour topColour,
             DemoColour bottomColour, DemoColour edge) {
    // Each pixel is clamped into the rectangle inset by kRadius. Inside that inset the distance is
    // 0; in a corner it is the distance to that corner's circle centre. For example, at (0, 0) the
    // clamp gives (6, 6) and d is about 8.49, so the pixel is skipped and left unpainted. At (2,
    // 2), d is about 5.66, which falls within 4.5 to 6 and so is border.
    constexpr int kRadius = 6;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int cx = std::clamp(x, kRadius, width - 1 - kRadius);
        const int cy = std::clamp(y, kRadius, height - 1 - kRadius);
        const double d = std::hypot(x - cx, y - cy);
        if (d > kRadius) {
          continue;
        }
        const bool border =
            d > kRadius - 1.5 || x == 0 || y == 0 || x == width - 1 || y == height - 1;
        // The shade runs from y / height, so the last row reaches (height - 1) / height of the way
        // to bottomColour, not bottomColour itself.
        Put(left + x, top + y,
            border ? edge : DemoMix(topColour, bottomColour, static_cast<double>(y) / height));
      }
    }
  }
  // Text from Unifont's glyphs, each pixel `scale` times, with a dark shadow
  // one scaled pixel down and right.
  void Text(std::string_view text, int x, int y, int scale, DemoColour c) {
    // The shadow is drawn first so the main letters cover it, leaving only its down-right fringe.
    // TitleLogo relies on this exact shadow colour to keep the fringe out of its shimmer.
    DrawDemoWords(frame, x + scale, y + scale, text, Lettering{PackRgb565(10, 10, 30), scale});
    DrawDemoWords(frame, x, y, text, Lettering{PackRgb565(c.r, c.g, c.b), scale});
  }
};

// A night sky over two rows of hills, with stars.
PictureFrame TitleBackdrop() {
  TitlePainter p(800, 600, false);
  for (int y = 0; y < 600; ++y) {
    // The sky's shade depends only on the row, so it is computed once per row.
    const DemoColour sky = DemoMix(DemoColour{8, 10, 40}, DemoColour{90, 50, 120}, y / 600.0);
    for (int x = 0; x < 800; ++x) {
      // Each hill's outline is a sum of two sines. The far hill's outline lies between 388 and 472
      // and the near hill's between 452 and 548. Because y grows downward, y > near means below
      // the near outline. That test comes first, so the near hill covers the far one where they
      // overlap.
      const double far = 430 + 30 * std::sin(x / 90.0) + 12 * std::sin(x / 23.0);
      const double near = 500 + 40 * std::sin(x / 140.0 + 1.3) + 8 * std::sin(x / 31.0);
      if (y > near) {
        p.Put(x, y, DemoMix(DemoColour{20, 40, 30}, DemoColour{5, 12, 10}, (y - near) / 100.0));
      } else if (y > far) {
        p.Put(x, y, DemoMix(DemoColour{40, 50, 80}, DemoColour{25, 30, 60}, (y - far) / 80.0));
      } else {
        // A fixed scatter of stars: a pixel is a star when its hash is small.
        const unsigned hash =
            (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
        // No randomness is involved, so the same pixels become stars on every run.
        p.Put(x, y, hash % 997 == 0 ? DemoColour{230, 230, 255} : sky);
      }
    }
  }
  return p.frame;
}

// The name of the game, a band of light sweeping across it frame by frame.
std::vector<PictureFrame> TitleLogo() {
  constexpr std::string_view kName = "QUORVEL";
  constexpr int kScale = 5;
  constexpr int kFrames = 12;
  // The extra 2 * kScale in width and the extra kScale in height leave room for the shadow, which
  // is offset by one scaled pixel; a glyph is 16 rows tall before scaling.
  const int width = DemoWordsWidth(kName, kScale) + 2 * kScale;
  const int height = 16 * kScale + kScale;
  std::vector<PictureFrame> frames;
  for (int f = 0; f < kFrames; ++f) {
    TitlePainter p(width, height, true);
    p.Text(kName, 0, 0, kScale, DemoColour{240, 200, 90});
    // The band's centre steps evenly across a span 60 pixels wider than the picture on each side.
    // At f = 0 it is (width + 120) / 24 - 60, and at f = 11 it is 60 less than (width + 120) * 23
    // / 24. Because of this, consecutive loop frames travel the whole name.
    const double band = (f + 0.5) * (width + 120.0) / kFrames - 60.0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * width + x;
        // Glow falls linearly from 1 at the band's centre to 0 at 40 pixels away. The y * 0.5 term
        // shifts the centre with the row, which slants the band.
        const double glow = std::max(0.0, 1.0 - std::abs(x - band + y * 0.5) / 40.0);
        // Only opaque letter pixels are lit; the shadow's colour is excluded so the fringe stays
        // dark. At full glow the colour becomes (240, 255, 250).
        if (p.frame.alpha[at] != 0 && glow > 0 && p.frame.pixels[at] != PackRgb565(10, 10, 30)) {
          p.frame.pixels[at] =
              PackRgb565(240, 200 + static_cast<int>(55 * glow), 90 + static_cast<int>(160 * glow));
        }
      }
    }
    frames.push_back(p.frame);
  }
  return frames;
}

// A title button at hover level t (0 resting, 1 lit), its caption pushed by
// `press` pixels.
PictureFrame TitleButton(std::string_view caption, double t, int press) {
  TitlePainter p(DEMO_TITLE_BUTTON_WIDTH, DEMO_TITLE_BUTTON_HEIGHT, true);
  const DemoColour top = DemoMix(DemoColour{40, 40, 90}, DemoColour{110, 90, 200}, t);
  const DemoColour bottom = DemoMix(DemoColour{20, 20, 50}, DemoColour{60, 40, 130}, t);
  const DemoColour edge = DemoMix(DemoColour{120, 120, 170}, DemoColour{255, 230, 140}, t);
  // A pressed button swaps its gradient so it looks sunk, and its caption moves `press` pixels
  // right and down.
  p.Panel(0, 0, DEMO_TITLE_BUTTON_WIDTH, DEMO_TITLE_BUTTON_HEIGHT, press != 0 ? bottom : top,
          press != 0 ? top : bottom, edge);
  // The caption is centred at scale 1. Vertically that gives (44 - 16) / 2 = 14 on a 44-pixel-high
  // button.
  p.Text(caption, (DEMO_TITLE_BUTTON_WIDTH - DemoWordsWidth(caption, 1)) / 2 + press,
         (DEMO_TITLE_BUTTON_HEIGHT - 16) / 2 + press, 1,
         DemoMix(DemoColour{200, 200, 220}, DemoColour{255, 255, 255}, t));
  return p.frame;
}

std::vector<PictureFrame> TitleHover(std::string_view caption) {
  std::vector<PictureFrame> frames;
  for (int f = 0; f < DEMO_TITLE_HOVER_FRAMES; ++f) {
    // With 6 frames, t runs 0, 0.2, 0.4, 0.6, 0.8, 1, from resting to fully lit.
    frames.push_back(TitleButton(caption, f / (DEMO_TITLE_HOVER_FRAMES - 1.0), 0));
  }
  return frames;
}

// Button i: frame 2i the lit button, frame 2i + 1 the same pressed in.
std::vector<PictureFrame> TitleButtons() {
  std::vector<PictureFrame> frames;
  for (std::string_view caption : kTitleCaptions) {
    // The lit frame at t = 1 is the button's normal face. The pressed frame is a little dimmer (t
    // = 0.7) and shifted by 2 pixels. The bank's EV_NEW_BUTTON takes them as frames 2i and 2i + 1.
    frames.push_back(TitleButton(caption, 1.0, 0));
    frames.push_back(TitleButton(caption, 0.7, 2));
  }
  return frames;
}

// A dim backdrop with the options panel.
PictureFrame OptionsBackdrop() {
  TitlePainter p(800, 600, false);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      // (x + y) peaks at 799 + 599 = 1398, so the diagonal shade stays just below full.
      p.Put(x, y, DemoMix(DemoColour{15, 20, 45}, DemoColour{40, 25, 60}, (x + y) / 1400.0));
    }
  }
  // The 520-pixel panel leaves 140 pixels on each side of the 800-pixel screen and runs from y 80
  // to 530.
  p.Panel(140, 80, 520, 450, DemoColour{45, 50, 95}, DemoColour{25, 28, 60},
          DemoColour{150, 150, 200});
  return p.frame;
}

PictureFrame OptionsHeader() {
  constexpr std::string_view kHeader = "設定";
  TitlePainter p(200, 44, true);
  p.Panel(0, 0, 200, 44, DemoColour{110, 90, 200}, DemoColour{60, 40, 130},
          DemoColour{255, 230, 140});
  // At scale 2 the caption is 32 pixels high, so drawn at y 6 it fills rows 6 to 37 of 44, with
  // its shadow ending at 39.
  p.Text(kHeader, (200 - DemoWordsWidth(kHeader, 2)) / 2, 6, 2, DemoColour{255, 240, 200});
  return p.frame;
}

// Frame 0 the button, frame 1 pressed in; the screen draws the caption.
std::vector<PictureFrame> OptionButton() {
  std::vector<PictureFrame> frames;
  for (int pressed = 0; pressed < 2; ++pressed) {
    TitlePainter p(DEMO_OPTION_BUTTON_WIDTH, DEMO_OPTION_BUTTON_HEIGHT, true);
    const DemoColour top{70, 80, 150};
    const DemoColour bottom{30, 35, 80};
    // As with the title buttons, frame 1 swaps the gradient to look pressed. AddDemoOptionsWidgets
    // uses frames 0 and 1.
    p.Panel(0, 0, DEMO_OPTION_BUTTON_WIDTH, DEMO_OPTION_BUTTON_HEIGHT, pressed ? bottom : top,
            pressed ? top : bottom, DemoColour{170, 180, 230});
    frames.push_back(p.frame);
  }
  return frames;
}

// Frames 0 disabled, 1 not selected, 2 selected.
std::vector<PictureFrame> OptionToggle() {
  constexpr int kWidth = DEMO_OPTION_TOGGLE_WIDTH;
  constexpr int kHeight = DEMO_OPTION_TOGGLE_HEIGHT;
  // Each row holds a frame's top shade, bottom shade and edge, in the order EV_NEW_TOGGLE takes as
  // frames 0, 1 and 2.
  const std::array<std::array<DemoColour, 3>, 3> looks = {{
      {DemoColour{60, 60, 60}, DemoColour{40, 40, 40}, DemoColour{90, 90, 90}},
      {DemoColour{40, 45, 90}, DemoColour{25, 28, 60}, DemoColour{140, 140, 190}},
      {DemoColour{230, 200, 110}, DemoColour{190, 150, 60}, DemoColour{255, 250, 200}},
  }};
  std::vector<PictureFrame> frames;
  for (const auto& look : looks) {
    TitlePainter p(kWidth, kHeight, true);
    p.Panel(0, 0, kWidth, kHeight, look[0], look[1], look[2]);
    frames.push_back(p.frame);
  }
  return frames;
}

// An arrow button pointing left (dir -1) or right (dir 1).
PictureFrame SliderArrow(int dir, bool pressed) {
  // The arrow is two pixels wider than the thumb, so 22 by 24.
  TitlePainter p(DEMO_SLIDER_THUMB_WIDTH + 2, DEMO_SLIDER_THUMB_HEIGHT, true);
  p.Panel(0, 0, DEMO_SLIDER_THUMB_WIDTH + 2, DEMO_SLIDER_THUMB_HEIGHT,
          pressed ? DemoColour{30, 35, 80} : DemoColour{70, 80, 150},
          pressed ? DemoColour{70, 80, 150} : DemoColour{30, 35, 80}, DemoColour{170, 180, 230});
  for (int y = 6; y < 18; ++y) {
    // The triangle spans rows 6 to 17 and is widest at row 12, where half is 6. The left arrow
    // fills x from 14 down to 14 - half, so its base is column 14 and its tip is at (8, 12). The
    // right arrow fills from 7 up to 7 + half, with its tip at (13, 12).
    const int half = 6 - std::abs(y - 12);
    for (int k = 0; k <= half; ++k) {
      p.Put(dir < 0 ? 14 - k : 7 + k, y, DemoColour{240, 240, 255});
    }
  }
  return p.frame;
}

// Frames 0 the track, 1-2 the decrement arrow, 3-4 the increment arrow,
// 5 the thumb.
std::vector<PictureFrame> OptionSlider() {
  std::vector<PictureFrame> frames;
  // The track is 540 - 300 + 20 = 260 wide, so a thumb whose left edge is anywhere from
  // DEMO_SLIDER_MIN_X to DEMO_SLIDER_MAX_X stays on it. The scrollbar places the track 6 pixels
  // below the row, which centres this 12-pixel track on the 24-pixel thumb.
  TitlePainter track(DEMO_SLIDER_MAX_X - DEMO_SLIDER_MIN_X + DEMO_SLIDER_THUMB_WIDTH, 12, true);
  track.Panel(0, 0, track.frame.width, 12, DemoColour{15, 15, 35}, DemoColour{35, 35, 70},
              DemoColour{110, 110, 160});
  frames.push_back(track.frame);
  frames.push_back(SliderArrow(-1, false));
  frames.push_back(SliderArrow(-1, true));
  frames.push_back(SliderArrow(1, false));
  frames.push_back(SliderArrow(1, true));
  TitlePainter thumb(DEMO_SLIDER_THUMB_WIDTH, DEMO_SLIDER_THUMB_HEIGHT, true);
  thumb.Panel(0, 0, DEMO_SLIDER_THUMB_WIDTH, DEMO_SLIDER_THUMB_HEIGHT, DemoColour{250, 220, 130},
              DemoColour{200, 150, 60}, DemoColour{255, 255, 220});
  frames.push_back(thumb.frame);
  return frames;
}

// The pointer of the game's screens, 261 frames in the 21 cursor shapes: the
// arrow whose light pulses (shape 0, and the shapes the field does not use),
// eight arrows pointing the walking directions (1-8), a ring on the leader
// (9), a hand over objects (10), the way out (11) and a speech bubble (12);
// the battle's crosshair and target markers (16-20) are the battle's own.
constexpr int kPointerSide = 16;
// Pointer pads or cuts its frame list to exactly this many.
constexpr int kPointerFrames = 261;

DemoColour PulseColour(int f, int count, DemoColour dim) {
  // A full cosine period over count frames: frame 0 is white, frame count / 2 is `dim`, and a loop
  // back to frame 0 has no jump.
  const double pulse = 0.5 + 0.5 * std::cos(f * 2.0 * 3.14159265358979 / count);
  return DemoMix(dim, DemoColour{255, 255, 255}, pulse);
}

void PaintArrow(TitlePainter& p, DemoColour fill) {
  for (int y = 0; y < kPointerSide; ++y) {
    for (int x = 0; x < kPointerSide; ++x) {
      // x <= y gives the arrow's vertical left side and its diagonal, with the tip at (0, 0). The
      // integer y / 2 cuts the right side. For example, row 10 fills x 0 to 8, and x 0 and 8 are
      // dark edge pixels.
      if (x <= y && x + y / 2 < 14) {
        const bool edge = x == 0 || x == y || x + y / 2 == 13;
        p.Put(x, y, edge ? DemoColour{20, 20, 40} : fill);
      }
    }
  }
}

// An arrow from the centre toward direction d (0 up, clockwise).
void PaintDirection(TitlePainter& p, int d, DemoColour fill) {
  // The vector (ux, uy) points d * 45 degrees clockwise from up; uy is negated because screen y
  // grows downward.
  const double angle = d * 3.14159265358979 / 4;
  const double ux = std::sin(angle);
  const double uy = -std::cos(angle);
  for (int y = 0; y < kPointerSide; ++y) {
    for (int x = 0; x < kPointerSide; ++x) {
      const double px = x - 7.5;
      const double py = y - 7.5;
      // `along` and `across` place the pixel, relative to the centre (7.5, 7.5), along and across
      // the arrow's direction. The head is a triangle 7 pixels long, up to 4.9 pixels to each side
      // at its base. The shaft extends 6 pixels back and 1.5 to each side.
      const double along = px * ux + py * uy;
      const double across = std::abs(-px * uy + py * ux);
      const bool head = along >= 0 && along <= 7 && across <= (7 - along) * 0.7;
      const bool shaft = along < 0 && along >= -6 && across <= 1.5;
      if (head || shaft) {
        p.Put(x, y, fill);
      }
    }
  }
}

void PaintRing(TitlePainter& p, double radius, DemoColour fill) {
  for (int y = 0; y < kPointerSide; ++y) {
    for (int x = 0; x < kPointerSide; ++x) {
      // Any pixel whose distance from the centre is within 1.2 of `radius` belongs to the ring.
      if (std::abs(std::hypot(x - 7.5, y - 7.5) - radius) < 1.2) {
        p.Put(x, y, fill);
      }
    }
  }
}

void PaintHand(TitlePainter& p, DemoColour fill) {
  for (int finger = 0; finger < 4; ++finger) {
    // Four fingers, each two pixels wide, span x 4 to 11. The outer two start two rows lower than
    // the inner two.
    for (int y = 2 + (finger == 0 || finger == 3 ? 2 : 0); y < 9; ++y) {
      p.Put(4 + finger * 2, y, fill);
      p.Put(5 + finger * 2, y, fill);
    }
  }
  for (int y = 9; y < 15; ++y) {
    // The palm covers rows 9 to 14, one pixel narrower on each side in its last two rows; the loop
    // after it adds a diagonal thumb.
    for (int x = 3 + (y > 12 ? 1 : 0); x < 13 - (y > 12 ? 1 : 0); ++x) {
      p.Put(x, y, fill);
    }
  }
  for (int y = 7; y < 11; ++y) {
    p.Put(1 + (y - 7), y, fill);
    p.Put(2 + (y - 7), y, fill);
  }
}

// A door with an arrow leaving it.
void PaintExit(TitlePainter& p, int f, DemoColour fill) {
  for (int y = 1; y < 15; ++y) {
    p.Put(1, y, DemoColour{200, 160, 90});
    p.Put(8, y, DemoColour{200, 160, 90});
  }
  for (int x = 1; x < 9; ++x) {
    p.Put(x, 1, DemoColour{200, 160, 90});
  }
  // The arrow slides right one pixel per frame and repeats every 4 frames. At shift 3 its tip
  // reaches x 14, still inside the 16-pixel frame.
  const int shift = f % 4;
  for (int x = 4; x < 12; ++x) {
    p.Put(x + shift, 8, fill);
  }
  for (int d = 1; d < 4; ++d) {
    p.Put(11 + shift - d, 8 - d, fill);
    p.Put(11 + shift - d, 8 + d, fill);
  }
}

void PaintBubble(TitlePainter& p, int f, DemoColour fill) {
  for (int y = 2; y < 11; ++y) {
    for (int x = 1; x < 15; ++x) {
      const bool corner = (x == 1 || x == 14) && (y == 2 || y == 10);
      if (!corner) {
        p.Put(x, y, fill);
      }
    }
  }
  for (int d = 0; d < 4; ++d) {
    p.Put(4 - d / 2, 11 + d, fill);
  }
  for (int dot = 0; dot < 3; ++dot) {
    // f / 4 % 4 changes every 4 frames and cycles 0 to 3, showing 1, 2, 3 and again 3 dots.
    if (dot <= f / 4 % 4) {
      p.Put(4 + dot * 3, 6, DemoColour{20, 20, 40});
    }
  }
}

PictureFrame PointerFrame(int shape, int f, int count) {
  // Battle shapes are drawn by the battle pointer code, so the other shapes never reach this
  // painter.
  if (IsDemoBattlePointerShape(shape)) {
    return DemoBattlePointerFrame(shape, f, count);
  }
  TitlePainter p(kPointerSide, kPointerSide, true);
  const DemoColour fill = PulseColour(f, count, DemoColour{150, 160, 230});
  if (shape >= 1 && shape <= 8) {
    PaintDirection(p, shape - 1, fill);
    // Centred shapes take the middle as hotspot. The hand, exit, bubble and arrow keep the frame's
    // own hotspot.
    p.frame.hotX = 8;
    p.frame.hotY = 8;
  } else if (shape == 9) {
    // The ring grows from radius 3 toward 7 over the shape's frames.
    PaintRing(p, 3.0 + 4.0 * f / count, DemoColour{250, 230, 120});
    p.frame.hotX = 8;
    p.frame.hotY = 8;
  } else if (shape == 10) {
    PaintHand(p, PulseColour(f, count, DemoColour{230, 190, 150}));
  } else if (shape == 11) {
    PaintExit(p, f, fill);
  } else if (shape == 12) {
    PaintBubble(p, f, DemoColour{250, 250, 250});
  } else {
    PaintArrow(p, fill);
  }
  return p.frame;
}

std::vector<PictureFrame> Pointer() {
  std::vector<PictureFrame> frames;
  // Frames are laid out shape by shape in g_CursorShapes' order, each shape's frameCount frames in
  // a row.
  for (int shape = 0; shape < CURSOR_SHAPE_COUNT; ++shape) {
    const CursorShape run = g_CursorShapes[shape];
    for (int f = 0; f < run.frameCount; ++f) {
      frames.push_back(PointerFrame(shape, f, run.frameCount));
    }
  }
  // The list is made exactly kPointerFrames long, padded with copies of the first frame or cut
  // short.
  frames.resize(kPointerFrames, frames.front());
  return frames;
}

bool WriteTitlePicture(const std::string& outDir, std::int32_t id,
                       const std::vector<PictureFrame>& frames) {
  return WriteNamedPicture(outDir, {kTitleTexts}, id, frames);
}

bool WriteTitlePictures(const std::string& outDir) {
  // `&&` stops at the first write that fails, so later pictures are not written.
  bool ok = WriteTitlePicture(outDir, kTextPointer, Pointer()) &&
            WriteTitlePicture(outDir, kTextTitleBackdrop, {TitleBackdrop()}) &&
            WriteTitlePicture(outDir, kTextTitleLogo, TitleLogo()) &&
            WriteTitlePicture(outDir, kTextTitleButtons, TitleButtons()) &&
            WriteTitlePicture(outDir, DEMO_OPTIONS_BACKDROP_PICTURE, {OptionsBackdrop()}) &&
            WriteTitlePicture(outDir, DEMO_OPTIONS_HEADER_PICTURE, {OptionsHeader()}) &&
            WriteTitlePicture(outDir, kTextOptionButton, OptionButton()) &&
            WriteTitlePicture(outDir, kTextOptionToggle, OptionToggle()) &&
            WriteTitlePicture(outDir, kTextOptionSlider, OptionSlider());
  // Each button's hover picture goes under id 5202 + i; `ok` in the condition stops the loop after
  // a failure.
  for (int i = 0; ok && i < DEMO_TITLE_BUTTON_COUNT; ++i) {
    ok = WriteTitlePicture(outDir, kTextTitleHoverFirst + i,
                           TitleHover(kTitleCaptions[static_cast<std::size_t>(i)]));
  }
  return ok;
}

// Title menu: the backdrop, the name's shimmer, five buttons each under its
// hover animation (run backwards to rest), the title music.
bool WriteTitleBank(const std::string& outDir) {
  // The logo's left edge is 150 pixels left of the 800-pixel screen's middle.
  constexpr std::int32_t kLogoX = 400 - 150;
  constexpr std::int32_t kLogoY = 90;
  ScriptBankBuilder builder;
  ScriptWriter& script = builder.Script(builder.ScriptAt(0));
  script.Op(EV_NEW_SPRITE_WIDGET, {kTextTitleBackdrop, 0, 0, 0});
  script.Op(EV_NEW_ANIM_WIDGET, {0, kTextTitleLogo, kLogoX, kLogoY, AWM_LOOP, 1, 4});
  for (int i = 0; i < DEMO_TITLE_BUTTON_COUNT; ++i) {
    // Buttons are 60 pixels apart: button 0 at y 250, and button 4 at 490, ending at 534.
    const std::int32_t y = DEMO_TITLE_BUTTON_Y + i * DEMO_TITLE_BUTTON_STEP;
    // Frames 2i and 2i + 1 of the buttons picture are button i's lit and pressed faces, from
    // TitleButtons.
    script.Op(EV_NEW_BUTTON,
              {kTextTitleButtons, DEMO_TITLE_BUTTON_X, y, 2 * i, 2 * i + 1, i, -1, 0});
    // Each hover animation sits exactly over its button and takes widget id 1 + i, since the logo
    // holds 0.
    script.Op(EV_NEW_ANIM_WIDGET,
              {1 + i, kTextTitleHoverFirst + i, DEMO_TITLE_BUTTON_X, y, AWM_BACKWARD, 1, 2});
  }
  // The music is named by text id; kTitleTexts maps it to kDemoMusic.
  script.PlayMusic(kTextTitleMusic);
  return WriteNamedScriptBank(outDir, {kTitleTexts}, kTextTitleBank, builder);
}

// Title options: the backdrop and header, then the options' widgets.
bool WriteOptionsBank(const std::string& outDir) {
  // The 200-pixel header at x 300 spans 300 to 500, centred on the 800-pixel screen.
  constexpr std::int32_t kHeaderX = 300;
  constexpr std::int32_t kHeaderY = 30;
  ScriptBankBuilder builder;
  ScriptWriter& script = builder.Script(builder.ScriptAt(0));
  script.Op(EV_NEW_SPRITE_WIDGET, {DEMO_OPTIONS_BACKDROP_PICTURE, 0, 0, 0});
  script.Op(EV_NEW_LABEL, {DEMO_OPTIONS_HEADER_PICTURE, kHeaderX, kHeaderY, 0, 0, -1});
  AddDemoOptionsWidgets(script, OPTIONS_TITLE_POOLS);
  return WriteNamedScriptBank(outDir, {kTitleTexts}, kTextOptionsBank, builder);
}

}  // namespace

// OK / cancel / defaults, the two auto-save toggles and the gamma, music and
// sound sliders (track frame 0, arrows 1-2 and 3-4, thumb 5). The screen
// draws the captions itself.
void AddDemoOptionsWidgets(ScriptWriter& script, const OptionsPools& pools) {
  // The arrows are 22 wide. The left arrow at 276 ends 2 pixels before the track at 300, and the
  // right one at 564 starts 4 pixels after the track ends at 560.
  constexpr std::int32_t kArrowGap = DEMO_SLIDER_THUMB_WIDTH + 4;
  for (int i = 0; i < 3; ++i) {
    script.Op(EV_NEW_BUTTON, {kTextOptionButton, DEMO_OPTION_BUTTON_X[i], DEMO_OPTION_BUTTON_Y, 0,
                              1, pools.buttons[i], -1, 0});
  }
  for (int i = 0; i < 2; ++i) {
    script.Op(EV_NEW_TOGGLE,
              {kTextOptionToggle, DEMO_TOGGLE_X[i], DEMO_TOGGLE_Y, 0, 1, 2, pools.toggles[i], -1});
  }
  for (int i = 0; i < 3; ++i) {
    const std::int32_t y = DEMO_SLIDER_ROW_Y[i];
    // The operands are the scroll bar's pool, then the track picture at (MIN, y + 6) with frame 0.
    // Next come the decrement arrow with frames 1 and 2, the increment arrow with frames 3 and 4,
    // and the thumb, which travels from MIN to MAX on row y with frame 5.
    script.Op(EV_NEW_SCROLLBAR, {pools.scrollBars[i],
                                 kTextOptionSlider,
                                 DEMO_SLIDER_MIN_X,
                                 y + 6,
                                 0,
                                 kTextOptionSlider,
                                 DEMO_SLIDER_MIN_X - kArrowGap,
                                 y,
                                 1,
                                 2,
                                 kTextOptionSlider,
                                 DEMO_SLIDER_MAX_X + kArrowGap,
                                 y,
                                 3,
                                 4,
                                 kTextOptionSlider,
                                 DEMO_SLIDER_MIN_X,
                                 y,
                                 DEMO_SLIDER_MAX_X,
                                 y,
                                 5,
                                 0});
  }
}

std::span<const DemoText> DemoTitleTexts() {
  // The span views the static table, so it stays valid for the whole run.
  return kTitleTexts;
}

bool WriteDemoTitle(const std::string& outDir) {
  plat::MakeFolder(outDir);
  // These folders match the "pic\\" and "script\\" prefixes of the names in kTitleTexts.
  plat::MakeFolder(outDir + "\\pic");
  plat::MakeFolder(outDir + "\\script");
  // Pictures are written before the banks that use them, and a failure skips the rest.
  return WriteTitlePictures(outDir) && WriteTitleBank(outDir) && WriteOptionsBank(outDir);
}

}  // namespace datakit
