// Both options screens, the title's and the party menu's, as one table: the
// same settings, order of operations and formulas on their own pool numbers,
// each leaving to its own state.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "datakit/config_writer.h"
#include "datakit/font_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/button.h"
#include "engine/config_options.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/pixel_funcs.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "engine/text_label.h"
#include "engine/toggle_button.h"
#include "engine/volume_control.h"
#include "game/game_test_support.h"
#include "game/spine/game_font_steps.h"
#include "game/title/title_options.h"
#include "game/title/title_screen.h"
#include "game/title_fixture.h"
#include "game/ui/options_screen.h"
#include "menus/menu_options.h"
#include "support/text_recorder.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kMenuBankText = 52;
constexpr std::int32_t kMenuBackdropSprite = 12;
constexpr std::int32_t kCaptionText = 7190;
// OK, cancel, defaults, auto-save on and off.
constexpr std::int32_t kWidgetCaptions[] = {652, 654, 650, 656, 658};

struct OptionsCase {
  const char* name;
  OptionsPools pools;
  bool title;
  std::int32_t running;  // the screen's own state
  std::int32_t exit;     // where OK and Cancel lead
};

const OptionsCase kCases[] = {
    {"Title", OPTIONS_TITLE_POOLS, true, GS_TITLE_OPTIONS, GS_TITLE},
    {"PartyMenu", OPTIONS_MENU_POOLS, false, GS_OPTIONS, GS_PARTY_MENU},
};

// The game full screen on the headless backend in the fixture's title world,
// its configuration file at gamma 20 (or the test's value), music 10, sound
// 10, auto-save as the test asks. The party menu's page is built as the menu
// would have it: its bank's widgets in the pools, under a picture cache.
class OptionsScreensTest : public GameTest, public testing::WithParamInterface<OptionsCase> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    datakit::StrResFile texts;
    ASSERT_TRUE(WriteTitleFixture(texts));
    texts.Set(kMenuBankText, "menu.scr");
    texts.Set(kCaptionText, "WW");
    for (const std::int32_t caption : kWidgetCaptions) {
      texts.Set(caption, "W" + std::to_string(caption));
    }
    ASSERT_TRUE(WriteOptionsFixtureBank("menu.scr", OPTIONS_MENU_POOLS, kMenuBackdropSprite));
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
  }
  void WriteConfig(std::int32_t gamma, std::int32_t autoSave, std::int32_t music) {
    datakit::ConfigFile config;
    config.gameName = "Quorvel";
    config.gamma = gamma;
    config.music = music;
    config.sound = 10;
    config.autoSave = autoSave;
    ASSERT_TRUE(datakit::WriteConfigFile("zefconfig.ini", config));
  }
  void Open(std::int32_t gamma = 20, std::int32_t autoSave = 1) {
    WriteConfig(gamma, autoSave, 10);
    ConfigOptions_Construct(&g_Config);
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    OpenScreen();
  }
  // The screen opened again on the running game, as the title menu or the
  // party menu would.
  void OpenScreen() {
    if (GetParam().title) {
      ASSERT_TRUE(EnterTitleOptions(game_));
    } else {
      TitleScreen_Enter(game_, kMenuBankText);
      game_->state = GS_ENTER_OPTIONS;
      ASSERT_TRUE(OpenMenuOptionsScreen(game_));
    }
    ASSERT_EQ(game_->state, GetParam().running);
  }
  void TearDown() override {
    if (closeWindowOnScreen_) {
      GameTest::TearDown();
      ResetPixelFuncs();
      return;
    }
    if (GetParam().title && game_->state == GS_TITLE_OPTIONS) {
      LeaveTitleOptions(game_);
    }
    OptionsScreen_DeleteVolumeControl(game_);
    TitleScreen_Free(game_);
    ResetPixelFuncs();
    GameTest::TearDown();
  }

  bool closeWindowOnScreen_ = false;

  ScrollBar* Bar(int i) { return game_->scrollBars[GetParam().pools.scrollBars[i]]; }
  ToggleButton* Toggle(int i) { return game_->toggles[GetParam().pools.toggles[i]]; }
  void Frame(std::int32_t inputBits) {
    game_->inputBits = inputBits;
    if (GetParam().title) {
      UpdateTitleOptions(game_);
    } else {
      RunMenuOptionsScreen(game_);
    }
  }
  void PointAt(int i) {
    const Button* button = game_->buttons[GetParam().pools.buttons[i]];
    ASSERT_NE(button, nullptr);
    game_->mouseX = (button->left + button->right) / 2;
    game_->mouseY = (button->top + button->bottom) / 2;
  }
  // Clicks button i and runs frames until the screen is left.
  void Click(int i) {
    PointAt(i);
    Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
    for (int frame = 0; frame < 10 && game_->state == GetParam().running; ++frame) {
      Frame(0);
    }
    ASSERT_EQ(game_->state, GetParam().exit);
  }
  // Defaults clicked: acts in the click's frame.
  void ClickDefaults() {
    PointAt(OPTIONS_DEFAULTS);
    Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
    for (int frame = 0; frame < 6; ++frame) {
      Frame(0);
    }
  }
  std::int32_t Ramp255() {
    plat::GammaRamp ramp;
    EXPECT_TRUE(game_->display->directDraw->GetGammaRamp(ramp));
    return ramp.red[255];
  }
  // The sliders moved as a player would leave them.
  void MoveSliders() {
    Bar(OPTIONS_GAMMA)->position = 10;
    Bar(OPTIONS_MUSIC)->position = 7;
    Bar(OPTIONS_SOUND)->position = 3;
    Frame(0);
  }
};

