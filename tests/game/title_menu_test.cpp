#include "game/title/title_menu.h"

#include <string>

#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "game/game_test_support.h"
#include "game/title/title_options.h"
#include "game/title_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kButtonX = 300;
constexpr std::int32_t kButtonY = 250;

// The game started full screen on the headless backend with the fixture's
// title pictures, and a title bank of two overlapping buttons, Load (slot 1)
// and Quit (slot 3), and no animation widgets at all.
class TitleMenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    datakit::StrResFile texts;
    ASSERT_TRUE(WriteTitleFixture(texts));
    texts.Set(TITLE_MENU_BANK_TEXT, "overlap.scr");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    datakit::ScriptBankBuilder builder;
    builder.Script(builder.ScriptAt(0))
        .Op(EV_NEW_BUTTON, {TITLE_FIXTURE_BUTTONS, kButtonX, kButtonY, 0, 1, TITLE_QUIT, -1, 0})
        .Op(EV_NEW_BUTTON, {TITLE_FIXTURE_BUTTONS, kButtonX, kButtonY, 2, 3, TITLE_LOAD, -1, 0});
    ASSERT_TRUE(WriteTitleFixtureBank("overlap.scr", builder));
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    EnterTitleMenu(game_);
    game_->state = GS_TITLE;
  }
  void TearDown() override {
    ResetPixelFuncs();
    GameTest::TearDown();
  }
};

TEST_F(TitleMenuTest, OfTwoButtonsReleasedTogetherTheLowerIndexWins) {
  ASSERT_NE(game_->buttons[TITLE_LOAD], nullptr);
  ASSERT_NE(game_->buttons[TITLE_QUIT], nullptr);
  game_->mouseX = kButtonX + TITLE_FIXTURE_BUTTON_WIDTH / 2;
  game_->mouseY = kButtonY + TITLE_FIXTURE_BUTTON_HEIGHT / 2;
  game_->inputBits = MB_LEFT_CLICK | MB_LEFT_HELD;
  UpdateTitleMenu(game_);
  game_->inputBits = 0;
  for (int frame = 0; frame < 10 && game_->state == GS_TITLE; ++frame) {
    UpdateTitleMenu(game_);
  }
  EXPECT_EQ(game_->state, GS_ENTER_TITLE_LOAD);
  // The menu was left: its widgets, bank and cursor are gone.
  EXPECT_EQ(game_->buttons[TITLE_LOAD], nullptr);
  EXPECT_EQ(game_->sceneScript, nullptr);
  EXPECT_EQ(game_->cursorSprite, nullptr);
}

// The sanitizers check that leaving frees all a screen made.
TEST_F(TitleMenuTest, EnterAndLeaveCyclesLeaveNothingBehind) {
  for (int cycle = 0; cycle < 3; ++cycle) {
    LeaveTitleMenu(game_);
    EXPECT_EQ(g_PictureCache, nullptr);
    ASSERT_TRUE(EnterTitleOptions(game_));
    LeaveTitleOptions(game_);
    EXPECT_EQ(game_->volumeControl, nullptr);
    EnterTitleMenu(game_);
  }
  EXPECT_NE(game_->buttons[TITLE_QUIT], nullptr);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
