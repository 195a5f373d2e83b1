#pragma once
// Script 0 of a battle screen's bank (text 53): every widget the battle's
// commands address by pool entry, from the pictures given. The ring buttons
// and the party panels start off screen (the ring slides them in); the
// markers stand under the party's slots, hidden until a member waits.
#include <cstdint>

#include "datakit/script_builder.h"

namespace datakit {

// Texts naming the pictures. Ring: frames 0/2/4/6 pressed, 1/3/5/7 normal
// (magic, escape, item, attack). Panel: frame 2. Page buttons: frames 0
// (normal) and 1 (pressed), back then forward. Toggles: disabled, normal,
// selected, one picture each. Frames: one frame each, but the portraits: one
// per CharacterRecord.battlePortraitFrame.
struct BattleUiPictures {
  std::int32_t ring;
  std::int32_t panel;
  std::int32_t itemMenu;
  std::int32_t magicMenu;
  std::int32_t summonMenu;
  std::int32_t description;
  std::int32_t pageBack;
  std::int32_t pageForward;
  std::int32_t toggles[3];
  std::int32_t marker;
  std::int32_t rewardPanel;   // label 7
  std::int32_t levelUpPanel;  // label 8
  std::int32_t portraits;     // label 9, which the level-up panel moves over itself
};

// Widget positions the battle's lists are drawn against.
inline constexpr std::int32_t BATTLE_UI_MENU_X = 280;
inline constexpr std::int32_t BATTLE_UI_MENU_Y = 190;
inline constexpr std::int32_t BATTLE_UI_TOGGLE_Y = 198;
inline constexpr std::int32_t BATTLE_UI_TOGGLE_STEP = 56;
inline constexpr std::int32_t BATTLE_UI_PAGE_Y = 385;
inline constexpr std::int32_t BATTLE_UI_PAGE_BACK_X = 300;
inline constexpr std::int32_t BATTLE_UI_PAGE_FORWARD_X = 400;
inline constexpr std::int32_t BATTLE_UI_SUMMON_X = 450;
inline constexpr std::int32_t BATTLE_UI_SUMMON_Y = 270;
inline constexpr std::int32_t BATTLE_UI_SUMMON_PAGE_Y = 460;
inline constexpr std::int32_t BATTLE_UI_DESCRIPTION_X = 455;
inline constexpr std::int32_t BATTLE_UI_DESCRIPTION_Y = 215;
// The reward panel and the level-up panel, where the victory draws them.
inline constexpr std::int32_t BATTLE_UI_REWARD_X = 270;
inline constexpr std::int32_t BATTLE_UI_REWARD_Y = 150;
inline constexpr std::int32_t BATTLE_UI_LEVEL_UP_X = 160;
inline constexpr std::int32_t BATTLE_UI_LEVEL_UP_Y = 250;
// A marker's top-left relative to its slot centre.
inline constexpr std::int32_t BATTLE_UI_MARKER_DX = -30;
inline constexpr std::int32_t BATTLE_UI_MARKER_DY = -10;

void WriteBattleUiWidgets(ScriptWriter& script, const BattleUiPictures& pictures);

}  // namespace datakit
