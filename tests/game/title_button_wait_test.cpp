// Waiting on a title button's once-animation: the title is redrawn, the other
// buttons' hover animations run back, until the awaited one has played out.
#include <gtest/gtest.h>

#include "datakit/str_res_writer.h"
#include "engine/anim_widget.h"
#include "engine/pixel_funcs.h"
#include "game/game_test_support.h"
#include "game/title/title_menu.h"
#include "platform/headless/presented_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr int kFirstHeldAnim = 6;
constexpr int kFirstHoverAnim = 1;

// The game started on the headless backend with the title menu up, built from
// no bank at all, so the test places every animation widget itself.
class TitleButtonWaitTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", datakit::StrResFile{}));
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    EnterTitleMenu(game_);
  }
  void TearDown() override {
    ResetPixelFuncs();
    GameTest::TearDown();
  }

  // A widget of four frames, two ticks each (a period of eight updates),
  // drawn, in pool slot `slot`; the pools delete it with the menu.
  AnimWidget* Place(int slot, std::int32_t mode, std::int32_t tick) {
    auto* widget = new AnimWidget;
    AnimWidget_Construct(*widget);
    widget->mode = mode;
    widget->tick = tick;
    widget->drawFlag = 1;
    widget->frameCount = 4;
    widget->ticksPerFrame = 2;
    game_->anims[slot] = widget;
    return widget;
  }

  static std::uint64_t Presented() { return plat::headless::LastPresentedFrame().count; }
};

TEST_F(TitleButtonWaitTest, RedrawsUntilTheButtonsOnceAnimationHasPlayedOut) {
  AnimWidget* held = Place(kFirstHeldAnim + TITLE_OPTIONS, AWM_ONCE, 0);
  AnimWidget* otherHover = Place(kFirstHoverAnim + TITLE_NEW_GAME, AWM_ONCE, 5);
  AnimWidget* doneHover = Place(kFirstHoverAnim + TITLE_MOVIE, AWM_DONE, 7);
  AnimWidget* ownHover = Place(kFirstHoverAnim + TITLE_OPTIONS, AWM_ONCE, 5);
  const std::uint64_t before = Presented();

  WaitTitleButtonAnim(game_, TITLE_OPTIONS);

  EXPECT_EQ(held->mode, AWM_DONE);
  EXPECT_EQ(held->tick, 7);  // the last frame stays
  EXPECT_EQ(Presented() - before, 8u) << "one presented frame per update of the period";
  EXPECT_EQ(otherHover->mode, AWM_BACKWARD);
  EXPECT_EQ(otherHover->tick, 0);
  EXPECT_EQ(doneHover->mode, AWM_BACKWARD);
  EXPECT_EQ(doneHover->tick, 0);
  EXPECT_EQ(ownHover->mode, AWM_ONCE) << "the waited button's own hover widget is left alone";
  EXPECT_EQ(ownHover->tick, 5);
}

TEST_F(TitleButtonWaitTest, AWidgetThatCannotFinishEndsTheWaitAtOnce) {
  AnimWidget* looping = Place(kFirstHeldAnim + TITLE_NEW_GAME, AWM_LOOP, 3);
  AnimWidget* hidden = Place(kFirstHeldAnim + TITLE_QUIT, AWM_ONCE, 0);
  hidden->drawFlag = 0;  // never steps
  AnimWidget* empty = Place(kFirstHeldAnim + TITLE_MOVIE, AWM_ONCE, 0);
  empty->frameCount = 0;
  AnimWidget* pastTheButtons = Place(kFirstHeldAnim + TITLE_BUTTON_COUNT, AWM_ONCE, 0);
  const std::uint64_t before = Presented();

  WaitTitleButtonAnim(game_, TITLE_NEW_GAME);
  WaitTitleButtonAnim(game_, TITLE_LOAD);  // no widget at all
  WaitTitleButtonAnim(game_, TITLE_QUIT);
  WaitTitleButtonAnim(game_, TITLE_MOVIE);
  WaitTitleButtonAnim(game_, TITLE_BUTTON_COUNT);
  WaitTitleButtonAnim(game_, -1);

  EXPECT_EQ(Presented(), before);
  EXPECT_EQ(looping->tick, 3);
  EXPECT_EQ(pastTheButtons->mode, AWM_ONCE);
  EXPECT_EQ(pastTheButtons->tick, 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
