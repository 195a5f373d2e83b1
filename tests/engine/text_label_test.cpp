/*
 * Checks how a TextLabel draws: an optional picture sprite with a caption drawn over it. SetUp
 * constructs the label and TearDown destructs it, so every test works on one live label. The
 * picture stays at the label's own position regardless of the draw offset, while the caption is
 * drawn at the position plus that offset. Moving the label moves both. Setting it up again with a
 * picture id of -1 leaves it with no sprite, and setting it up again with a picture gives it one
 * back.
 */
#include "engine/text_label.h"

#include <gtest/gtest.h>

#include "engine/glyph_blend.h"
#include "engine/sprite.h"
#include "widget_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace widget_test;

class TextLabelTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    TextLabel_Construct(label_);
  }
  void TearDown() override {
    TextLabel_Destruct(label_);
    WidgetFixture::TearDown();
  }
  // Builds the expected caption pixel by blending the colour at full coverage 255 over the pixel
  // underneath.
  static std::uint16_t Glyph(std::uint16_t under, std::uint32_t colour) {
    return BlendGlyphPixel(under, PackTextColour(colour, true), 255, true);
  }

  TextLabel label_;
};

TEST_F(TextLabelTest, DrawsItsFrameAndTheCaptionShifted) {
  ASSERT_TRUE(TextLabel_Setup(label_, BUTTON_PICTURE, 20, 30, 2, CAPTION_TEXT));
  label_.captionColour = 0x00FF00;
  // The 30 by 10 picture stays at 20, 30, while the 12 by 12 caption lands at 20+100 and 30+50,
  // ending at 131, 91.
  TextLabel_Draw(label_, surface_, 100, 50);
  EXPECT_EQ(Pixel(20, 30), SMALL_COLOUR);
  EXPECT_EQ(Pixel(49, 39), SMALL_COLOUR);
  EXPECT_EQ(Pixel(50, 40), BACKGROUND);
  EXPECT_EQ(Pixel(120, 80), Glyph(BACKGROUND, 0x00FF00));
  EXPECT_EQ(Pixel(131, 91), Glyph(BACKGROUND, 0x00FF00));
  EXPECT_EQ(Pixel(132, 92), BACKGROUND);

  Clear();
  // After the move with a zero offset, the caption sits over the picture's top-left corner, and
  // the old spot is left as background.
  TextLabel_Move(label_, 60, 70);
  TextLabel_Draw(label_, surface_, 0, 0);
  EXPECT_EQ(Pixel(60, 70), Glyph(SMALL_COLOUR, 0x00FF00));  // the caption over its picture
  EXPECT_EQ(Pixel(89, 79), SMALL_COLOUR);
  EXPECT_EQ(Pixel(20, 30), BACKGROUND);
}

TEST_F(TextLabelTest, CaptionOnlyLabelAndBack) {
  // A picture id of -1 gives a caption-only label with no sprite.
  ASSERT_TRUE(TextLabel_Setup(label_, -1, 20, 30, 0, CAPTION_TEXT));
  EXPECT_EQ(label_.sprite, nullptr);
  label_.captionColour = 0xFF0000;
  TextLabel_Move(label_, 40, 40);
  TextLabel_Draw(label_, surface_, 0, 0);
  EXPECT_EQ(Pixel(40, 40), Glyph(BACKGROUND, 0xFF0000));
  EXPECT_EQ(Pixel(39, 40), BACKGROUND);

  // Given a picture again, the label gets a sprite again.
  ASSERT_TRUE(TextLabel_Setup(label_, BUTTON_PICTURE, 100, 100, 1, -1));
  ASSERT_NE(label_.sprite, nullptr);
  TextLabel_Draw(label_, surface_, 0, 0);
  EXPECT_EQ(Pixel(100, 100), NORMAL_COLOUR);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
