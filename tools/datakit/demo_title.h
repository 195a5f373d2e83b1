#pragma once
// The demo world's title screens: the title menu's bank (text 50) and the
// title options' bank (text 163), the pictures they build from (drawn by code,
// captions baked in from Unifont's ASCII glyphs), the pointer picture
// (text 1), the option captions and the title music. The layout is public so
// tests can point at the widgets.
#include <cstdint>
#include <span>
#include <string>

#include "datakit/tables/demo_tables.h"

namespace datakit {

inline constexpr std::int32_t kDemoTitleButtonCount = 5;  // new game, load, options, quit, movie
inline constexpr std::int32_t kDemoTitleButtonX = 300;
inline constexpr std::int32_t kDemoTitleButtonY = 250;
inline constexpr std::int32_t kDemoTitleButtonStep = 60;
inline constexpr std::int32_t kDemoTitleButtonWidth = 200;
inline constexpr std::int32_t kDemoTitleButtonHeight = 44;
inline constexpr std::int32_t kDemoTitleHoverFrames = 6;

// Title options: OK, cancel, defaults along the bottom; the gamma, music and
// sound sliders on the rows of their captions; the auto-save pair below.
inline constexpr std::int32_t kDemoOptionButtonX[3] = {230, 345, 460};
inline constexpr std::int32_t kDemoOptionButtonY = 470;
inline constexpr std::int32_t kDemoOptionButtonWidth = 110;
inline constexpr std::int32_t kDemoOptionButtonHeight = 36;
inline constexpr std::int32_t kDemoSliderRowY[3] = {109, 181, 251};
inline constexpr std::int32_t kDemoSliderMinX = 300;
inline constexpr std::int32_t kDemoSliderMaxX = 540;
inline constexpr std::int32_t kDemoSliderThumbWidth = 20;
inline constexpr std::int32_t kDemoSliderThumbHeight = 24;
inline constexpr std::int32_t kDemoToggleX[2] = {300, 410};
inline constexpr std::int32_t kDemoToggleY = 322;
inline constexpr std::int32_t kDemoToggleWidth = 90;
inline constexpr std::int32_t kDemoToggleHeight = 32;

// The texts the title screens add: bank and picture file names, captions,
// the music.
std::span<const DemoText> DemoTitleTexts();

// Writes the two banks and every picture under outDir (making "pic" and
// "script"); false when Unifont cannot be read or a file cannot be written.
// The music itself is one of the demo sounds.
bool WriteDemoTitle(const std::string& outDir);

}  // namespace datakit