TEST_P(OptionsScreensTest, SlidersActAtOnce) {
  Open();
  EXPECT_EQ(Bar(OPTIONS_GAMMA)->range, OPTION_LEVEL_RANGE);
  EXPECT_EQ(Bar(OPTIONS_SOUND)->range, OPTION_LEVEL_RANGE);
  EXPECT_EQ(Bar(OPTIONS_MUSIC)->position, 10);
  MoveSliders();
  EXPECT_EQ(Ramp255(), 65535 * 80 / 100);
  EXPECT_EQ(VolumeControl_GetMasterVolume(*game_->volumeControl), 35);
  EXPECT_EQ(g_Config.gamma, 10);
  EXPECT_EQ(g_Config.music, 7);
  EXPECT_EQ(g_Config.sound, 3);
  Bar(OPTIONS_GAMMA)->position = 0;
  Frame(0);
  EXPECT_EQ(Ramp255(), 65535 * 60 / 100);
}

TEST_P(OptionsScreensTest, CancelRestoresAndLeavesTheFileAlone) {
  Open();
  const std::string before = ReadFile("zefconfig.ini");
  MoveSliders();
  Toggle(OPTIONS_AUTO_SAVE_OFF)->onClick();
  EXPECT_EQ(Toggle(OPTIONS_AUTO_SAVE_ON)->selected, 0);
  Click(OPTIONS_CANCEL);
  EXPECT_EQ(g_Config.gamma, 20);
  EXPECT_EQ(g_Config.music, 10);
  EXPECT_EQ(g_Config.sound, 10);
  EXPECT_EQ(g_Config.autoSave, 1);
  EXPECT_EQ(Ramp255(), 65535);
  EXPECT_EQ(game_->volumeControl, nullptr);
  EXPECT_EQ(ReadFile("zefconfig.ini"), before);
}

TEST_P(OptionsScreensTest, OkWritesTheFourLevels) {
  Open();
  MoveSliders();
  Toggle(OPTIONS_AUTO_SAVE_OFF)->onClick();
  Click(OPTIONS_OK);
  EXPECT_EQ(game_->volumeControl, nullptr);
  ConfigOptions stored;
  ConfigOptions_Construct(&stored);
  EXPECT_EQ(stored.gamma, 10);
  EXPECT_EQ(stored.music, 7);
  EXPECT_EQ(stored.sound, 3);
  EXPECT_EQ(stored.autoSave, 0);
}

// Switching auto-save on restarts its count; leaving it on keeps the count.
TEST_P(OptionsScreensTest, OkRestartsTheAutoSaveCountWhenSwitchedOn) {
  Open(20, 0);
  EXPECT_EQ(Toggle(OPTIONS_AUTO_SAVE_OFF)->selected, 1);
  g_Config.autoSaveCounter = 500;
  Toggle(OPTIONS_AUTO_SAVE_ON)->onClick();
  EXPECT_EQ(Toggle(OPTIONS_AUTO_SAVE_OFF)->selected, 0);
  Click(OPTIONS_OK);
  EXPECT_EQ(g_Config.autoSaveCounter, 0);
}

