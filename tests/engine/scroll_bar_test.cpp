#include "engine/scroll_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/button.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "platform/headless/headless_control.h"
#include "widget_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace widget_test;

constexpr std::int32_t kClick = MB_LEFT_CLICK | MB_LEFT_HELD;
constexpr std::int32_t kHeld = MB_LEFT_HELD;
constexpr std::int32_t kReleased = MB_LEFT_RELEASED;

// A track (frame 2 of the button picture, 30 x 10) at (150, 20); the
// decrement arrow at (150, 60) and the increment arrow at (150, 170), both
// 30 x 10; a 10 x 8 thumb travelling from 100 to 152 along one axis.
class ScrollBarTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    ScrollBar_Construct(bar_);
  }
  void TearDown() override {
    ScrollBar_Destruct(bar_);
    WidgetFixture::TearDown();
  }
  void SetUpVertical(std::int32_t maxY = 152) {
    ASSERT_TRUE(ScrollBar_Setup(bar_, BUTTON_PICTURE, 150, 20, 2, BUTTON_PICTURE, 150, 60, 2, 0,
                                BUTTON_PICTURE, 150, 170, 2, 0, THUMB_PICTURE, 160, 100, 160, maxY,
                                0, -1));
  }
  void SetUpHorizontal() {
    ASSERT_TRUE(ScrollBar_Setup(bar_, -1, 0, 0, 0, BUTTON_PICTURE, 0, 0, 2, 0, BUTTON_PICTURE, 0,
                                180, 2, 0, THUMB_PICTURE, 100, 50, 152, 50, 0, -1));
  }
  void UpdateV(std::int32_t x, std::int32_t y, std::int32_t bits) {
    ScrollBar_UpdateV(bar_, surface_, x, y, bits);
  }
  void UpdateH(std::int32_t x, std::int32_t y, std::int32_t bits) {
    ScrollBar_UpdateH(bar_, surface_, x, y, bits);
  }

  ScrollBar bar_;
};

// The thumb at min + truncate(position x ratio), the
// ratio (152 - 100) / range kept as a float; at the last position it reaches
// the track's end whatever the product gives: with range 5 the float ratio
// is just below 10.4, so 5 x ratio truncates to 51.
TEST_F(ScrollBarTest, ThumbPlacesOverHundredToHundredFiftyTwo) {
  SetUpVertical();
  const struct {
    std::int32_t range, asked, position, place;
  } table[] = {{3, 0, 0, 100}, {3, 1, 1, 117},  {3, 2, 2, 134}, {3, 3, 3, 152},
               {3, 7, 3, 152}, {3, -2, 0, 100}, {5, 4, 4, 141}, {5, 5, 5, 152}};
  ScrollBar horizontal;
  ScrollBar_Construct(horizontal);
  ScrollBar_Setup(horizontal, -1, 0, 0, 0, BUTTON_PICTURE, 0, 0, 2, 0, BUTTON_PICTURE, 0, 0, 2, 0,
                  THUMB_PICTURE, 100, 50, 152, 50, 0, -1);
  EXPECT_EQ(horizontal.track, nullptr);
  for (const auto& row : table) {
    SCOPED_TRACE(testing::Message() << "range " << row.range << " asked " << row.asked);
    ScrollBar_SetRange(bar_, row.range);
    ScrollBar_SetPosV(bar_, row.asked);
    EXPECT_EQ(bar_.position, row.position);
    EXPECT_EQ(bar_.thumb->y, row.place);
    EXPECT_EQ(bar_.thumb->x, 160);
    ScrollBar_SetRange(horizontal, row.range);
    ScrollBar_SetPosH(horizontal, row.asked);
    EXPECT_EQ(horizontal.thumb->x, row.place);
  }
  ScrollBar_Destruct(horizontal);
}

TEST_F(ScrollBarTest, RangeIsNeverNegativeAndHoldsThePosition) {
  SetUpVertical();
  ScrollBar_SetRange(bar_, 5);
  ScrollBar_SetPosV(bar_, 4);
  ScrollBar_SetRange(bar_, 2);
  EXPECT_EQ(bar_.position, 2);
  ScrollBar_SetRange(bar_, -5);
  EXPECT_EQ(bar_.range, 0);
  EXPECT_EQ(bar_.position, 0);
  ScrollBar_SetPosV(bar_, 5);
  EXPECT_EQ(bar_.position, 0);
  EXPECT_EQ(bar_.thumb->y, 100);
}

