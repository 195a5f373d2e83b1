/*
 * Tests the toggle button widget on the shared widget fixture. ToggleButton_Setup takes a picture,
 * a position, the disabled, normal and selected frame numbers, and a caption text. The button's
 * rectangle follows the normal frame or, when there is none, the selected frame. Each
 * ToggleButton_Update hit-tests the pointer, selects the toggle and calls onClick on a click, then
 * draws the frame for its state followed by the caption. Clicks never deselect, disabling clears
 * the selection, and a hidden toggle neither draws nor reacts.
 */
#include "engine/toggle_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/glyph_blend.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "widget_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace widget_test;

// A press reports both the click bit and the held bit, so the tests set both together.
constexpr std::int32_t kClick = MB_LEFT_CLICK | MB_LEFT_HELD;

// At (50, 60): disabled frame 2 (30 x 10), normal frame 1 (40 x 20),
// selected frame 0 drawn 3 pixels further left and up; caption text 10.
class ToggleButtonTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    ToggleButton_Construct(toggle_);
    ASSERT_TRUE(ToggleButton_Setup(toggle_, BUTTON_PICTURE, 50, 60, 2, 1, 0, CAPTION_TEXT));
    toggle_.pressOffsetX = 3;
    toggle_.pressOffsetY = 3;
    toggle_.onClick = CountCall;
  }
  void TearDown() override {
    ToggleButton_Destruct(toggle_);
    WidgetFixture::TearDown();
  }
  // Clears the surface first, so each check sees only what this update drew.
  void Update(std::int32_t x, std::int32_t y, std::int32_t bits) {
    Clear();
    ToggleButton_Update(toggle_, surface_, x, y, 0, 0, bits);
  }
  // A caption pixel is the text colour blended at full coverage over whatever frame colour lies
  // beneath it.
  static std::uint16_t CaptionPixel(std::uint16_t under, std::uint32_t colour) {
    return BlendGlyphPixel(under, PackTextColour(colour, true), 255, true);
  }

  ToggleButton toggle_;
};

TEST_F(ToggleButtonTest, ClickSelectsCallsBackAndNeverDeselects) {
  // The normal frame's 40 x 20 gives right 90 and bottom 80, both exclusive: x 90 is outside,
  // while (89, 79) is the last pixel inside.
  EXPECT_EQ((std::vector{toggle_.left, toggle_.top, toggle_.right, toggle_.bottom}),
            (std::vector{50, 60, 90, 80}));
  EXPECT_EQ(toggle_.selected, 0);
  Update(70, 70, 0);
  EXPECT_EQ(Pixel(88, 78), NORMAL_COLOUR);
  EXPECT_EQ(Pixel(50, 60), CaptionPixel(NORMAL_COLOUR, TOGGLE_CAPTION_COLOUR));

  Update(90, 70, kClick);  // on the edge: outside
  EXPECT_EQ(toggle_.selected, 0);
  EXPECT_EQ(g_Calls, 0);

  Update(89, 79, kClick);
  EXPECT_EQ(toggle_.selected, 1);
  EXPECT_EQ(g_Calls, 1);
  EXPECT_EQ(Pixel(48, 58), PRESSED_COLOUR);  // the selected frame, moved by the offset
  // The selected frame starts at (47, 57) and spans 40 x 20 to (86, 76), so (88, 78), which lies
  // inside the normal frame, stays background.
  EXPECT_EQ(Pixel(88, 78), BACKGROUND);
  EXPECT_EQ(Pixel(50, 60), CaptionPixel(PRESSED_COLOUR, TOGGLE_CAPTION_COLOUR));

  Update(70, 70, kClick);  // clicking a selected toggle calls back and keeps it
  Update(10, 10, kClick);
  EXPECT_EQ(toggle_.selected, 1);
  EXPECT_EQ(g_Calls, 2);
}

TEST_F(ToggleButtonTest, DisabledToggleIgnoresClicksAndDrawsGrey) {
  toggle_.selected = 1;
  // Disabling clears the selection before any update runs.
  ToggleButton_SetEnabled(toggle_, false);
  EXPECT_EQ(toggle_.selected, 0);
  Update(70, 70, kClick);
  EXPECT_EQ(toggle_.selected, 0);
  EXPECT_EQ(g_Calls, 0);
  // The disabled frame is 30 x 10 at (50, 60), covering up to (79, 69) and leaving (88, 78) bare.
  EXPECT_EQ(Pixel(79, 69), SMALL_COLOUR);
  EXPECT_EQ(Pixel(88, 78), BACKGROUND);
  EXPECT_EQ(Pixel(50, 60), CaptionPixel(SMALL_COLOUR, TOGGLE_DISABLED_CAPTION_COLOUR));

  ToggleButton_SetEnabled(toggle_, true);
  Update(70, 70, kClick);
  EXPECT_EQ(toggle_.selected, 1);

  // A hidden toggle draws nothing and ignores the click, so the count stays at the one call from
  // the enabled click above.
  toggle_.visible = 0;
  Update(70, 70, kClick);
  EXPECT_EQ(Pixel(70, 70), BACKGROUND);
  EXPECT_EQ(g_Calls, 1);
}

TEST_F(ToggleButtonTest, RectangleFollowsNormalOrSelectedFrame) {
  ASSERT_TRUE(ToggleButton_SetFrames(toggle_, 2, 0));
  // With frame 2 as the normal frame the rectangle shrinks to 30 x 10, giving right 80 and bottom
  // 70. A move keeps that size and carries the sprite along.
  EXPECT_EQ((std::vector{toggle_.right, toggle_.bottom}), (std::vector{80, 70}));
  ToggleButton_Move(toggle_, 10, 20);
  EXPECT_EQ((std::vector{toggle_.left, toggle_.top, toggle_.right, toggle_.bottom}),
            (std::vector{10, 20, 40, 30}));
  EXPECT_EQ(toggle_.sprite->x, 10);
  EXPECT_EQ(toggle_.sprite->y, 20);

  // Without a normal frame the selected frame sizes it, also after a move,
  // and nothing is drawn until it is selected.
  ToggleButton radio;
  ToggleButton_Construct(radio);
  // Disabled frame 2, no normal frame, selected frame 2, no caption: the 30 x 10 selected frame
  // gives right 130 and bottom 110.
  ASSERT_TRUE(ToggleButton_Setup(radio, BUTTON_PICTURE, 100, 100, 2, -1, 2, -1));
  EXPECT_EQ((std::vector{radio.right, radio.bottom}), (std::vector{130, 110}));
  ToggleButton_Move(radio, 120, 150);
  EXPECT_EQ((std::vector{radio.right, radio.bottom}), (std::vector{150, 160}));
  ToggleButton_Update(radio, surface_, 130, 155, 0, 0, 0);
  EXPECT_EQ(Pixel(130, 155), BACKGROUND);
  ToggleButton_Update(radio, surface_, 130, 155, 0, 0, kClick);
  EXPECT_EQ(radio.selected, 1);
  EXPECT_EQ(Pixel(130, 155), SMALL_COLOUR);
  ToggleButton_Destruct(radio);

  // Neither frame: an empty rectangle.
  ToggleButton_SetFrames(toggle_, -1, -1);
  // With both frames unset, right and bottom equal the left and top of (10, 20) set by the earlier
  // move.
  EXPECT_EQ((std::vector{toggle_.right, toggle_.bottom}), (std::vector{10, 20}));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
