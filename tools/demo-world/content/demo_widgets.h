#pragma once
// The demo world's widget art, drawn by code: push buttons, tab toggles, a scroll bar, a label
// panel and a small animation, for the screens that the demo world builds. Each picture's frame
// numbers are listed here so that screens and tests name them.
#include <cstdint>
#include <span>
#include <string>

#include "datakit/script_builder.h"
#include "demo-world/content/demo_paint.h"
#include "demo-world/content/demo_tables.h"

namespace datakit {

// Picture ids (text resources holding the file names).
enum : std::int32_t {
  kDemoButtonPicture = 5401,
  kDemoTogglePicture = 5402,
  kDemoScrollBarPicture = 5403,
  kDemoAnimationPicture = 5404,
  kDemoPanelPicture = 5405,
};

// Buttons: frame 0 pressed, 1 normal (wide); 2 pressed, 3 normal (small);
// 4 pressed, 5 normal (captioned), for buttons whose caption the game draws
// at their top-left corner; 6 pressed, 7 normal (the system tab's), sized
// so that the caption the tab draws at (52, 12) from their corner sits in
// their middle.
inline constexpr std::int32_t DEMO_BUTTON_WIDTH = 120;
inline constexpr std::int32_t DEMO_BUTTON_HEIGHT = 32;
inline constexpr std::int32_t DEMO_SMALL_BUTTON_WIDTH = 80;
inline constexpr std::int32_t DEMO_SMALL_BUTTON_HEIGHT = 24;
inline constexpr std::int32_t DEMO_CAPTIONED_BUTTON_PRESSED = 4;
inline constexpr std::int32_t DEMO_CAPTIONED_BUTTON_NORMAL = 5;
inline constexpr std::int32_t DEMO_CAPTIONED_BUTTON_WIDTH = 128;
inline constexpr std::int32_t DEMO_SYSTEM_BUTTON_PRESSED = 6;
inline constexpr std::int32_t DEMO_SYSTEM_BUTTON_NORMAL = 7;
inline constexpr std::int32_t DEMO_SYSTEM_BUTTON_WIDTH = 2 * 52 + 32;  // two characters
inline constexpr std::int32_t DEMO_SYSTEM_BUTTON_HEIGHT = 2 * 12 + 16;
// Toggles: frame 0 disabled, 1 normal, 2 selected.
inline constexpr std::int32_t DEMO_TOGGLE_WIDTH = 96;
inline constexpr std::int32_t DEMO_TOGGLE_HEIGHT = 24;
// A caption the game draws at its widget's top-left corner, one glyph (16
// pixels) high, reads centred on captioned art: the art is drawn this far
// above the widget's corner (its hot spot), as tall as the caption and
// twice this, and the caption's text leads with spaces (8 pixels each)
// that take it to the middle across: on a toggle four before two
// characters, on a captioned button six.
inline constexpr std::int32_t DEMO_CAPTION_RISE = 4;
inline constexpr std::int32_t DEMO_CAPTIONED_HEIGHT = 16 + 2 * DEMO_CAPTION_RISE;
// Scroll bar: frame 0 track, 1 thumb, 2 and 3 the up arrow (normal,
// pressed), 4 and 5 the down arrow (normal, pressed), 6 a tall track.
inline constexpr std::int32_t DEMO_SCROLL_WIDTH = 16;
inline constexpr std::int32_t DEMO_TRACK_HEIGHT = 160;
inline constexpr std::int32_t DEMO_TALL_TRACK_HEIGHT = 200;
inline constexpr std::int32_t DEMO_THUMB_HEIGHT = 24;
inline constexpr std::int32_t DEMO_ARROW_HEIGHT = 16;
// Animation: a ring of lights turning through eight frames.
inline constexpr std::int32_t DEMO_ANIMATION_FRAMES = 8;
inline constexpr std::int32_t DEMO_ANIMATION_SIZE = 32;
// Panel: one frame for labels, dark under the label's caption and light
// from DEMO_PANEL_WELL_X on, where the screen writes a number.
inline constexpr std::int32_t DEMO_PANEL_WIDTH = 160;
inline constexpr std::int32_t DEMO_PANEL_HEIGHT = 28;
inline constexpr std::int32_t DEMO_PANEL_WELL_X = 76;
inline constexpr DemoColour DEMO_PANEL_WELL_FACE{250, 244, 226};

// Scroll bar `slot` of the art: the up arrow at (x, top), the track and the
// thumb's run under it, the down arrow under the track.
void AddDemoScrollBar(ScriptWriter& script, std::int32_t slot, std::int32_t x, std::int32_t top,
                      bool tall = false);

// The text resources the art needs: picture id -> file name.
std::span<const DemoText> DemoWidgetTexts();

// Writes every widget picture into outDir (making "pic" there); false when a
// file cannot be written.
bool WriteDemoWidgetArt(const std::string& outDir);

}  // namespace datakit