TEST_F(ScrollBarTest, DraggingTheThumbToTheEndsOfItsTravel) {
  SetUpVertical();
  ScrollBar_SetRange(bar_, 3);
  UpdateV(160, 104, kClick);  // on the thumb's left edge: no drag
  EXPECT_EQ(bar_.dragging, 0);
  UpdateV(165, 104, kClick);
  EXPECT_EQ(bar_.dragging, 1);
  EXPECT_EQ(bar_.anchorY, 104);
  UpdateV(165, 130, kHeld);
  EXPECT_EQ(bar_.thumb->y, 126);
  EXPECT_EQ(bar_.position, 1);  // 26 / 17.333334
  UpdateV(300, 400, kHeld);     // far past the end: held at maxY
  EXPECT_EQ(bar_.thumb->y, 152);
  EXPECT_EQ(bar_.position, 3);
  UpdateV(165, 0, kHeld);
  EXPECT_EQ(bar_.thumb->y, 100);
  EXPECT_EQ(bar_.position, 0);
  UpdateV(165, 140, kReleased);
  EXPECT_EQ(bar_.dragging, 0);
  UpdateV(165, 150, kHeld);
  EXPECT_EQ(bar_.thumb->y, 100);
  // The thumb is drawn where it is, over the track.
  EXPECT_EQ(Pixel(160, 100), THUMB_COLOUR);
  EXPECT_EQ(Pixel(150, 20), SMALL_COLOUR);
}

TEST_F(ScrollBarTest, HorizontalDragToTheEndGivesWhatTheRatioGives) {
  SetUpHorizontal();
  ScrollBar_SetRange(bar_, 3);
  UpdateH(104, 54, kClick);
  ASSERT_EQ(bar_.dragging, 1);
  UpdateH(500, 54, kHeld);
  EXPECT_EQ(bar_.thumb->x, 152);
  EXPECT_EQ(bar_.position, 2);
  EXPECT_EQ(bar_.thumb->y, 50);
}

TEST_F(ScrollBarTest, ArrowsStepWhileClickedAndBlockDragging) {
  SetUpVertical();
  ScrollBar_SetRange(bar_, 3);
  UpdateV(165, 175, kClick);  // the increment arrow
  EXPECT_EQ(bar_.position, 1);
  EXPECT_EQ(bar_.thumb->y, 117);
  EXPECT_EQ(bar_.incHeld, 1);
  UpdateV(165, 175, kReleased);
  EXPECT_EQ(bar_.incHeld, 1);  // held while the press lasts
  UpdateV(165, 175, kClick);   // a click during the press steps again
  EXPECT_EQ(bar_.position, 2);
  for (int i = 0; i < 6; ++i) {  // four pressed frames, the release, then hover
    UpdateV(165, 175, 0);
  }
  EXPECT_EQ(bar_.incButton->state, BTN_HOVER);
  EXPECT_EQ(bar_.incHeld, 0);

  for (int i = 0; i < 4; ++i) {  // the decrement arrow, clicked on and on
    UpdateV(165, 65, kClick);
  }
  EXPECT_EQ(bar_.position, 0);
  EXPECT_EQ(bar_.decHeld, 1);
  UpdateV(165, 104, kClick);  // on the thumb, but an arrow is held
  EXPECT_EQ(bar_.dragging, 0);
  // The arrows draw themselves.
  EXPECT_EQ(Pixel(150, 60), PRESSED_COLOUR);
  EXPECT_EQ(Pixel(150, 170), SMALL_COLOUR);
}

TEST_F(ScrollBarTest, DragWithoutTravelShowsTheBoxAndGivesPositionZero) {
  SetUpVertical(100);
  ScrollBar_SetRange(bar_, 3);
  const std::size_t boxes = BoxCount();
  UpdateV(165, 104, kClick);
  UpdateV(165, 130, kHeld);
  UpdateV(165, 90, kHeld);
  EXPECT_EQ(bar_.position, 0);
  EXPECT_EQ(bar_.thumb->y, 100);
  ASSERT_EQ(BoxCount(), boxes + 3);  // every frame of the drag
  EXPECT_EQ(plat::headless::MessageBoxes().back().text, kScrollBarNoTravelText);
  EXPECT_EQ(plat::headless::MessageBoxes().back().caption, kScrollBarNoTravelCaption);

  ScrollBar_SetRange(bar_, 0);  // no range: no box
  UpdateV(165, 120, kHeld);
  EXPECT_EQ(BoxCount(), boxes + 3);
  EXPECT_EQ(bar_.position, 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
