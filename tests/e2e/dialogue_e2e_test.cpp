// The demo world's conversation run headless on the real game objects: the
// talk script's boxes are typed out on the presented frames, a click on an
// answer found on screen picks it, the chosen branch runs, and the quest
// variable holds the answer; talking again takes the other branch. "Yes"
// ends in the smith's gift and money.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "datakit/font_builder.h"
#include "datakit/str_res_writer.h"
#include "demo-world/content/demo_dialogue.h"
#include "demo-world/content/demo_scenes.h"
#include "demo-world/content/demo_village.h"
#include "engine/anim_script.h"
#include "engine/app_base.h"
#include "engine/config_options.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/msg_text.h"
#include "engine/picture_cache.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/surface.h"
#include "game/script/event_script.h"
#include "game/script/event_script_dialogue.h"
#include "game/script/script_bank.h"
#include "game/spine/game.h"
#include "game/spine/game_display_steps.h"
#include "game/spine/game_font_steps.h"
#include "game/spine/game_messages.h"
#include "platform/backend.h"
#include "platform/headless/frame_capture.h"
#include "platform/headless/headless_control.h"
#include "platform/headless/presented_frame.h"
#include "platform/messages.h"

namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

// Text colours at full glyph coverage, as 565 pixels.
constexpr std::uint16_t kTextRed = 0xF000;
constexpr std::uint16_t kAnswerBlue = 0x001E;
constexpr std::uint16_t kHoverMagenta = 0xF01E;

struct Box {
  int left = 800, top = 600, right = -1, bottom = -1;
};

class DialogueEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    Log_Reset(&g_Log);
    ConfigOptions_Reset(&g_Config);
    g_Config.gamma = 20;  // presented frames keep the drawn colours
    Input_ResetButtons();
    ScriptVars_Reset();
    GameMessages_Reset();
    EventScript_Reset();

    ASSERT_TRUE(datakit::WriteDemoDialogue("."));
    ASSERT_TRUE(datakit::WriteDemoSceneBanks("."));
    datakit::StrResFile texts;
    std::string allTexts;
    for (const datakit::DemoText& text : datakit::DemoDialogueTexts()) {
      texts.Set(text.id, std::string(text.text));
      allTexts += text.text;
    }
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(datakit::WriteDemoFonts(".", allTexts));

    game_ = new Game;
    Game_Construct(game_);
    g_Game = game_;
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    Game_SelectPixelFuncs(game_);
    Game_LoadFonts(game_);
    PictureCache_Construct(cache_, &game_->textRes, Display_GetDirectDraw(*game_->display));
    g_PictureCache = &cache_;
    game_->drawList = new SpriteList;
    SpriteList_Construct(*game_->drawList);
    ScriptBank_Construct(&bank_);
    ASSERT_TRUE(ScriptBank_Load(&bank_, "SCRIPT\\Village.scr"));
  }
  void TearDown() override {
    ScriptBank_Destruct(&bank_);
    DiscardMessageBox(game_);
    SpriteList_Destruct(*game_->drawList);
    delete game_->drawList;
    game_->drawList = nullptr;
    PictureCache_Destruct(cache_);
    g_PictureCache = nullptr;
    Game_FreeFonts();
    Game_Destruct(game_);
    delete game_;
    g_Game = nullptr;
    plat::Backend_Shutdown();
  }

  // One field frame as the game runs it: messages, the mouse poll, the
  // waiting script resumed (or the talk script entered, as a right click on
  // the villager does), the screen layer drawn, the frame presented.
  void Frame(bool left = false, bool right = false, bool talk = false) {
    headless::SetMouseButtons(left, right);
    while (PumpOneMessage() == PumpResult::Dispatched) {
    }
    game_->inputBits = Input_PollMouse(game_->input);
    if (talk) {
      g_CurrentScriptIndex = datakit::DEMO_TALK_SCRIPT;
      bank_.pc = 0;
      RunEventScript(game_, &bank_, datakit::DEMO_TALK_SCRIPT, false);
    } else if (game_->scriptWaiting != 0) {
      RunEventScript(game_, &bank_, g_CurrentScriptIndex, false);
    }
    Surface_Fill(*game_->backSurface, 0);
    for (Sprite* sprite = game_->drawList->head; sprite != nullptr; sprite = sprite->next) {
      Sprite_RunScript(*sprite, *game_->backSurface, 0, 0, -1);
    }
    Display_Present(*game_->display);
  }
  // A click is a press in one frame and a release in the next.
  void Click() {
    Frame(true);
    Frame();
  }
  void Talk() {
    Frame(false, true, true);
    Frame();
  }
  void PointAt(int x, int y) {
    headless::PushMessage(plat::WM_MOUSEMOVE, 0,
                          static_cast<plat::LParam>((static_cast<std::uint32_t>(y) << 16) |
                                                    static_cast<std::uint32_t>(x)));
  }
  static int Count(std::uint16_t pixel) {
    const auto& pixels = headless::LastPresentedFrame().pixels;
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), pixel));
  }
  // The pixels of one colour in the topmost line that has any.
  static Box TopLineOf(std::uint16_t pixel) {
    const headless::PresentedFrame& frame = headless::LastPresentedFrame();
    Box box;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (frame.pixels[static_cast<std::size_t>(y) * frame.width + x] != pixel) {
          continue;
        }
        if (box.bottom >= 0 && y > box.top + 16) {
          return box;
        }
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
    }
    return box;
  }
  std::string OpenText() const {
    return game_->sayBoxSprite == nullptr
               ? ""
               : static_cast<const MsgText*>(game_->sayBoxSprite->userPointer)->text;
  }
  // Frames until the open box's text is revealed whole.
  void TypeOut() {
    for (int frame = 0; frame < 1000 && game_->sayBoxSprite != nullptr; ++frame) {
      const auto* text = static_cast<const MsgText*>(game_->sayBoxSprite->userPointer);
      if (text->revealPos >= static_cast<std::int32_t>(text->text.size())) {
        return;
      }
      Frame();
    }
  }

  Game* game_ = nullptr;
  PictureCache cache_;
  ScriptBank bank_;
};

