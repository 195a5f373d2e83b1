/*
 * Checks how the animated widget steps its tick through the strip picture's frames in each mode,
 * and how it draws one frame per update. The fixture constructs one widget before each test and
 * destructs it after. Shown clears the surface, runs one update and reads the pixel at (5, 5) to
 * tell which strip frame was drawn. Each test calls AnimWidget_Setup first, then may override
 * tick, firstFrame or frameCount before updating.
 */
#include "engine/anim_widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/game_script.h"
#include "engine/sprite.h"
#include "widget_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace widget_test;

// The strip picture's four 1 x 1 frames at (5, 5).
class AnimWidgetTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    AnimWidget_Construct(widget_);
  }
  void TearDown() override {
    AnimWidget_Destruct(widget_);
    WidgetFixture::TearDown();
  }
  // The strip frame drawn by each of `updates` updates; -1 for none.
  std::vector<int> Shown(int updates) {
    std::vector<int> shown;
    for (int i = 0; i < updates; ++i) {
      Clear();
      AnimWidget_Update(widget_, surface_, nullptr);
      int frame = -1;
      for (int f = 0; f < 4; ++f) {
        // The last matching frame wins; if no colour matches, -1 stays.
        frame = Pixel(5, 5) == STRIP[f] ? f : frame;
      }
      shown.push_back(frame);
    }
    return shown;
  }

  AnimWidget widget_;
};

