#pragma once
// A small title world of the game tests' own, written with the data kit: plain
// pictures of a few solid frames each under text numbers of their own, the
// pointer, and the title options' bank (OK, cancel and defaults, the auto-save
// pair, the gamma, music and sound sliders). None of it comes from the demo
// world, so changing the demo cannot move these tests.
#include <cstdint>
#include <string>
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/script_bank_writer.h"
#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "game/picture_fixture.h"
#include "game/title/title_options.h"
#include "game/title/title_screen.h"
#include "game/ui/options_screen.h"
#include "platform/file.h"

// Picture text numbers.
inline constexpr std::int32_t TITLE_FIXTURE_BACKDROP = 7000;
inline constexpr std::int32_t TITLE_FIXTURE_HOVER = 7001;    // 4 frames
inline constexpr std::int32_t TITLE_FIXTURE_BUTTONS = 7002;  // 6 frames, 3 buttons x (lit, pressed)
inline constexpr std::int32_t TITLE_FIXTURE_HEADER = 7003;
inline constexpr std::int32_t TITLE_FIXTURE_TOGGLE = 7004;  // disabled, normal, selected
inline constexpr std::int32_t TITLE_FIXTURE_SLIDER = 7005;  // track, dec x 2, inc x 2, thumb

inline constexpr std::int32_t TITLE_FIXTURE_BUTTON_WIDTH = 120;
inline constexpr std::int32_t TITLE_FIXTURE_BUTTON_HEIGHT = 40;
inline constexpr std::int32_t TITLE_FIXTURE_THUMB_WIDTH = 20;
inline constexpr std::int32_t TITLE_FIXTURE_THUMB_HEIGHT = 24;

inline bool WriteTitleFixtureBank(const std::string& name, datakit::ScriptBankBuilder& builder) {
  datakit::ScriptBankImage bank;
  std::vector<std::string> errors;
  return builder.Build(bank, errors) && plat::WriteWholeFile(name, datakit::EncodeScriptBank(bank));
}

inline constexpr std::int32_t TITLE_FIXTURE_OK_X = 100;
inline constexpr std::int32_t TITLE_FIXTURE_AUTO_SAVE_ON_X = 300;

// An options screen on the pool numbers `pools`: buttons OK, cancel and
// defaults along the bottom, the auto-save toggles, and the gamma, music and
// sound sliders from x 300 to 540 on their rows; the backdrop in sprite slot
// `backdrop`. The OK button and the auto-save-on toggle stand at `okX` and
// `autoSaveOnX`.
inline bool WriteOptionsFixtureBank(const std::string& name, const OptionsPools& pools,
                                    std::int32_t backdrop, std::int32_t okX = TITLE_FIXTURE_OK_X,
                                    std::int32_t autoSaveOnX = TITLE_FIXTURE_AUTO_SAVE_ON_X) {
  datakit::ScriptBankBuilder builder;
  datakit::ScriptWriter& script = builder.Script(builder.ScriptAt(0));
  script.Op(EV_NEW_SPRITE_WIDGET, {TITLE_FIXTURE_BACKDROP, 0, 0, backdrop});
  for (std::int32_t i = 0; i < OPTIONS_BUTTON_COUNT; ++i) {
    const std::int32_t x = i == OPTIONS_OK ? okX : TITLE_FIXTURE_OK_X + 150 * i;
    script.Op(EV_NEW_BUTTON,
              {TITLE_FIXTURE_BUTTONS, x, 500, 2 * i, 2 * i + 1, pools.buttons[i], -1, 0});
  }
  for (std::int32_t i = 0; i < OPTIONS_TOGGLE_COUNT; ++i) {
    const std::int32_t x =
        i == OPTIONS_AUTO_SAVE_ON ? autoSaveOnX : TITLE_FIXTURE_AUTO_SAVE_ON_X + 100 * i;
    script.Op(EV_NEW_TOGGLE, {TITLE_FIXTURE_TOGGLE, x, 400, 0, 1, 2, pools.toggles[i], -1});
  }
  for (std::int32_t i = 0; i < OPTIONS_BAR_COUNT; ++i) {
    const std::int32_t y = 100 + 80 * i;
    script.Op(EV_NEW_SCROLLBAR, {pools.scrollBars[i],
                                 TITLE_FIXTURE_SLIDER,
                                 300,
                                 y + 6,
                                 0,
                                 TITLE_FIXTURE_SLIDER,
                                 276,
                                 y,
                                 1,
                                 2,
                                 TITLE_FIXTURE_SLIDER,
                                 564,
                                 y,
                                 3,
                                 4,
                                 TITLE_FIXTURE_SLIDER,
                                 300,
                                 y,
                                 540,
                                 y,
                                 5,
                                 0});
  }
  return WriteTitleFixtureBank(name, builder);
}

// The title's options screen: OK, cancel and defaults in button slots 0-2,
// the toggles in 0-1, the sliders in 0-2.
inline bool WriteTitleFixtureOptionsBank(const std::string& name) {
  return WriteOptionsFixtureBank(name, OPTIONS_TITLE_POOLS, 0);
}

// Writes every picture and the options bank into the working folder and
// adds their names to `texts`.
inline bool WriteTitleFixture(datakit::StrResFile& texts) {
  if (!WriteNamedPictures(
          {
              {TITLE_CURSOR_PICTURE, "pointer.pic", SolidFrames(16, 16, 16)},
              {TITLE_FIXTURE_BACKDROP, "backdrop.pic", SolidFrames(1, 64, 48)},
              {TITLE_FIXTURE_HOVER, "hover.pic",
               SolidFrames(4, TITLE_FIXTURE_BUTTON_WIDTH, TITLE_FIXTURE_BUTTON_HEIGHT)},
              {TITLE_FIXTURE_BUTTONS, "buttons.pic",
               SolidFrames(6, TITLE_FIXTURE_BUTTON_WIDTH, TITLE_FIXTURE_BUTTON_HEIGHT)},
              {TITLE_FIXTURE_HEADER, "header.pic", SolidFrames(1, 100, 30)},
              {TITLE_FIXTURE_TOGGLE, "toggle.pic", SolidFrames(3, 80, 30)},
              {TITLE_FIXTURE_SLIDER, "slider.pic",
               SolidFrames(6, TITLE_FIXTURE_THUMB_WIDTH, TITLE_FIXTURE_THUMB_HEIGHT)},
          },
          texts)) {
    return false;
  }
  texts.Set(TITLE_OPTIONS_BANK_TEXT, "options.scr");
  return WriteTitleFixtureOptionsBank("options.scr");
}
