/*
 * Writes the files a battle screen needs in a test: solid pictures registered by number in the
 * given text table, and a bank of the kit's battle widgets built from some of those pictures,
 * saved as battle.scr and named in the same table. The bank refers to the picture numbers, so both
 * writers are meant for one table, and nothing reaches the game until that table is written out,
 * as BattleTest::Enter does.
 */
#pragma once
// The battle screen for tests: plain pictures for its widgets and the HUD
// pictures EnterBattle loads (190, 191, 16, 311 and the portraits, 21), and
// the kit's bank of its widgets written as the battle screen's bank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_flow.h"
#include "datakit/battle_ui_bank.h"
#include "datakit/script_bank_writer.h"
#include "datakit/str_res_writer.h"
#include "game/picture_fixture.h"
#include "platform/file.h"

// Numbers for the widget pictures, kept apart from the HUD's fixed numbers written alongside them.
inline constexpr std::int32_t kRingPicture = 8000;
inline constexpr std::int32_t kPanelPicture = 8001;
inline constexpr std::int32_t kTogglePicture = 8002;
inline constexpr std::int32_t kMarkerPicture = 8003;

inline bool WriteBattleScreenPictures(datakit::StrResFile& texts) {
  // Each entry pairs a picture number with its file name and frames; false if any write fails.
  return WriteNamedPictures({{kRingPicture, "ring.pic", SolidFrames(8, 40, 30)},
                             {kPanelPicture, "panel.pic", SolidFrames(3, 120, 80, 8)},
                             {kTogglePicture, "toggle.pic", SolidFrames(3, 30, 20, 11)},
                             {kMarkerPicture, "marker.pic", SolidFrames(1, 20, 20, 14)},
                             {190, "portrait.pic", SolidFrames(12, 30, 30, 0)},
                             {191, "gauge.pic", SolidFrames(3, 6, 6, 2)},
                             {16, "bars.pic", SolidFrames(3, 4, 40, 5)},
                             {311, "panelbars.pic", SolidFrames(2, 50, 8, 7)},
                             {21, "faces.pic", SolidFrames(12, 40, 40, 1)},
                             {14, "label.pic", SolidFrames(2, 10, 10, 3)}},
                            texts);
}

// The kit's widgets drawn with the pictures above, in the bank of
// BATTLE_UI_BANK_TEXT.
inline void WriteKitBattleScreenBank(datakit::StrResFile& texts) {
  datakit::ScriptBankBuilder builder;
  // Every widget slot gets the ring, panel, toggle or marker picture, so the bank only needs the
  // four widget pictures.
  datakit::WriteBattleUiWidgets(
      builder.Script(builder.ScriptAt(0)),
      datakit::BattleUiPictures{kRingPicture,
                                kPanelPicture,
                                kPanelPicture,
                                kPanelPicture,
                                kPanelPicture,
                                kPanelPicture,
                                kRingPicture,
                                kRingPicture,
                                {kTogglePicture, kTogglePicture, kTogglePicture},
                                kMarkerPicture,
                                kPanelPicture,
                                kPanelPicture,
                                kPanelPicture});
  datakit::ScriptBankImage bank;
  std::vector<std::string> errors;
  // ASSERT_TRUE returns from this void helper on failure, so no file is written and the text stays
  // unset.
  ASSERT_TRUE(builder.Build(bank, errors));
  ASSERT_TRUE(plat::WriteWholeFile("battle.scr", datakit::EncodeScriptBank(bank)));
  // This text row tells the battle which file holds its screen bank.
  texts.Set(BATTLE_UI_BANK_TEXT, "battle.scr");
}
