/*
 * Writes the widgets of a battle screen's bank script as ScriptWriter ops, in a fixed order. Four
 * ring buttons come first, then three pairs of page buttons, six panels and seven more labels,
 * three toggles and six markers. Each kind numbers its own entries from the explicit last
 * arguments (buttons 0 to 9, labels 0 to 9 and 15 to 17, toggles 0 to 2, markers 0 to 5); these
 * are the numbers the battle's commands address.
 */
#include "datakit/battle_ui_bank.h"

#include "engine/anim_widget.h"
#include "game/script/event_script_opcodes.h"

namespace datakit {

namespace {

// Off-screen coordinate for the widgets that start hidden.
constexpr std::int32_t kHidden = 1000;
constexpr std::int32_t kPanelFrame = 2;
// The portrait's place on the level-up panel.
constexpr std::int32_t kPortraitDx = 61;
// The six party slots' centres, as the battle places its members.
constexpr std::int32_t kPartySlots[6][2] = {{419, 495}, {557, 434}, {639, 341},
                                            {550, 555}, {688, 520}, {745, 424}};

void Button(ScriptWriter& script, std::int32_t picture, std::int32_t x, std::int32_t y,
            std::int32_t normal, std::int32_t pressed, std::int32_t entry) {
  script.Op(EV_NEW_BUTTON, {picture, x, y, normal, pressed, entry, -1, 0});
}

void Label(ScriptWriter& script, std::int32_t picture, std::int32_t x, std::int32_t y,
           std::int32_t frame, std::int32_t entry) {
  script.Op(EV_NEW_LABEL, {picture, x, y, frame, entry, -1});
}

void PageButtons(ScriptWriter& script, const BattleUiPictures& pictures, std::int32_t backX,
                 std::int32_t forwardX, std::int32_t y, std::int32_t firstEntry) {
  Button(script, pictures.pageBack, backX, y, 0, 1, firstEntry);
  Button(script, pictures.pageForward, forwardX, y, 0, 1, firstEntry + 1);
}

}  // namespace

void WriteBattleUiWidgets(ScriptWriter& script, const BattleUiPictures& pictures) {
  for (std::int32_t i = 0; i < 4; ++i) {
    // Ring button i has normal frame 2i+1 and pressed frame 2i; for example, button 2 uses frames
    // 5 and 4.
    Button(script, pictures.ring, kHidden, kHidden, 2 * i + 1, 2 * i, i);
  }
  // Two pairs at the same place, entries 4/5 and 6/7; the summon pair, entries 8/9, sits 10 and
  // 110 right of the summon menu.
  PageButtons(script, pictures, BATTLE_UI_PAGE_BACK_X, BATTLE_UI_PAGE_FORWARD_X, BATTLE_UI_PAGE_Y,
              4);
  PageButtons(script, pictures, BATTLE_UI_PAGE_BACK_X, BATTLE_UI_PAGE_FORWARD_X, BATTLE_UI_PAGE_Y,
              6);
  PageButtons(script, pictures, BATTLE_UI_SUMMON_X + 10, BATTLE_UI_SUMMON_X + 110,
              BATTLE_UI_SUMMON_PAGE_Y, 8);
  for (std::int32_t i = 0; i < 6; ++i) {
    Label(script, pictures.panel, kHidden, kHidden, kPanelFrame, i);
  }
  Label(script, pictures.itemMenu, BATTLE_UI_MENU_X, BATTLE_UI_MENU_Y, 0, 6);
  Label(script, pictures.rewardPanel, BATTLE_UI_REWARD_X, BATTLE_UI_REWARD_Y, 0, 7);
  Label(script, pictures.levelUpPanel, BATTLE_UI_LEVEL_UP_X, BATTLE_UI_LEVEL_UP_Y, 0, 8);
  Label(script, pictures.portraits, BATTLE_UI_LEVEL_UP_X + kPortraitDx, BATTLE_UI_LEVEL_UP_Y, 0, 9);
  // Label entries 10 to 14 are not created here.
  Label(script, pictures.magicMenu, BATTLE_UI_MENU_X, BATTLE_UI_MENU_Y, 0, 15);
  Label(script, pictures.summonMenu, BATTLE_UI_SUMMON_X, BATTLE_UI_SUMMON_Y, 0, 16);
  Label(script, pictures.description, BATTLE_UI_DESCRIPTION_X, BATTLE_UI_DESCRIPTION_Y, 0, 17);
  for (std::int32_t i = 0; i < 3; ++i) {
    // Toggle i lies 10 + 56*i right of the menu, with frames 0, 1 and 2; toggle 2 is at x
    // 280+10+112 = 402.
    script.Op(EV_NEW_TOGGLE,
              {pictures.toggles[i], BATTLE_UI_MENU_X + 10 + BATTLE_UI_TOGGLE_STEP * i,
               BATTLE_UI_TOGGLE_Y, 0, 1, 2, i, -1});
  }
  for (std::int32_t i = 0; i < 6; ++i) {
    // Marker i stands at slot i's centre plus (-30, -10), so slot 0's marker is at (389, 485).
    script.Op(EV_NEW_ANIM_WIDGET, {i, pictures.marker, kPartySlots[i][0] + BATTLE_UI_MARKER_DX,
                                   kPartySlots[i][1] + BATTLE_UI_MARKER_DY, AWM_LOOP, 0, 1});
  }
}

}  // namespace datakit
