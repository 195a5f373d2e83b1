/*
 * Checks that SetCursorShape points the game's cursor sprite at the right run of animation frames
 * for each shape, and leaves it alone for unknown shapes or when there is no cursor sprite. The
 * fixture lends the game a member sprite in SetUp and takes it back in TearDown.
 */
#include "game/ui/cursor_shape.h"

#include <iterator>

#include "engine/sprite.h"
#include "game_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class CursorShapeTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game_->cursorSprite = &cursor_;
  }
  void TearDown() override {
    // Cleared before the base teardown so the game keeps no pointer to this member sprite once the
    // fixture is gone.
    game_->cursorSprite = nullptr;
    GameTest::TearDown();
  }
  Sprite cursor_;
};

// Every shape, written out on its own rather than read from the game's table.
TEST_F(CursorShapeTest, ShapesPickTheirRunOfFrames) {
  const struct {
    int shape, first, count;
  } cases[] = {
      {0, 0, 16},    {1, 16, 8},    {2, 24, 8},    {3, 32, 8},    {4, 40, 8},    {5, 48, 8},
      {6, 56, 8},    {7, 64, 8},    {8, 72, 8},    {9, 80, 16},   {10, 96, 8},   {11, 104, 16},
      {12, 120, 16}, {13, 136, 16}, {14, 152, 16}, {15, 168, 16}, {16, 184, 16}, {17, 200, 16},
      {18, 216, 21}, {19, 237, 8},  {20, 245, 16},
  };
  // Ties the list to the shape count, so adding a shape fails the build until its case is written.
  // The runs are contiguous: each first frame is the previous first plus its count, for example
  // 216 + 21 = 237.
  static_assert(std::size(cases) == CURSOR_SHAPE_COUNT);
  for (const auto& c : cases) {
    SetCursorShape(c.shape);
    EXPECT_EQ(cursor_.frameBase, c.first) << c.shape;
    EXPECT_EQ(cursor_.frameCount, c.count) << c.shape;
  }
}

TEST_F(CursorShapeTest, ShapesOutsideTheTableAreIgnored) {
  // Shape 3 (32, 8) is set first so that an ignored call is seen to leave those values; 21 is one
  // past the last of the 21 shapes.
  SetCursorShape(3);
  for (const int shape : {-1, 21, 1000}) {
    SetCursorShape(shape);
    EXPECT_EQ(cursor_.frameBase, 32);
    EXPECT_EQ(cursor_.frameCount, 8);
  }
  game_->cursorSprite = nullptr;
  // Passes only by not dereferencing the null sprite.
  SetCursorShape(0);  // no cursor sprite: nothing to change
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