// The talk starts in the frame of its right click, which also shows the
// first message whole; the question after it is typed out.
TEST_F(DialogueEndToEnd, AnswerYesTakesTheQuestAndTheNextTalkReminds) {
  Talk();
  ASSERT_EQ(
      OpenText(),
      "\xC5\x77\xAA\xEF\xA7\x41\xA1\x41\xAE\xC8\xA4\x48\xA1\x43\xA7\xDA\xAC\x4F\xC5\x4B\xA6\x4B"
      "\xA1\x41\xA5\x69\xAC\x4F\xC5\x4B\xA5\xCE\xA7\xB9\xA4\x46\xA1\x43" /* 歡迎你，旅人。我是鐵匠，可是鐵用完了。 */);
  EXPECT_EQ(game_->scriptWaiting, 1);
  const int greeting = Count(kTextRed);
  EXPECT_GT(greeting, 0);
  TypeOut();
  EXPECT_EQ(Count(kTextRed), greeting);

  Click();  // closes the greeting; the question follows in the same run
  ASSERT_EQ(OpenText(),
            "\xA7\x41\xC4\x40\xB7\x4E\xC0\xB0\xA7\xDA\xB1\x61\xA8\xC7\xC5\x4B\xC4\x71\xA8\xD3\xB6"
            "\xDC\xA1\x48" /* 你願意幫我帶些鐵礦來嗎？ */);
  const int early = Count(kTextRed);
  for (int i = 0; i < 10; ++i) {
    Frame();
  }
  const int later = Count(kTextRed);
  EXPECT_GT(later, early) << "the question is typed out";
  TypeOut();
  EXPECT_GT(Count(kTextRed), later);
  EXPECT_EQ(Count(kAnswerBlue), 0) << "the answers come the frame after";
  Frame();
  const Box yes = TopLineOf(kAnswerBlue);
  ASSERT_GE(yes.bottom, 0) << "the answers are shown";
  PointAt((yes.left + yes.right) / 2, (yes.top + yes.bottom) / 2);
  Frame();
  EXPECT_GT(Count(kHoverMagenta), 0) << "the answer under the pointer is highlighted";
  EXPECT_EQ(g_ChoiceIndex, 1);
  if (const char* folder = std::getenv("QUORVEL_CAPTURE_DIR")) {
    std::string error;
    headless::WriteFramePng(std::string(folder) + "/dialogue_choice.png",
                            headless::LastPresentedFrame(), error);
  }

  Click();
  EXPECT_EQ(g_ScriptVars[datakit::DEMO_QUEST_VAR], 1);
  ASSERT_EQ(OpenText(),
            "\xC1\xC2\xC1\xC2\xA7\x41\xA1\x49\xC2\xC2\xC4\x71\xA7\x7C\xAA\xFE\xAA\xF1\xA5\x69\xA5"
            "\x48\xA7\xE4\xA8\xEC\xC4\x71\xA5\xDB\xA1\x43" /* 謝謝你！舊礦坑附近可以找到礦石。 */);
  TypeOut();
  const std::int32_t money = game_->money;
  Click();  // the thanks closed, the smith's gift box opens; a right click closes it
  EXPECT_EQ(game_->scriptWaiting, 1);
  EXPECT_EQ(game_->drawList->count, 1);
  TypeOut();
  Frame(false, true);
  // Without a scene the walk home does nothing; the wait for it ends a frame on.
  Frame();
  EXPECT_EQ(game_->scriptWaiting, 0);
  EXPECT_EQ(game_->drawList->count, 0);
  EXPECT_EQ(game_->money, money + datakit::DEMO_SMITH_MONEY);
  EXPECT_EQ(g_ScriptVars[0], 0) << "the cutscene is over";
  EXPECT_EQ(g_ScriptVars[2], 0) << "the camera follows the hero again";

  Talk();
  EXPECT_EQ(OpenText(),
            "\xA7\xDA\xC1\xD9\xA6\x62\xB5\xA5\xC5\x4B\xC4\x71\xA1\x43" /* 我還在等鐵礦。 */);
}

TEST_F(DialogueEndToEnd, AnswerNoLeavesTheQuestOpen) {
  Talk();
  Click();
  TypeOut();
  Frame();
  const Box yes = TopLineOf(kAnswerBlue);
  ASSERT_GE(yes.bottom, 0);
  PointAt((yes.left + yes.right) / 2, yes.bottom + 22);  // the answer below
  Frame();
  EXPECT_EQ(g_ChoiceIndex, 2);
  Click();
  // 改變主意的話再來吧。
  EXPECT_EQ(OpenText(),
            "\xA7\xEF\xC5\xDC\xA5\x44\xB7\x4E\xAA\xBA\xB8\xDC\xA6\x41\xA8\xD3\xA7\x61\xA1\x43");
  EXPECT_EQ(g_ScriptVars[datakit::DEMO_QUEST_VAR], 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