// With two ticks a frame the shown frame is firstFrame plus tick / 2. ONCE draws ticks 0 to 7,
// then holds frame 3 and turns DONE. LOOP wraps to frame 0 after tick 7. BACKWARD from tick 7
// counts down to frame 0 and stays there without changing mode. DONE holds tick 2's frame 1, and
// an unknown mode draws frame 0 without stepping.
TEST_F(AnimWidgetTest, ModesStepTheirWay) {
  const struct {
    const char* name;
    std::int32_t mode;
    std::int32_t tick;
    std::int32_t firstFrame;
    std::int32_t frameCount;  // 0: the picture's
    std::vector<int> shown;
    std::int32_t modeAfter;
  } cases[] = {
      {"once", AWM_ONCE, 0, 0, 0, {0, 0, 1, 1, 2, 2, 3, 3, 3, 3}, AWM_DONE},
      {"once2", AWM_ONCE2, 0, 0, 0, {0, 0, 1, 1, 2, 2, 3, 3, 3, 3}, AWM_DONE},
      {"loop", AWM_LOOP, 0, 0, 0, {0, 0, 1, 1, 2, 2, 3, 3, 0, 0}, AWM_LOOP},
      {"backward", AWM_BACKWARD, 7, 0, 0, {3, 3, 2, 2, 1, 1, 0, 0, 0, 0}, AWM_BACKWARD},
      {"done", AWM_DONE, 2, 0, 0, {1, 1, 1}, AWM_DONE},
      {"unknown mode", 5, 0, 0, 0, {0, 0, 0}, 5},
      {"first frame", AWM_ONCE, 0, 1, 3, {1, 1, 2, 2, 3, 3, 3}, AWM_DONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Setup is repeated on the same widget for every case; it sets frameCount back to the
    // picture's four frames each time.
    ASSERT_TRUE(AnimWidget_Setup(widget_, STRIP_PICTURE, 5, 5, c.mode, 1, 2));
    EXPECT_EQ(widget_.frameCount, 4);
    widget_.tick = c.tick;
    widget_.firstFrame = c.firstFrame;
    if (c.frameCount != 0) {
      widget_.frameCount = c.frameCount;
    }
    EXPECT_EQ(Shown(static_cast<int>(c.shown.size())), c.shown);
    EXPECT_EQ(widget_.mode, c.modeAfter);
  }
}

TEST_F(AnimWidgetTest, OnceStopsOnItsLastTick) {
  ASSERT_TRUE(AnimWidget_Setup(widget_, STRIP_PICTURE, 5, 5, AWM_ONCE, 1, 2));
  Shown(7);
  EXPECT_EQ(widget_.mode, AWM_ONCE);
  EXPECT_EQ(widget_.tick, 7);
  // Tick 7 is the last of 4 frames times 2 ticks. The eighth update draws it, turns the mode DONE
  // and leaves the tick at 7 instead of stepping past it.
  Shown(1);
  EXPECT_EQ(widget_.mode, AWM_DONE);
  EXPECT_EQ(widget_.tick, 7);
}

TEST_F(AnimWidgetTest, NoDrawFlagNoTicksNoFramesAndMissingPictures) {
  // A zero fifth Setup argument draws nothing and keeps the tick at 0.
  ASSERT_TRUE(AnimWidget_Setup(widget_, STRIP_PICTURE, 5, 5, AWM_LOOP, 0, 2));
  EXPECT_EQ(Shown(3), (std::vector{-1, -1, -1}));
  EXPECT_EQ(widget_.tick, 0);

  for (const std::int32_t ticks : {0, -3}) {  // data with no ticks per frame
    ASSERT_TRUE(AnimWidget_Setup(widget_, STRIP_PICTURE, 5, 5, AWM_LOOP, 1, ticks));
    // With no positive ticks per frame the tick is neither divided nor stepped, so frame 0 shows
    // even at tick 3.
    widget_.tick = 3;
    EXPECT_EQ(Shown(3), (std::vector{0, 0, 0})) << ticks;
    EXPECT_EQ(widget_.tick, 3);
  }
  ASSERT_TRUE(AnimWidget_Setup(widget_, STRIP_PICTURE, 5, 5, AWM_ONCE, 1, 2));
  // A zero frameCount still draws tick 2's frame 1 but never reaches a last tick, so ONCE does not
  // turn DONE.
  widget_.frameCount = 0;
  widget_.tick = 2;
  EXPECT_EQ(Shown(2), (std::vector{1, 1}));
  EXPECT_EQ(widget_.mode, AWM_ONCE);

  // Picture -1 and a missing picture both make Setup fail. The failed widget can still be updated
  // and deleted; it draws nothing and its tick stays 0.
  EXPECT_FALSE(AnimWidget_Setup(widget_, -1, 5, 5, AWM_ONCE, 1, 2));
  auto* other = new AnimWidget;
  AnimWidget_Construct(*other);
  EXPECT_FALSE(AnimWidget_Setup(*other, MISSING_PICTURE, 5, 5, AWM_LOOP, 1, 2));
  AnimWidget_Update(*other, surface_, nullptr);  // draws nothing, steps nothing
  EXPECT_EQ(other->tick, 0);
  AnimWidget_Delete(other);
}

TEST_F(AnimWidgetTest, ScriptedSpriteRunsItsScriptInsteadOfStepping) {
  ASSERT_TRUE(AnimWidget_Setup(widget_, STRIP_PICTURE, 5, 5, AWM_ONCE, 1, 2));
  GameScript script;
  const std::int32_t words[] = {4, 0, 0, 2, 1, 30};  // Play frame 2 for 30 ticks
  script.words = std::make_unique<std::int32_t[]>(6);
  std::copy(std::begin(words), std::end(words), script.words.get());
  script.byteLength = 24;
  script.wordCount = 6;
  Sprite_SetScript(*widget_.sprite, &script);
  // While the sprite has a script, the drawn frame comes from the script, and the widget's tick
  // and mode stay as Setup left them.
  EXPECT_EQ(Shown(3), (std::vector{2, 2, 2}));
  EXPECT_EQ(widget_.tick, 0);
  EXPECT_EQ(widget_.mode, AWM_ONCE);
  // The script lives on the stack, so it is detached before it goes out of scope and before
  // TearDown destructs the widget.
  Sprite_SetScript(*widget_.sprite, nullptr);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
