#include "game/title/title_menu.h"

#include <string>

#include "datakit/demo_title.h"
#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "game/game_test_support.h"
#include "game/title/title_options.h"
#include "platform/file.h"

namespace {

constexpr std::int32_t kTitleButtons = 5207;  // the demo title's button picture

// The game started full screen on the headless backend with the demo title
// pictures, and a title bank of two overlapping buttons, Load (slot 1) and
// Quit (slot 3), and no animation widgets at all.
class TitleMenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(datakit::WriteDemoTitle("."));
    datakit::StrResFile texts;
    for (const datakit::DemoText& text : datakit::DemoTitleTexts()) {
      texts.Set(text.id, std::string(text.text));
    }
    texts.Set(TITLE_MENU_BANK_TEXT, "script\\overlap.scr");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    datakit::ScriptBankBuilder builder;
    builder.Script(builder.ScriptAt(0))
        .Op(EV_NEW_BUTTON, {kTitleButtons, 300, 250, 0, 1, TITLE_QUIT, -1, 0})
        .Op(EV_NEW_BUTTON, {kTitleButtons, 300, 250, 2, 3, TITLE_LOAD, -1, 0});
    datakit::ScriptBankImage bank;
    std::vector<std::string> errors;
    ASSERT_TRUE(builder.Build(bank, errors));
    ASSERT_TRUE(plat::WriteWholeFile("script\\overlap.scr", datakit::EncodeScriptBank(bank)));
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
  game_->mouseX = 400;
  game_->mouseY = 270;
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

}  // namespace
