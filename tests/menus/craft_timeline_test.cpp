// The confirm countdown: the result appears once the crafting animation has
// ended, the naming phase two frames later; leaving returns the items and
// deletes the animation once.
#include "menus/craft_timeline.h"

#include <cstring>

#include "engine/anim_widget.h"
#include "game/game_test_support.h"
#include "game/spine/game_states.h"
#include "game/ui/game_edit_line.h"
#include "menus/craft_globals.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class CraftTimelineTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (std::int32_t& index : game_->craftMaterials) {
      index = -1;
    }
    ItemRecord& base = game_->bag[3];
    base.id = 8;
    base.type = 0x10001;
    base.count = 2;
    base.forgeMaterial = 1;
    base.attackBonus = 6;
    base.attackCap = 50;
    ASSERT_TRUE(CraftSlot_Place(game_, 0, 3));
    ASSERT_TRUE(CraftSlot_Place(game_, 1, 3));
    anim_ = new AnimWidget;
    AnimWidget_Construct(*anim_);
    anim_->frameCount = 3;
    anim_->ticksPerFrame = 100;  // never ends by itself within the test
    anim_->drawFlag = 1;
    anim_->mode = AWM_DONE;
    game_->anims[CRAFT_ANIM_WIDGET] = anim_;
    game_->craftResult = ItemRecord{};
  }
  AnimWidget* anim_ = nullptr;
};

TEST_F(CraftTimelineTest, ConfirmRestartsTheAnimationAndClearsTheLine) {
  std::strcpy(g_EditLine, "old");
  g_EditCaret = 3;
  CraftTimeline_Start(game_);
  EXPECT_EQ(game_->craftAnim[0], CRAFT_COUNTDOWN_START);
  EXPECT_EQ(anim_->mode, AWM_ONCE);
  EXPECT_EQ(anim_->tick, 0);
  EXPECT_EQ(g_EditLine[0], '\0');
  EXPECT_EQ(g_EditCaret, 0);
}

TEST_F(CraftTimelineTest, ResultWhenTheAnimationEndsThenKeptFrameThenNaming) {
  CraftTimeline_Start(game_);
  for (int frame = 0; frame < 30; ++frame) {
    CraftTimeline_Step(game_, CraftScreen::Forge);
  }
  EXPECT_EQ(game_->craftAnim[0], CRAFT_COUNTDOWN_START - 30);
  EXPECT_EQ(game_->craftResult.count, 0);

  anim_->mode = AWM_DONE;
  CraftTimeline_Step(game_, CraftScreen::Forge);
  EXPECT_EQ(game_->craftAnim[0], 1);
  EXPECT_EQ(game_->craftResult.attackBonus, 12);
  EXPECT_EQ(game_->craftResult.pictureFrame, 293);  // tier 2
  EXPECT_EQ(game_->craftAnim[1], 0);
  EXPECT_EQ(game_->craftAnim[2], CRAFT_FADE_IN_START);
  EXPECT_EQ(game_->craftAnim[3], CRAFT_BURST_START);
  EXPECT_EQ(game_->craftPhase, 0);

  CraftTimeline_Step(game_, CraftScreen::Forge);  // the kept frame
  EXPECT_EQ(game_->craftAnim[0], 0);
  EXPECT_EQ(game_->craftPhase, 1);
  CraftTimeline_Step(game_, CraftScreen::Forge);  // idle
  EXPECT_EQ(game_->craftAnim[0], 0);
}

// A crafting animation that cannot play (its picture missing, hidden, or no
// widget at all) must not leave the countdown running with no result.
TEST_F(CraftTimelineTest, AnAnimationThatCannotPlayCountsAsEnded) {
  const auto noFrames = [](AnimWidget& anim) { anim.frameCount = 0; };
  const auto hidden = [](AnimWidget& anim) { anim.drawFlag = 0; };
  const auto noTicks = [](AnimWidget& anim) { anim.ticksPerFrame = 0; };
  for (const auto& spoil : {+noFrames, +hidden, +noTicks}) {
    anim_->frameCount = 3;
    anim_->ticksPerFrame = 100;
    anim_->drawFlag = 1;
    spoil(*anim_);
    game_->craftResult = ItemRecord{};
    CraftTimeline_Start(game_);
    CraftTimeline_Step(game_, CraftScreen::Forge);
    EXPECT_EQ(game_->craftAnim[0], 1);
    EXPECT_EQ(game_->craftResult.count, 1);
  }
  AnimWidget_Delete(anim_);
  game_->anims[CRAFT_ANIM_WIDGET] = nullptr;
  game_->craftResult = ItemRecord{};
  CraftTimeline_Start(game_);
  CraftTimeline_Step(game_, CraftScreen::Forge);
  EXPECT_EQ(game_->craftResult.count, 1);
}

TEST_F(CraftTimelineTest, LeavingReturnsTheItemsAndEmptiesTheAnimationSlot) {
  EXPECT_EQ(game_->bag[3].count, 0);
  CraftScreen_Leave(game_);
  EXPECT_EQ(game_->bag[3].count, 2);
  EXPECT_EQ(game_->state, GS_PARTY_MENU);
  // Deleted here; the game's teardown must not free it again.
  EXPECT_EQ(game_->anims[CRAFT_ANIM_WIDGET], nullptr);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
