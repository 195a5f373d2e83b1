#include "game/ui/cursor_shape.h"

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
    game_->cursorSprite = nullptr;
    GameTest::TearDown();
  }
  Sprite cursor_;
};

TEST_F(CursorShapeTest, ShapesPickTheirRunOfFrames) {
  const struct {
    int shape, first, count;
  } cases[] = {{0, 0, 16}, {9, 80, 16}, {18, 216, 21}, {19, 237, 8}, {20, 245, 16}};
  for (const auto& c : cases) {
    SetCursorShape(c.shape);
    EXPECT_EQ(cursor_.frameBase, c.first) << c.shape;
    EXPECT_EQ(cursor_.frameCount, c.count) << c.shape;
  }
}

TEST_F(CursorShapeTest, ShapesOutsideTheTableAreIgnored) {
  SetCursorShape(3);
  for (const int shape : {-1, 21, 1000}) {
    SetCursorShape(shape);
    EXPECT_EQ(cursor_.frameBase, 32);
    EXPECT_EQ(cursor_.frameCount, 8);
  }
  game_->cursorSprite = nullptr;
  SetCursorShape(0);  // no cursor sprite: nothing to change
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
