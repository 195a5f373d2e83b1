// The SDL backend's message box picture, drawn from Unifont's glyphs: the
// caption in its strip, the text's lines and their wrapping, the OK button
// under them, and a hollow box for a character without a glyph.
#include "platform/message_box_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace QUORVEL_UNITY_FILE {

// "A" 8 wide and U+4E2D (中) 16 wide, each a full block; "O" and "K" for the
// button.
plat::UnifontGlyphs BlockGlyphs() {
  plat::UnifontGlyphs glyphs;
  for (const char32_t point : {U'A', U'O', U'K'}) {
    glyphs.byCodePoint[point].width = 8;
    glyphs.byCodePoint[point].rows.fill(0xFF00);
  }
  glyphs.byCodePoint[0x4E2D].width = 16;
  glyphs.byCodePoint[0x4E2D].rows.fill(0xFFFF);
  return glyphs;
}

int CountColour(const plat::MessageBoxPicture& picture, const plat::PictureRect& area,
                std::uint32_t colour) {
  int count = 0;
  for (int y = area.y; y < area.y + area.height && y < picture.height; ++y) {
    for (int x = area.x; x < area.x + area.width && x < picture.width; ++x) {
      count += picture.pixels[static_cast<std::size_t>(y * picture.width + x)] == colour ? 1 : 0;
    }
  }
  return count;
}

// The rows of the picture that hold text pixels, top to bottom, between the
// caption strip and the button.
std::vector<int> TextRows(const plat::MessageBoxPicture& picture) {
  std::vector<int> rows;
  for (int y = 0; y < picture.button.y; ++y) {
    if (CountColour(picture, {0, y, picture.width, 1}, plat::MESSAGE_BOX_TEXT_COLOUR) > 0) {
      rows.push_back(y);
    }
  }
  return rows;
}

TEST(MessageBoxPictureTest, DrawsTheCaptionTheTextInLinesAndTheButtonBelow) {
  const plat::UnifontGlyphs glyphs = BlockGlyphs();
  // 中A, a line break, 中: two lines of text under the caption "A".
  const plat::MessageBoxPicture picture = plat::DrawMessageBoxPicture(glyphs, "A",
                                                                      "\xE4\xB8\xAD"
                                                                      "A\n\xE4\xB8\xAD",
                                                                      false);
  ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width * picture.height));
  // The caption's block, white in the strip at the top.
  EXPECT_EQ(CountColour(picture, {0, 0, picture.width, 24}, plat::MESSAGE_BOX_CAPTION_COLOUR),
            8 * 16);
  // 中A is 24 x 16 text pixels, 中 under it 16 x 16.
  const std::vector<int> rows = TextRows(picture);
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_GT(rows.front(), 24);
  EXPECT_GT(rows[16], rows[15] + 1) << "a gap between the lines";
  EXPECT_EQ(
      CountColour(picture, {0, rows.front(), picture.width, 16}, plat::MESSAGE_BOX_TEXT_COLOUR),
      24 * 16);
  EXPECT_EQ(CountColour(picture, {0, rows[16], picture.width, 16}, plat::MESSAGE_BOX_TEXT_COLOUR),
            16 * 16);
  // The button, inside the box and under the text, carries "OK".
  const plat::PictureRect button = picture.button;
  EXPECT_GT(button.y, rows.back());
  EXPECT_LE(button.x + button.width, picture.width);
  EXPECT_LE(button.y + button.height, picture.height);
  EXPECT_EQ(CountColour(picture, button, plat::MESSAGE_BOX_TEXT_COLOUR), 2 * 8 * 16);
}

TEST(MessageBoxPictureTest, WrapsALineWiderThanTheTextWidth) {
  const plat::UnifontGlyphs glyphs = BlockGlyphs();
  std::string text;
  const int perLine = plat::MESSAGE_BOX_TEXT_WIDTH / 16;
  for (int i = 0; i < perLine + 3; ++i) {
    text += "\xE4\xB8\xAD";
  }
  const plat::MessageBoxPicture picture = plat::DrawMessageBoxPicture(glyphs, "", text, false);
  EXPECT_LE(picture.width, plat::MESSAGE_BOX_TEXT_WIDTH + 2 * 16);
  const std::vector<int> rows = TextRows(picture);
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(CountColour(picture, {0, rows[16], picture.width, 16}, plat::MESSAGE_BOX_TEXT_COLOUR),
            3 * 16 * 16)
      << "the three that did not fit";
}

TEST(MessageBoxPictureTest, ShowsACharacterWithoutAGlyphAndABrokenByteAsHollowBoxes) {
  const plat::UnifontGlyphs glyphs = BlockGlyphs();
  for (const char* text : {"\xE4\xB8\x80" /* 一, no glyph here */, "\xFF"}) {
    const plat::MessageBoxPicture picture = plat::DrawMessageBoxPicture(glyphs, "", text, false);
    const std::vector<int> rows = TextRows(picture);
    ASSERT_FALSE(rows.empty()) << text;
    // A frame: its top row is full, its middle rows only have their two sides.
    const int top =
        CountColour(picture, {0, rows.front(), picture.width, 1}, plat::MESSAGE_BOX_TEXT_COLOUR);
    const int middle = CountColour(picture, {0, rows[rows.size() / 2], picture.width, 1},
                                   plat::MESSAGE_BOX_TEXT_COLOUR);
    EXPECT_EQ(top, 14) << text;
    EXPECT_EQ(middle, 2) << text;
  }
}

TEST(MessageBoxPictureTest, APressedButtonLooksPressed) {
  const plat::UnifontGlyphs glyphs = BlockGlyphs();
  const plat::MessageBoxPicture up = plat::DrawMessageBoxPicture(glyphs, "A", "A", false);
  const plat::MessageBoxPicture down = plat::DrawMessageBoxPicture(glyphs, "A", "A", true);
  ASSERT_EQ(up.pixels.size(), down.pixels.size());
  int differing = 0;
  for (std::size_t i = 0; i < up.pixels.size(); ++i) {
    differing += up.pixels[i] != down.pixels[i] ? 1 : 0;
  }
  EXPECT_GT(differing, up.button.width * up.button.height / 2);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
