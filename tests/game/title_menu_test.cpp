#include "game/title/title_menu.h"

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "game/game_test_support.h"
#include "game/title/title_options.h"
#include "game/title_fixture.h"
#include "platform/headless/presented_frame.h"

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

constexpr std::int32_t kFirstSlotPicture = 7100;
constexpr std::int32_t kSlotSize = 32;
constexpr std::int32_t kSlotGap = 40;
constexpr std::int32_t kHoverX = 300;
constexpr std::int32_t kHoverY = 400;

std::vector<datakit::PictureFrame> SlotFrames(std::int32_t slot) {
  return SolidFrames(1, kSlotSize, kSlotSize, 10 + slot);
}

// The game started full screen on the headless backend with a title bank of
// its own: ten backdrop sprites, one a slot, each a square of its own colour
// along the top; the Load button, and its hover animation (four frames of
// `ticksPerFrame` ticks, starting at rest, running back) in widget 1 + Load.
class TitleHoverTest : public GameTest {
 protected:
  void Start(std::int32_t ticksPerFrame) {
    datakit::StrResFile texts;
    ASSERT_TRUE(WriteTitleFixture(texts));
    for (std::int32_t slot = 0; slot < 10; ++slot) {
      const std::string name = "slot" + std::to_string(slot) + ".pic";
      ASSERT_TRUE(datakit::WritePictureFile(name, SlotFrames(slot)));
      texts.Set(kFirstSlotPicture + slot, name);
    }
    texts.Set(TITLE_MENU_BANK_TEXT, "hover.scr");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    datakit::ScriptBankBuilder builder;
    datakit::ScriptWriter& script = builder.Script(builder.ScriptAt(0));
    for (std::int32_t slot = 0; slot < 10; ++slot) {
      script.Op(EV_NEW_SPRITE_WIDGET, {kFirstSlotPicture + slot, kSlotGap * slot, 0, slot});
    }
    script.Op(EV_NEW_BUTTON, {TITLE_FIXTURE_BUTTONS, kHoverX, kHoverY, 0, 1, TITLE_LOAD, -1, 0})
        .Op(EV_NEW_ANIM_WIDGET, {1 + TITLE_LOAD, TITLE_FIXTURE_HOVER, kHoverX, kHoverY,
                                 AWM_BACKWARD, 1, ticksPerFrame});
    ASSERT_TRUE(WriteTitleFixtureBank("hover.scr", builder));
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    EnterTitleMenu(game_);
    game_->state = GS_TITLE;
    hover_ = game_->anims[1 + TITLE_LOAD];
    ASSERT_NE(hover_, nullptr);
  }
  void TearDown() override {
    LeaveTitleMenu(game_);
    ResetPixelFuncs();
    GameTest::TearDown();
  }
  // One drawn frame with the pointer over the button or away from it.
  void Frame(bool over, std::int32_t inputBits) {
    game_->mouseX = over ? kHoverX + TITLE_FIXTURE_BUTTON_WIDTH / 2 : 700;
    game_->mouseY = over ? kHoverY + TITLE_FIXTURE_BUTTON_HEIGHT / 2 : 560;
    game_->inputBits = inputBits;
    DrawTitleMenu(game_);
  }

  AnimWidget* hover_ = nullptr;
};

// Hovering plays the animation forward once, a click shows its last frame at
// once, and leaving runs it back from there.
TEST_F(TitleHoverTest, HoverPlaysForwardOnceAndAClickJumpsToTheLastFrame) {
  Start(2);
  struct Step {
    bool over;
    std::int32_t inputBits;
    std::int32_t mode;
    std::int32_t tick;
  };
  const Step steps[] = {
      {false, 0, AWM_BACKWARD, 0},
      {true, 0, AWM_ONCE, 1},
      {true, 0, AWM_ONCE, 2},
      {true, MB_LEFT_CLICK | MB_LEFT_HELD, AWM_ONCE, 7},
      {true, MB_LEFT_HELD, AWM_ONCE, 7},  // pressed: the widget is not updated
      {true, MB_LEFT_HELD, AWM_ONCE, 7},  // the press ends: released
      {false, 0, AWM_BACKWARD, 6},
      {false, 0, AWM_BACKWARD, 5},
  };
  int n = 0;
  for (const Step& step : steps) {
    Frame(step.over, step.inputBits);
    EXPECT_EQ(hover_->mode, step.mode) << "frame " << n;
    EXPECT_EQ(hover_->tick, step.tick) << "frame " << n;
    ++n;
  }
}

// Four frames of 2^30 ticks: the last frame's tick is held to the int32 range
// instead of overflowing on the click.
TEST_F(TitleHoverTest, AClickOnALongHoverHoldsItsLastTick) {
  Start(1 << 30);
  Frame(true, 0);
  Frame(true, MB_LEFT_CLICK | MB_LEFT_HELD);
  EXPECT_EQ(hover_->tick, std::numeric_limits<std::int32_t>::max() - 1);
}

// Each slot's square shows on the black screen in a colour of its own.
TEST_F(TitleHoverTest, EveryBackdropSlotIsDrawn) {
  Start(2);
  Frame(false, 0);
  const plat::headless::PresentedFrame& shown = plat::headless::LastPresentedFrame();
  ASSERT_GT(shown.width, kSlotGap * 10);
  std::set<std::uint16_t> colours;
  for (std::int32_t slot = 0; slot < 10; ++slot) {
    const std::int32_t x = kSlotGap * slot + kSlotSize / 2;
    const std::uint16_t pixel =
        shown.pixels[static_cast<std::size_t>(kSlotSize / 2 * shown.width + x)];
    EXPECT_NE(pixel, 0) << "slot " << slot;
    colours.insert(pixel);
  }
  EXPECT_EQ(colours.size(), 10u);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
