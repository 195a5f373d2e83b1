#pragma once
// The demo world's saves: the title load screen's bank (text 158) with its
// pictures on texts 5900-5909, the slot screens' captions (480-489, 495-497)
// and save slot 0: the house, the chest's item taken, a villager walking
// across the floor. The layout is public so tests can point at the widgets.
#include <cstdint>
#include <span>
#include <string>

#include "demo-world/content/demo_tables.h"

namespace datakit {

// Slot button k at (DEMO_SLOT_BUTTON_X, DEMO_SLOT_BUTTON_Y + k * step); the
// load and back buttons below them.
inline constexpr std::int32_t DEMO_SLOT_BUTTON_X = 590;
inline constexpr std::int32_t DEMO_SLOT_BUTTON_Y = 58;
inline constexpr std::int32_t DEMO_SLOT_BUTTON_STEP = 36;
inline constexpr std::int32_t DEMO_SLOT_BUTTON_WIDTH = 150;
inline constexpr std::int32_t DEMO_SLOT_BUTTON_HEIGHT = 30;
inline constexpr std::int32_t DEMO_LOAD_BUTTON_Y = 450;
inline constexpr std::int32_t DEMO_BACK_BUTTON_Y = 500;
// The load screen's pictures (texts), which the party menu's save and load
// pages show too: the backdrop, the slot buttons, the slot's header panel.
inline constexpr std::int32_t DEMO_SLOT_BACKDROP_PICTURE = 5900;
inline constexpr std::int32_t DEMO_SLOT_BUTTON_PICTURE = 5901;
inline constexpr std::int32_t DEMO_SLOT_PANEL_PICTURE = 5902;

// The demo save of slot 0: the house, leader and villager cells, money.
inline constexpr std::int32_t DEMO_SAVE_SCENE = 1;
inline constexpr std::int32_t DEMO_SAVE_LEADER_COLUMN = 12;
inline constexpr std::int32_t DEMO_SAVE_LEADER_ROW = 14;
inline constexpr std::int32_t DEMO_SAVE_MONEY = 2345;
inline constexpr std::int32_t DEMO_SAVE_VILLAGER_GOAL_COLUMN = 50;
inline constexpr std::int32_t DEMO_SAVE_VILLAGER_GOAL_ROW = 30;

std::span<const DemoText> DemoSaveTexts();

// Writes the bank, its pictures and "save\Save00.Img" / "save\Save00.Dat"
// under outDir; false when a file cannot be written.
bool WriteDemoSaves(const std::string& outDir);

}  // namespace datakit
