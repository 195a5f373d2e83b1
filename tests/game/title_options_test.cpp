/*
 * Checks the title options screen end to end. SetUp writes a string resource and a configuration
 * file with known levels, builds g_Config, starts the game and enters the screen. Each test then
 * sets the three scroll bars directly and runs frames through UpdateTitleOptions. The first test
 * follows the new levels into the gamma ramp, the master volume and g_Config straight away. The
 * other two show that Cancel restores the entered levels and leaves the file alone, while OK
 * stores the new levels, checked through a newly constructed ConfigOptions.
 */
#include "game/title/title_options.h"

#include <string>

#include "datakit/config_writer.h"
#include "datakit/str_res_writer.h"
#include "engine/button.h"
#include "engine/config_options.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/pixel_funcs.h"
#include "engine/scroll_bar.h"
#include "engine/toggle_button.h"
#include "engine/volume_control.h"
#include "game/game_test_support.h"
#include "game/title_fixture.h"

namespace {

// Indices into game_->buttons for Click. Click asserts the state ends at GS_TITLE, so both buttons
// are expected to leave the screen.
enum : int { kOk = 0, kCancel = 1 };
// Indices into game_->scrollBars, in the order that MoveSliders and the checks use.
enum : int { kGammaBar = 0, kMusicBar = 1, kSoundBar = 2 };

// The game started full screen on the headless backend in the fixture's
// title world, its configuration file at gamma 20, music 10, sound 10, auto-save on.
class TitleOptionsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    datakit::StrResFile texts;
    ASSERT_TRUE(WriteTitleFixture(texts));
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    datakit::ConfigFile config;
    config.gameName = "Quorvel";
    config.gamma = 20;
    config.music = 10;
    config.sound = 10;
    config.autoSave = 1;
    ASSERT_TRUE(datakit::WriteConfigFile("zefconfig.ini", config));
    // g_Config is built only after the file is on disk, so it starts at gamma 20, music 10 and
    // sound 10, the values the Cancel test expects back.
    ConfigOptions_Construct(&g_Config);
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    // The next line requires the switch to GS_TITLE_OPTIONS, because TearDown uses the state to
    // decide whether LeaveTitleOptions is still owed.
    ASSERT_TRUE(EnterTitleOptions(game_));
    ASSERT_EQ(game_->state, GS_TITLE_OPTIONS);
  }
  void TearDown() override {
    // Tests that click OK or Cancel have already left the screen, so it is left here only while
    // the state still names it.
    if (game_->state == GS_TITLE_OPTIONS) {
      LeaveTitleOptions(game_);
    }
    ResetPixelFuncs();
    GameTest::TearDown();
  }

  void Frame(std::int32_t inputBits) {
    // The input bits must be set before the update reads them, once per simulated frame.
    game_->inputBits = inputBits;
    UpdateTitleOptions(game_);
  }
  // Clicks button i and runs frames until the screen is left.
  void Click(int i) {
    const Button* button = game_->buttons[i];
    ASSERT_NE(button, nullptr);
    // Aims at the centre of the button. For left 100 and right 220, x is (100 + 220) / 2 = 160.
    game_->mouseX = (button->left + button->right) / 2;
    game_->mouseY = (button->top + button->bottom) / 2;
    // One frame carries the click and held bits, then up to ten idle frames let the action finish.
    // The assertion fails if ten frames are not enough.
    Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
    for (int frame = 0; frame < 10 && game_->state == GS_TITLE_OPTIONS; ++frame) {
      Frame(0);
    }
    ASSERT_EQ(game_->state, GS_TITLE);
  }
  std::int32_t Ramp255() {
    plat::GammaRamp ramp;
    // Entry 255 of the red channel is the top of the ramp. The Cancel test expects 65535 there at
    // the starting gamma.
    EXPECT_TRUE(game_->display->directDraw->GetGammaRamp(ramp));
    return ramp.red[255];
  }
  // The sliders moved as a player would leave them.
  void MoveSliders() {
    // The positions are written into the bars without any input. The single frame that follows is
    // what applies them.
    game_->scrollBars[kGammaBar]->position = 10;
    game_->scrollBars[kMusicBar]->position = 7;
    game_->scrollBars[kSoundBar]->position = 3;
    Frame(0);
  }
};

TEST_F(TitleOptionsTest, SlidersActAtOnce) {
  EXPECT_EQ(game_->scrollBars[kGammaBar]->range, OPTION_LEVEL_RANGE);
  EXPECT_EQ(game_->scrollBars[kMusicBar]->position, 10);
  MoveSliders();
  // 65535 x 80 / 100 is 52428 in integer arithmetic.
  EXPECT_EQ(Ramp255(), 65535 * 80 / 100);
  EXPECT_EQ(VolumeControl_GetMasterVolume(*game_->volumeControl), 35);
  EXPECT_EQ(g_Config.gamma, 10);
  EXPECT_EQ(g_Config.music, 7);
  EXPECT_EQ(g_Config.sound, 3);
}

TEST_F(TitleOptionsTest, CancelRestoresAndLeavesTheFileAlone) {
  const std::string before = ReadFile("zefconfig.ini");
  MoveSliders();
  // The toggle's handler is called directly instead of through the mouse, so only auto-save
  // changes apart from the sliders.
  game_->toggles[1]->onClick();  // auto-save off
  Click(kCancel);
  EXPECT_EQ(g_Config.gamma, 20);
  EXPECT_EQ(g_Config.music, 10);
  EXPECT_EQ(g_Config.sound, 10);
  EXPECT_EQ(g_Config.autoSave, 1);
  EXPECT_EQ(Ramp255(), 65535);
  // The file is compared byte for byte with its content from before the sliders moved.
  EXPECT_EQ(ReadFile("zefconfig.ini"), before);
}

TEST_F(TitleOptionsTest, OkWritesTheFourLevels) {
  MoveSliders();
  game_->toggles[1]->onClick();  // auto-save off
  Click(kOk);
  ConfigOptions stored;
  // A separate ConfigOptions is built after OK, so the checks see what was stored rather than the
  // live g_Config.
  ConfigOptions_Construct(&stored);
  EXPECT_EQ(stored.gamma, 10);
  EXPECT_EQ(stored.music, 7);
  EXPECT_EQ(stored.sound, 3);
  EXPECT_EQ(stored.autoSave, 0);
}

}  // namespace
