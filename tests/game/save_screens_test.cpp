// The slot screens: the in-game save and load pages (a fixture bank with
// sprite 13, label 17 and buttons 30-41) and the title's load screen
// (buttons 0-11), sharing the slot list and preview.
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "game/save_test_support.h"
#include "game/script/event_script.h"
#include "game/script/event_script_opcodes.h"
#include "game/script/script_bank.h"
#include "game/title/title_load.h"
#include "game/title/title_screen.h"
#include "game/ui/widget_pools.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kButtonPicture = 3300;
constexpr std::int32_t kPagePicture = 3301;
constexpr std::int32_t kTitleBank = 158;

// Slot button k of a page whose slot buttons start at `first`, the action
// button at `first` + 10 and back at + 11, all 60 x 20, in a column at x 600.
std::int32_t ButtonY(int i) {
  return 40 + 30 * i;
}

bool WritePageBank(const char* name, int firstSprite, int label, int firstButton) {
  datakit::ScriptBankBuilder builder;
  datakit::ScriptWriter& script = builder.Script(builder.ScriptAt(0));
  script.Op(EV_NEW_SPRITE_WIDGET, {kPagePicture, 0, 0, firstSprite});
  script.Op(EV_NEW_LABEL, {kPagePicture, 10, 10, 0, label, -1});
  for (int i = 0; i < 12; ++i) {
    script.Op(EV_NEW_BUTTON, {kButtonPicture, 600, ButtonY(i), 0, 1, firstButton + i, -1, -1});
  }
  datakit::ScriptBankImage bank;
  std::vector<std::string> errors;
  return builder.Build(bank, errors) && plat::WriteWholeFile(name, datakit::EncodeScriptBank(bank));
}

class SaveScreensTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    texts_.Set(kButtonPicture, "pic\\button.pic");
    texts_.Set(kPagePicture, "pic\\page.pic");
    texts_.Set(kTitleBank, "script\\load.scr");
    for (int k = 0; k < 10; ++k) {
      texts_.Set(480 + k, "Slot");
    }
    texts_.Set(495, "Go");
    texts_.Set(496, "Back");
    texts_.Set(497, "Saved");
    WriteTexts();
    ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
    ASSERT_TRUE(datakit::WritePictureFile(
        "pic\\button.pic",
        std::vector{SaveFixtureFrame(60, 20, 0x0101), SaveFixtureFrame(60, 20, 0x0202)}));
    ASSERT_TRUE(
        datakit::WritePictureFile("pic\\page.pic", std::vector{SaveFixtureFrame(20, 20, 0x0303)}));
    ASSERT_TRUE(WritePageBank("script\\page.scr", 13, 17, 30));
    ASSERT_TRUE(WritePageBank("script\\load.scr", 0, 0, 0));
  }
  // The party menu frees its page's widgets when it closes.
  void TearDown() override {
    Game_FreeWidgetPools(game_);
    SaveTest::TearDown();
  }
  // A left click on button i of the page this frame.
  void ClickButton(int i) {
    game_->mouseX = 630;
    game_->mouseY = ButtonY(i) + 10;
    game_->inputBits = 0x01;
  }
  // A click on button i and the frames of its press, until the button is
  // released or the state changes.
  void Press(int i, bool (*run)(Game*)) {
    const std::int32_t before = game_->state;
    ClickButton(i);
    run(game_);
    Idle();
    for (int frame = 0; frame < BUTTON_PRESS_FRAMES && game_->state == before; ++frame) {
      run(game_);
    }
  }
  void Idle() { game_->inputBits = 0; }
  static void WriteSlot(int slot, std::int32_t money) {
    datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
    state.header.money = money;
    state.thumbnail = datakit::RampThumbnail(255, 0, 0);
    ASSERT_TRUE(datakit::WriteSaveSlot(slot, state));
  }
  // The party menu's page, over a scene: its widgets made by the page bank.
  void OpenInGamePage(bool (*open)(Game*)) {
    EnterScene();
    TakeFieldSnapshot(game_);
    Surface_Fill(*game_->snapshotSurface, 0x4321);
    ScriptBank bank;
    ScriptBank_Construct(&bank);
    ASSERT_TRUE(ScriptBank_Load(&bank, "script\\page.scr"));
    bank.pc = 0;
    RunEventScript(game_, &bank, 0, false);
    ScriptBank_Destruct(&bank);
    ASSERT_NE(game_->buttons[41], nullptr);
    open(game_);
  }
};