TEST_P(OptionsScreensTest, OkKeepsTheAutoSaveCountWhenItWasOn) {
  Open(20, 1);
  g_Config.autoSaveCounter = 500;
  Toggle(OPTIONS_AUTO_SAVE_ON)->onClick();
  Click(OPTIONS_OK);
  EXPECT_EQ(g_Config.autoSaveCounter, 500);
}

// A level beyond the sliders' range shows at the end and is taken on the
// first frame.
TEST_P(OptionsScreensTest, AFileLevelOutsideTheRangeIsHeldAndAppliedOnTheFirstFrame) {
  Open(25);
  EXPECT_EQ(g_Config.gamma, 25);
  EXPECT_EQ(Bar(OPTIONS_GAMMA)->position, 20);
  Frame(0);
  EXPECT_EQ(g_Config.gamma, 20);
  EXPECT_EQ(Ramp255(), 65535);
}

// Defaults shows and applies its levels at once; Cancel after it brings back
// all four of the opening.
TEST_P(OptionsScreensTest, DefaultsActAtOnceAndCancelUndoesThem) {
  Open(5, 0);
  Bar(OPTIONS_SOUND)->position = 4;
  Frame(0);
  ClickDefaults();
  EXPECT_EQ(Bar(OPTIONS_GAMMA)->position, 20);
  EXPECT_EQ(Bar(OPTIONS_SOUND)->position, 20);
  EXPECT_EQ(Toggle(OPTIONS_AUTO_SAVE_ON)->selected, 1);
  EXPECT_EQ(Toggle(OPTIONS_AUTO_SAVE_OFF)->selected, 0);
  EXPECT_EQ(Ramp255(), 65535);
  EXPECT_EQ(VolumeControl_GetMasterVolume(*game_->volumeControl), 50);
  Click(OPTIONS_CANCEL);
  EXPECT_EQ(g_Config.gamma, 5);
  EXPECT_EQ(g_Config.music, 10);
  EXPECT_EQ(g_Config.sound, 10);
  EXPECT_EQ(g_Config.autoSave, 0);
  EXPECT_EQ(Ramp255(), 65535 * 70 / 100);
}

// A caption-only label in the screen's backdrop label: the title's labels
// take the pointer as their caption offset, the menu's panel (label 16) none.
TEST_P(OptionsScreensTest, TheBackdropLabelsCaptionFollowsItsScreensRule) {
  ASSERT_TRUE(datakit::WriteDemoFonts(".", ""));
  Open();
  Game_LoadFonts(game_);
  const std::int32_t n = GetParam().title ? 0 : 16;
  ASSERT_EQ(game_->labels[n], nullptr);
  game_->labels[n] = new TextLabel;
  TextLabel_Construct(*game_->labels[n]);
  ASSERT_TRUE(TextLabel_Setup(*game_->labels[n], -1, 620, 40, 0, kCaptionText));
  game_->labels[n]->captionColour = 0xFFFFFF;
  game_->mouseX = 60;
  game_->mouseY = 300;
  Surface_Fill(*game_->backSurface, 0);
  Frame(0);
  const auto lit = [&](std::int32_t left, std::int32_t top) {
    int count = 0;
    for (std::int32_t y = top; y < top + 16; ++y) {
      for (std::int32_t x = left; x < left + 16; ++x) {
        count += Surface_GetPixel(*game_->backSurface, x, y) != 0 ? 1 : 0;
      }
    }
    return count;
  };
  EXPECT_EQ(lit(620, 40) > 0, !GetParam().title) << "at the label";
  EXPECT_EQ(lit(680, 340) > 0, GetParam().title) << "offset by the pointer";
  Game_FreeFonts();
}

// The window closed on the title's options: the game's teardown takes the
// volume control with the screen (the sanitizers see a leak). The menu's page
// goes with the menu (its own tests).
TEST_P(OptionsScreensTest, TheWindowClosedOnTheTitlesOptionsLeavesNothing) {
  if (!GetParam().title) {
    GTEST_SKIP();
  }
  Open();
  Frame(0);
  closeWindowOnScreen_ = true;
}

