/*
 * Tests the headless mouse through the calls the game makes: create an input system, create the
 * mouse, set its data format, cooperative level and buffer size, then poll with a reacquire when
 * the device is lost. The fixture owns system_ and device_ and releases the device before the
 * system. Headless control scripts the buttons and motion, counts frames, and fails chosen steps
 * with chosen results.
 */
#include "platform/mouse.h"

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::InputResult;
using plat::headless::Step;

class HeadlessMouse : public testing::Test {
 protected:
  void SetUp() override { plat::Backend_InitAs(plat::BackendKind::Headless); }
  void TearDown() override {
    plat::MouseDevice_Release(device_);
    plat::InputSystem_Release(system_);
    plat::Backend_Shutdown();
  }

  // The input module's set-up: each step must succeed.
  bool Open() {
    system_ = plat::InputSystem_Create();
    // The && chain stops at the first failing step, so a failed open can leave system_ or device_
    // set.
    return system_ != nullptr &&
           plat::InputSystem_CreateMouse(system_, &device_) == InputResult::Ok &&
           plat::MouseDevice_SetDataFormat(device_) == InputResult::Ok &&
           plat::MouseDevice_SetCooperativeLevel(
               device_, nullptr, plat::DISCL_NONEXCLUSIVE | plat::DISCL_BACKGROUND) ==
               InputResult::Ok &&
           plat::MouseDevice_SetBufferSize(device_, 32) == InputResult::Ok;
  }

  // The game's poll: read, and on a lost device acquire and read once more.
  InputResult Poll(plat::MouseState& state) {
    InputResult result = plat::MouseDevice_GetState(device_, state);
    // InputLost and NotAcquired both get a single acquire and a single reread. A failed acquire is
    // returned as Fail, not as the code that the read gave.
    if (result == InputResult::InputLost || result == InputResult::NotAcquired) {
      if (plat::MouseDevice_Acquire(device_) != InputResult::Ok) {
        return InputResult::Fail;
      }
      result = plat::MouseDevice_GetState(device_, state);
    }
    return result;
  }

  plat::InputSystem* system_ = nullptr;
  plat::MouseDevice* device_ = nullptr;
};

TEST_F(HeadlessMouse, EveryOpeningStepCanFail) {
  for (Step step : {Step::CreateInputSystem, Step::CreateMouse, Step::SetDataFormat,
                    Step::SetCooperativeLevel, Step::SetBufferSize}) {
    // Reset clears the previous arming, so each pass fails only its own step. The pointers are
    // nulled after release so TearDown does not release them a second time.
    plat::headless::Reset();
    plat::headless::FailStep(step);
    EXPECT_FALSE(Open()) << static_cast<int>(step);
    plat::MouseDevice_Release(device_);
    plat::InputSystem_Release(system_);
    device_ = nullptr;
    system_ = nullptr;
  }
  plat::headless::Reset();
  EXPECT_TRUE(Open());
}

TEST_F(HeadlessMouse, FirstReadAcquiresAndButtonsAreScripted) {
  ASSERT_TRUE(Open());
  plat::MouseState state;
  // A read before any Acquire reports NotAcquired.
  EXPECT_EQ(plat::MouseDevice_GetState(device_, state), InputResult::NotAcquired);
  plat::headless::SetMouseButtons(true, false);
  plat::headless::SetMouseMotion(3, -2, 0);
  ASSERT_EQ(plat::MouseDevice_Acquire(device_), InputResult::Ok);
  ASSERT_EQ(plat::MouseDevice_GetState(device_, state), InputResult::Ok);
  // A pressed button reads 0x80 and a released one reads 0.
  EXPECT_EQ(state.buttons[0], 0x80);
  EXPECT_EQ(state.buttons[1], 0);
  EXPECT_EQ(state.x, 3);
  EXPECT_EQ(state.y, -2);
  // The read after a failed one belongs to the same frame.
  EXPECT_EQ(plat::headless::FrameCount(), 1u);
  ASSERT_EQ(Poll(state), InputResult::Ok);
  // The scripted motion of 3, -2 was consumed by the earlier read.
  EXPECT_EQ(state.x, 0);  // motion is reported once
  EXPECT_EQ(plat::headless::FrameCount(), 2u);
}

TEST_F(HeadlessMouse, LostDeviceIsAcquiredAgainWithinTheFrame) {
  ASSERT_TRUE(Open());
  plat::MouseState state;
  ASSERT_EQ(Poll(state), InputResult::Ok);
  plat::headless::FailStep(Step::GetState, InputResult::InputLost, 1);
  // The read fails once with InputLost; Poll reacquires and rereads within the same frame, so the
  // frame count goes from 1 to 2.
  EXPECT_EQ(Poll(state), InputResult::Ok);
  EXPECT_EQ(plat::headless::FrameCount(), 2u);
  // When the acquire fails too the frame reads nothing, and the next poll is a new frame.
  plat::headless::FailStep(Step::GetState, InputResult::InputLost, 1);
  plat::headless::FailStep(Step::Acquire, InputResult::Fail, 1);
  EXPECT_EQ(Poll(state), InputResult::Fail);
  EXPECT_EQ(Poll(state), InputResult::Ok);
  // The count of 4 is the two earlier frames, the failed poll's frame and the next poll's frame.
  EXPECT_EQ(plat::headless::FrameCount(), 4u);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