TEST_F(SaveScreensTest, TitleLoadScreenPreviewsASlotAndLoadsIt) {
  WriteSlot(3, 777);
  ASSERT_TRUE(EnterLoadGameScreen(game_));
  EXPECT_EQ(game_->state, GS_TITLE_LOAD);
  ASSERT_NE(game_->previewSurface, nullptr);
  EXPECT_EQ(g_SaveHeaderValid, 0);  // slot 0 is empty
  // Load on an empty slot does nothing.
  Press(10, UpdateLoadGameScreen);
  EXPECT_EQ(game_->state, GS_TITLE_LOAD);
  ClickButton(3);
  UpdateLoadGameScreen(game_);
  EXPECT_EQ(g_SaveSlot, 3);
  EXPECT_EQ(g_SaveHeaderValid, 1);
  EXPECT_EQ(g_SaveHeader.money, 777);
  EXPECT_EQ(Surface_GetPixel(*game_->backSurface, 57, 58), 0xF800u);  // the red ramp's corner
  Press(10, UpdateLoadGameScreen);
  EXPECT_EQ(game_->state, GS_FIELD);
  EXPECT_EQ(game_->money, 777);
  EXPECT_EQ(game_->previewSurface, nullptr);
  EXPECT_EQ(game_->buttons[3], nullptr);
}

TEST_F(SaveScreensTest, TitleLoadScreenBackReturnsToTheMenu) {
  ASSERT_TRUE(EnterLoadGameScreen(game_));
  Press(11, UpdateLoadGameScreen);
  EXPECT_EQ(game_->state, GS_TITLE);
  EXPECT_EQ(game_->previewSurface, nullptr);
}

TEST_F(SaveScreensTest, InGameSaveWritesTheSelectedSlot) {
  OpenInGamePage(OpenSaveScreen);
  EXPECT_EQ(game_->state, GS_SAVE);
  ClickButton(4);
  RunSaveScreen(game_);
  EXPECT_EQ(g_SaveSlot, 4);
  Idle();
  RunSaveScreen(game_);
  ClickButton(10);
  RunSaveScreen(game_);
  EXPECT_TRUE(plat::FileExists("save\\Save04.Dat"));
  EXPECT_EQ(g_SaveHeaderValid, 1);
  EXPECT_EQ(Surface_GetPixel(*game_->previewSurface, 1, 1), 0x4321u);
  Idle();
  RunSaveScreen(game_);
  Press(11, RunSaveScreen);
  EXPECT_EQ(game_->state, GS_PARTY_MENU);
}

bool g_sceneUpWhenClosed = false;

TEST_F(SaveScreensTest, InGameLoadClosesTheMenuBeforeTheScene) {
  WriteSlot(0, 555);
  OpenInGamePage(OpenLoadScreen);
  EXPECT_EQ(g_SaveHeaderValid, 1);
  g_sceneUpWhenClosed = false;
  RegisterSaveScreenHooks(SaveScreenHooks{[](Game* game, bool) {
    g_sceneUpWhenClosed = game->drawList != nullptr;
    DeleteFieldSnapshot(game);
    Game_FreeWidgetPools(game);
  }});
  ClickButton(10);
  RunLoadScreen(game_);
  EXPECT_TRUE(g_sceneUpWhenClosed);
  EXPECT_EQ(game_->state, GS_FIELD);
  EXPECT_EQ(game_->money, 555);
  EXPECT_EQ(game_->snapshotSurface, nullptr);
}

TEST_F(SaveScreensTest, InGameLoadOfAnEmptySlotDoesNothing) {
  OpenInGamePage(OpenLoadScreen);
  game_->money = 9;
  ClickButton(10);
  RunLoadScreen(game_);
  EXPECT_EQ(game_->state, GS_LOAD);
  EXPECT_EQ(game_->money, 9);
  DeleteFieldSnapshot(game_);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
