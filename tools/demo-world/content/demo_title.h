#pragma once
// The demo world's title screens: the title menu's bank (text 50) and the
// title options' bank (text 163), the pictures they build from (drawn by code,
// captions baked in from Unifont's ASCII glyphs), the pointer picture
// (text 1), the option captions and the title music. The layout is public so
// tests can point at the widgets.
#include <cstdint>
#include <span>
#include <string>

#include "datakit/script_builder.h"
#include "demo-world/content/demo_tables.h"
#include "demo-world/content/demo_widgets.h"
#include "game/ui/options_screen.h"

namespace datakit {

inline constexpr std::int32_t DEMO_TITLE_BUTTON_COUNT = 5;  // new game, load, options, quit, movie
inline constexpr std::int32_t DEMO_TITLE_BUTTON_X = 300;
inline constexpr std::int32_t DEMO_TITLE_BUTTON_Y = 250;
inline constexpr std::int32_t DEMO_TITLE_BUTTON_STEP = 60;
inline constexpr std::int32_t DEMO_TITLE_BUTTON_WIDTH = 200;
inline constexpr std::int32_t DEMO_TITLE_BUTTON_HEIGHT = 44;
inline constexpr std::int32_t DEMO_TITLE_HOVER_FRAMES = 6;

// Title options: OK, cancel, defaults along the bottom; the gamma, music and
// sound sliders on the rows of their captions; the auto-save pair below, of
// the options screen's own toggle size.
inline constexpr std::int32_t DEMO_OPTION_BUTTON_X[3] = {230, 345, 460};
inline constexpr std::int32_t DEMO_OPTION_BUTTON_Y = 470;
// The options screen draws a button's caption (two characters, 2 pixels
// apart) at (18, 15) from its corner and a toggle's (one) at (16, 11): the
// art is as large as the caption with those margins on every side, so the
// caption sits in its middle.
inline constexpr std::int32_t DEMO_OPTION_BUTTON_WIDTH = 2 * 18 + 2 * 16 + 2;
inline constexpr std::int32_t DEMO_OPTION_BUTTON_HEIGHT = 2 * 15 + 16;
inline constexpr std::int32_t DEMO_OPTION_TOGGLE_WIDTH = 2 * 16 + 16;
inline constexpr std::int32_t DEMO_OPTION_TOGGLE_HEIGHT = 2 * 11 + 16;
inline constexpr std::int32_t DEMO_SLIDER_ROW_Y[3] = {109, 181, 251};
inline constexpr std::int32_t DEMO_SLIDER_MIN_X = 300;
inline constexpr std::int32_t DEMO_SLIDER_MAX_X = 540;
inline constexpr std::int32_t DEMO_SLIDER_THUMB_WIDTH = 20;
inline constexpr std::int32_t DEMO_SLIDER_THUMB_HEIGHT = 24;
inline constexpr std::int32_t DEMO_TOGGLE_X[2] = {300, 410};
inline constexpr std::int32_t DEMO_TOGGLE_Y = 322;
// The options' backdrop and header pictures (texts), which the party menu's
// options page shows too.
inline constexpr std::int32_t DEMO_OPTIONS_BACKDROP_PICTURE = 5210;
inline constexpr std::int32_t DEMO_OPTIONS_HEADER_PICTURE = 5211;

// The options' buttons, toggles and sliders on the pool numbers given, at the
// places above: the title's bank and the party menu's options page use it.
void AddDemoOptionsWidgets(ScriptWriter& script, const OptionsPools& pools);

// The texts the title screens add: bank and picture file names, captions,
// the music.
std::span<const DemoText> DemoTitleTexts();

// Writes the two banks and every picture under outDir (making "pic" and
// "script"); false when Unifont cannot be read or a file cannot be written.
// The music itself is one of the demo sounds.
bool WriteDemoTitle(const std::string& outDir);

}  // namespace datakit
