/*
 * Tests the mouse side of Input through the headless control backend. Poll sets the headless
 * button state and then reads Input_PollMouse, so each call is one frame. The tests cover edge and
 * level bits over button sequences, recovery from a lost device, failure of each set-up step, and
 * cursor scaling and clamping.
 */
#include "engine/input.h"

#include "engine_test_support.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::headless::Step;

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input_Construct(&input_, nullptr);
  }
  void TearDown() override {
    Input_Destruct(&input_);
    EngineTest::TearDown();
  }

  std::int32_t Poll(bool left, bool right) {
    plat::headless::SetMouseButtons(left, right);
    return Input_PollMouse(&input_);
  }

  Input input_;
};

TEST_F(InputTest, ButtonSequencesGiveEdgesAndLevels) {
  ASSERT_TRUE(Input_InitMouse(&input_, plat::DISCL_NONEXCLUSIVE | plat::DISCL_BACKGROUND));
  // From the table: 0x10 and 0x20 are the left and right held levels, 0x01 and 0x02 their press
  // edges, and 0x04 and 0x08 their release edges. Frame 6 presses both buttons at once: 0x30 |
  // 0x03 = 0x33.
  const struct {
    bool left;
    bool right;
    std::int32_t bits;
  } frames[] = {
      {false, false, 0x00}, {true, false, 0x11},  {true, false, 0x10}, {true, false, 0x10},
      {false, false, 0x04}, {false, false, 0x00}, {true, true, 0x33},  {true, true, 0x30},
      {false, true, 0x24},  {false, false, 0x08}, {false, true, 0x22},
  };
  int frame = 0;
  for (const auto& f : frames) {
    EXPECT_EQ(Poll(f.left, f.right), f.bits) << "frame " << frame;
    ++frame;
  }
}

TEST_F(InputTest, LostDeviceIsAcquiredAgainOnce) {
  ASSERT_TRUE(Input_InitMouse(&input_, plat::DISCL_NONEXCLUSIVE | plat::DISCL_BACKGROUND));
  EXPECT_EQ(Poll(true, false), 0x11);
  // One lost read is recovered within the same poll, so the held level 0x10 still comes back.
  plat::headless::FailStep(Step::GetState, plat::InputResult::InputLost, 1);
  EXPECT_EQ(Poll(true, false), 0x10);

  // Acquiring fails: the frame's word is 0 and the previous states stay, so the
  // release still shows when the device answers again.
  plat::headless::FailStep(Step::GetState, plat::InputResult::InputLost, 1);
  plat::headless::FailStep(Step::Acquire, plat::InputResult::Fail, 1);
  EXPECT_EQ(Poll(false, false), 0x00);
  // The previous left state stays 1 through the failed frame, so the release edge 0x04 appears on
  // the next good poll.
  EXPECT_EQ(g_MousePrevLeft, 1);
  EXPECT_EQ(Poll(false, false), 0x04);
}

TEST_F(InputTest, EveryFailedStepFailsTheMouse) {
  for (Step step :
       {Step::CreateMouse, Step::SetDataFormat, Step::SetCooperativeLevel, Step::SetBufferSize}) {
    // The headless backend is initialised afresh on each pass, so each step failure starts from a
    // fresh backend.
    plat::Backend_InitAs(plat::BackendKind::Headless);
    Input input;
    Input_Construct(&input, nullptr);
    plat::headless::FailStep(step, plat::InputResult::Fail, 1);
    EXPECT_FALSE(Input_InitMouse(&input, plat::DISCL_NONEXCLUSIVE)) << static_cast<int>(step);
    // After a failed init the mouse pointer stays null, and polling it gives 0 rather than a stale
    // word.
    EXPECT_EQ(input.mouse, nullptr);
    EXPECT_EQ(Input_PollMouse(&input), 0);
    Input_Destruct(&input);
  }
  plat::headless::FailStep(Step::CreateInputSystem);
  Input input;
  Input_Construct(&input, nullptr);
  EXPECT_FALSE(Input_InitMouse(&input, plat::DISCL_NONEXCLUSIVE));
  Input_Destruct(&input);
}

TEST_F(InputTest, SecondMouseIsRefused) {
  ASSERT_TRUE(Input_InitMouse(&input_, plat::DISCL_NONEXCLUSIVE));
  EXPECT_FALSE(Input_InitMouse(&input_, plat::DISCL_NONEXCLUSIVE));
}

// The moves follow floor(1.5 × delta): 1 → 1, -1 → -2, 3 → 4. The huge deltas show X is clamped to
// 799 and Y to 0, and Input_ReleaseAll puts X back to 0.
TEST_F(InputTest, CursorStepsByOneAndAHalfAndStaysClamped) {
  const struct {
    std::int32_t delta;
    std::int32_t moved;
  } steps[] = {{1, 1}, {-1, -2}, {2, 3}, {-2, -3}, {3, 4}, {0, 0}};
  for (const auto& s : steps) {
    input_.cursorX = 400;
    input_.cursorY = 300;
    Input_MoveCursor(&input_, s.delta, s.delta);
    EXPECT_EQ(input_.cursorX, 400 + s.moved) << s.delta;
    EXPECT_EQ(input_.cursorY, 300 + s.moved) << s.delta;
  }
  Input_MoveCursor(&input_, 2000000000, -2000000000);
  EXPECT_EQ(input_.cursorX, 799);
  EXPECT_EQ(input_.cursorY, 0);
  Input_ReleaseAll(&input_);
  EXPECT_EQ(input_.cursorX, 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
