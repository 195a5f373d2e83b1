// Title screens whose script made no way out: the title menu (none of its
// five buttons) quits, the title options (OK 0 and Cancel 1: held only
// without both) and the title load screen (back, 11) go back to the menu, each
// in the frame it is entered, with a line in the log and nothing of the
// screen made or read. A screen with a way out left runs as before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datakit/str_res_writer.h"
#include "engine/log.h"
#include "engine/pixel_funcs.h"
#include "game/game_test_support.h"
#include "game/save/save_slot.h"
#include "game/title/title_load.h"
#include "game/title/title_menu.h"
#include "game/title/title_options.h"
#include "game/title/title_states.h"
#include "game/title_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr const char* kMenuBank = "menu.scr";
constexpr const char* kScreenBank = "screen.scr";
constexpr std::int32_t kMenuButton = TITLE_QUIT;  // what the menu the screens go back to makes

// A bank that makes a backdrop sprite and the buttons `made`.
bool WriteBank(const char* name, const std::vector<std::int32_t>& made) {
  datakit::ScriptBankBuilder builder;
  datakit::ScriptWriter& script = builder.Script(builder.ScriptAt(0));
  script.Op(EV_NEW_SPRITE_WIDGET, {TITLE_FIXTURE_BACKDROP, 0, 0, 0});
  for (const std::int32_t button : made) {
    script.Op(EV_NEW_BUTTON, {TITLE_FIXTURE_BUTTONS, 20, 20 + 30 * button, 0, 1, button, -1, 0});
  }
  return WriteTitleFixtureBank(name, builder);
}

class TitleScreenExitTest : public GameTest {
 protected:
  void TearDown() override {
    ResetPixelFuncs();
    Log_Reset(&g_Log);
    GameTest::TearDown();
  }
  // The game started on the fixture's title pictures, the screen entered by
  // `enter` built from a bank that makes the buttons `made` (the title menu
  // from it too when that is the screen), the menu otherwise from one that
  // makes its quit button.
  void Start(std::int32_t enter, const std::vector<std::int32_t>& made) {
    datakit::StrResFile texts;
    ASSERT_TRUE(WriteTitleFixture(texts));
    texts.Set(TITLE_MENU_BANK_TEXT, enter == GS_TITLE ? kScreenBank : kMenuBank);
    texts.Set(TITLE_OPTIONS_BANK_TEXT, kScreenBank);
    texts.Set(TITLE_LOAD_BANK_TEXT, kScreenBank);
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(WriteBank(kMenuBank, {kMenuButton}));
    ASSERT_TRUE(WriteBank(kScreenBank, made));
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    Log_Construct(&g_Log);
    RegisterTitleStateHandlers();
    if (enter == GS_TITLE) {
      EnterTitleMenu(game_);
    }
    game_->state = enter;
  }
  static std::string LogText() {
    std::vector<std::uint8_t> bytes;
    plat::ReadWholeFile(LOG_FILE_NAME, bytes);
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(TitleScreenExitTest, AScreenWithoutItsWayOutLeavesInTheFrameItIsEntered) {
  struct Case {
    const char* what;
    std::int32_t enter;
    std::vector<std::int32_t> made;
    std::int32_t then;   // the state after one frame
    const char* button;  // as the log names it; null: nothing logged
  };
  const std::vector<std::int32_t> slotsAndLoad{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Case cases[] = {
      // Button 5 is none of the menu's: it does not count as a way out.
      {"title menu without its buttons", GS_TITLE, {5}, GS_QUIT, "button 0 or 1 or 2 or 3 or 4"},
      {"title menu with the movie alone", GS_TITLE, {TITLE_MOVIE}, GS_TITLE, nullptr},
      {"title options with defaults alone", GS_ENTER_TITLE_OPTIONS, {2}, GS_TITLE, "button 0 or 1"},
      {"title options with OK alone", GS_ENTER_TITLE_OPTIONS, {0}, GS_TITLE_OPTIONS, nullptr},
      {"title options with Cancel alone", GS_ENTER_TITLE_OPTIONS, {1}, GS_TITLE_OPTIONS, nullptr},
      {"title load without back", GS_ENTER_TITLE_LOAD, slotsAndLoad, GS_TITLE, "button 11"},
      {"title load with back alone", GS_ENTER_TITLE_LOAD, {11}, GS_TITLE_LOAD, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Start(c.enter, c.made);
    g_SaveSlot = 3;  // the load screen's opening would show slot 0

    RunGameState(game_);
    EXPECT_EQ(game_->state, c.then);
    const bool left = c.button != nullptr;
    if (left) {
      EXPECT_NE(LogText().find(c.button), std::string::npos);
    } else {
      EXPECT_EQ(LogText().find("to leave by"), std::string::npos);
    }
    if (c.then == GS_QUIT) {
      EXPECT_EQ(game_->sceneScript, nullptr) << "the menu left";
      EXPECT_EQ(game_->cursorSprite, nullptr);
    }
    if (left && c.then == GS_TITLE) {
      EXPECT_NE(game_->buttons[kMenuButton], nullptr) << "the menu built";
      EXPECT_EQ(game_->volumeControl, nullptr) << "no options opened";
      EXPECT_EQ(game_->previewSurface, nullptr) << "no preview made";
      EXPECT_EQ(g_SaveSlot, 3) << "no slot read";
    }
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