// A configuration file may hold any level: what Cancel applies again is the
// level held to the sliders' range, as at start-up, and nothing overflows.
TEST_P(OptionsScreensTest, CancelAppliesTheFilesLevelsHeld) {
  struct LevelCase {
    std::int32_t level;
    std::int32_t gammaPercent;
    std::int32_t volume;
  };
  const LevelCase levels[] = {
      {-30, 60, 0}, {0, 60, 0}, {20, 100, 100}, {21, 100, 100}, {1 << 30, 100, 100},
  };
  Open();
  for (const LevelCase& c : levels) {
    SCOPED_TRACE(c.level);
    TitleScreen_Free(game_);
    WriteConfig(c.level, 1, c.level);
    OpenScreen();
    Frame(0);
    Click(OPTIONS_CANCEL);
    EXPECT_EQ(g_Config.gamma, c.level);
    EXPECT_EQ(g_Config.music, c.level);
    EXPECT_EQ(Ramp255(), 65535 * c.gammaPercent / 100);
    VolumeControl control;
    VolumeControl_Construct(control);
    EXPECT_EQ(VolumeControl_GetMasterVolume(control), c.volume);
  }
}

// The captions of one drawn frame: each shadow one pixel up and left of its
// text, both below the widget's point plus the caption's offset, shifted by 2
// for a pressed button or a selected toggle.
TEST_P(OptionsScreensTest, CaptionsSitOnTheirWidgetsShadowUpAndLeft) {
  Open(20, 1);
  PointAt(OPTIONS_OK);
  Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
  TextRecorder recorder;
  Frame(MB_LEFT_HELD);
  struct CaptionCase {
    const char* widget;
    const Sprite* sprite;
    std::int32_t offsetX;
    std::int32_t offsetY;
    std::int32_t d;
    const char* shadow;
    const char* text;
  };
  const auto button = [&](int i) { return game_->buttons[GetParam().pools.buttons[i]]->sprite; };
  const CaptionCase cases[] = {
      {"OK pressed", button(OPTIONS_OK), 18, 6, 2, "-c040040040", "-c100220255"},
      {"Cancel", button(OPTIONS_CANCEL), 18, 6, 0, "-c040040040", "-c100220255"},
      {"auto-save on, selected", Toggle(OPTIONS_AUTO_SAVE_ON)->sprite, 16, 2, 2, "-c200200200",
       "-c000000255"},
      {"auto-save off", Toggle(OPTIONS_AUTO_SAVE_OFF)->sprite, 16, 2, 0, "-c000000040",
       "-c255255255"},
  };
  ASSERT_EQ(game_->buttons[GetParam().pools.buttons[OPTIONS_OK]]->state, BTN_PRESSED);
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.widget);
    const std::int32_t x = c.sprite->x + c.offsetX + c.d;
    const std::int32_t y = c.sprite->y + c.offsetY + c.d;
    EXPECT_EQ(recorder.At(x - 1, y + 8).text.rfind(c.shadow, 0), 0u);
    EXPECT_EQ(recorder.At(x, y + 9).text.rfind(c.text, 0), 0u);
  }
}

// A script may place a widget anywhere: captions beside a button and a toggle
// at the far right of the int32 range wrap as the widgets' own sums do.
TEST_P(OptionsScreensTest, CaptionsOfAFarPlacedWidgetWrap) {
  constexpr std::int32_t kFar = std::numeric_limits<std::int32_t>::max() - 10;
  ASSERT_TRUE(WriteOptionsFixtureBank(GetParam().title ? "options.scr" : "menu.scr",
                                      GetParam().pools, GetParam().title ? 0 : kMenuBackdropSprite,
                                      kFar, kFar));
  Open(20, 1);
  TextRecorder recorder;
  Frame(0);
  const std::int32_t wrapped = WrappingAdd(kFar, 18);
  EXPECT_TRUE(recorder.Has(wrapped, 500 + 6 + 9)) << "the OK caption";
  EXPECT_TRUE(recorder.Has(WrappingAdd(kFar, 16 + 2 - 1), 400 + 2 + 2 + 8))
      << "the toggle's shadow";
}

INSTANTIATE_TEST_SUITE_P(BothScreens, OptionsScreensTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OptionsCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
