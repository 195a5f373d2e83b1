/*
 * Tests the headless platform backend's single main window and its message queue. Each fixture
 * test starts the headless backend, creates the window with RecordingProc as its procedure, and
 * shuts the backend down in TearDown. RecordingProc logs every message number into g_seen and
 * answers WM_DESTROY by posting a quit with code 3, so a test can check the order the window saw
 * messages in and see the run end. Drain empties the queue with the usual peek, get, translate and
 * dispatch loop. The headless control calls push messages, set the clock and read back the
 * window's title, size, pointer and queue length.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::Message;

// Shared by RecordingProc and the tests. SetUp clears it, so each test's list begins with what its
// own window creation produced.
std::vector<std::uint32_t> g_seen;

plat::LResult RecordingProc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                            plat::LParam lParam) {
  g_seen.push_back(message);
  if (message == plat::WM_DESTROY) {
    // Ends the run from inside the procedure: the quit reaches Drain's GetMessage, which then
    // returns false.
    plat::PostQuitMessage(3);
  }
  return plat::DefWindowProc(hwnd, message, wParam, lParam);
}

class HeadlessWindow : public testing::Test {
 protected:
  void SetUp() override {
    // The backend is started before any window exists. TearDown's Backend_Shutdown pairs with
    // this, so the next test can create its one main window again.
    plat::Backend_InitAs(plat::BackendKind::Headless);
    g_seen.clear();
    hwnd_ = plat::CreateMainWindow(
        "\xA4\xA4"
        "Demo",
        805, 625, RecordingProc);
    ASSERT_NE(hwnd_, nullptr);
  }
  void TearDown() override { plat::Backend_Shutdown(); }

  // Takes and dispatches every waiting message; false once WM_QUIT came.
  bool Drain() {
    Message message;
    while (plat::PeekMessage(message)) {
      // PeekMessage only reports that something waits. GetMessage takes the message and returns
      // false for WM_QUIT, which ends the drain with the quit already removed.
      if (!plat::GetMessage(message)) {
        return false;
      }
      // Translation comes before dispatch so that a key-down can queue its WM_CHAR, which this
      // same loop then takes.
      plat::TranslateMessage(message);
      plat::DispatchMessage(message);
    }
    return true;
  }

  plat::WindowHandle hwnd_ = nullptr;
};

TEST_F(HeadlessWindow, ShowingTheWindowActivatesItAndRecordsItsShape) {
  EXPECT_EQ(plat::headless::WindowTitle(),
            "\xA4\xA4"
            "Demo");
  EXPECT_EQ(plat::headless::WindowWidth(), 805);
  EXPECT_EQ(plat::headless::WindowHeight(), 625);
  Message message;
  // Creating the window queued one WM_ACTIVATE. Peek sees it without taking it, as the next test
  // shows by its count staying at 1.
  ASSERT_TRUE(plat::PeekMessage(message));
  EXPECT_EQ(message.message, plat::WM_ACTIVATE);
  EXPECT_EQ(message.wParam, plat::WA_ACTIVE);
  EXPECT_EQ(message.hwnd, hwnd_);
  EXPECT_EQ(plat::GetFocus(), hwnd_);
  // A second window is refused: there is one main window.
  EXPECT_EQ(plat::CreateMainWindow("x", 1, 1, RecordingProc), nullptr);
}

TEST_F(HeadlessWindow, PeekLeavesTheMessageAndGetTakesIt) {
  Message message;
  ASSERT_TRUE(plat::PeekMessage(message));
  ASSERT_TRUE(plat::PeekMessage(message));
  EXPECT_EQ(plat::headless::QueuedMessageCount(), 1u);
  ASSERT_TRUE(plat::GetMessage(message));
  EXPECT_EQ(plat::headless::QueuedMessageCount(), 0u);
  EXPECT_FALSE(plat::PeekMessage(message));
}

TEST_F(HeadlessWindow, CloseDestroysAndQuitsThroughDefaultHandling) {
  plat::headless::PushMessage(plat::WM_CLOSE);
  // WM_CLOSE goes through RecordingProc to default handling, which destroys the window. WM_DESTROY
  // then posts the quit, so Drain returns false. The list begins with the WM_ACTIVATE from
  // creation.
  EXPECT_FALSE(Drain());
  EXPECT_EQ(g_seen,
            (std::vector<std::uint32_t>{plat::WM_ACTIVATE, plat::WM_CLOSE, plat::WM_DESTROY}));
  EXPECT_TRUE(plat::headless::WindowDestroyed());
  EXPECT_EQ(plat::GetFocus(), nullptr);
}

TEST_F(HeadlessWindow, SetCursorPosMovesThePointerAndQueuesItsMove) {
  // Removes the creation's WM_ACTIVATE, so the GetMessage below takes the pointer move.
  Drain();
  plat::SetCursorPos(520, 290);
  EXPECT_EQ(plat::headless::PointerX(), 520);
  EXPECT_EQ(plat::headless::PointerY(), 290);
  Message message;
  ASSERT_TRUE(plat::GetMessage(message));
  EXPECT_EQ(message.message, plat::WM_MOUSEMOVE);
  EXPECT_EQ(message.hwnd, hwnd_);
  // The position is packed the same way MakePointerLParam packs it, which is tested at the end of
  // this file.
  EXPECT_EQ(message.lParam, plat::MakePointerLParam(520, 290));
  // Once the window is gone nothing moves and nothing is queued.
  plat::DestroyWindow(hwnd_);
  // Takes whatever destroying left queued, so the count of 0 below measures only what SetCursorPos
  // did.
  Drain();
  plat::SetCursorPos(10, 10);
  EXPECT_EQ(plat::headless::PointerX(), 520);
  EXPECT_EQ(plat::headless::QueuedMessageCount(), 0u);
}

TEST_F(HeadlessWindow, GetMessageReportsQuitWithItsCode) {
  Drain();
  plat::PostQuitMessage(7);
  Message message;
  EXPECT_FALSE(plat::GetMessage(message));
  EXPECT_EQ(message.message, plat::WM_QUIT);
  // The code given to PostQuitMessage comes back in wParam.
  EXPECT_EQ(message.wParam, 7u);
  // Nothing can arrive any more: an empty headless queue reads as quit.
  EXPECT_FALSE(plat::GetMessage(message));
}

TEST_F(HeadlessWindow, TranslateTypesTheCharactersOfKeys) {
  Drain();
  g_seen.clear();
  // Each key-down carries lParam 1. The expected list shows translation turning 'A' into 'a',
  // keeping '7', giving 8 for VK_BACK and no character for VK_LEFT.
  for (plat::WParam key : {plat::WParam{'A'}, plat::WParam{'7'}, plat::VK_BACK, plat::VK_LEFT}) {
    plat::headless::PushMessage(plat::WM_KEYDOWN, key, 1);
  }
  std::vector<plat::WParam> typed;
  Message message;
  while (plat::PeekMessage(message)) {
    // The result is not checked: Peek has just said a message waits, and nothing here posts a
    // quit.
    plat::GetMessage(message);
    plat::TranslateMessage(message);
    if (message.message == plat::WM_CHAR) {
      typed.push_back(message.wParam);
    }
  }
  EXPECT_EQ(typed, (std::vector<plat::WParam>{'a', '7', 8}));
}

TEST_F(HeadlessWindow, WaitEndsAtTheDeadlineOrEarlyForAMessage) {
  Drain();
  // From 1000, waiting until 1030 finds no message, so the clock moves to the deadline and the
  // call returns false.
  plat::headless::SetTimeMs(1000);
  EXPECT_FALSE(plat::WaitMessageUntil(1030));
  EXPECT_EQ(plat::TimeMs(), 1030u);
  // A deadline already passed does not move the clock back.
  EXPECT_FALSE(plat::WaitMessageUntil(1000));
  EXPECT_EQ(plat::TimeMs(), 1030u);

  // A message due at 1042 ends the wait until 1060 early, and the clock stops at its arrival time.
  plat::headless::PushMessageAt(1042, plat::WM_KEYDOWN, plat::VK_F11, 1);
  EXPECT_TRUE(plat::WaitMessageUntil(1060));
  EXPECT_EQ(plat::TimeMs(), 1042u);
  Message message;
  ASSERT_TRUE(plat::PeekMessage(message));
  EXPECT_EQ(message.wParam, plat::VK_F11);

  // A waiting message ends the wait at once.
  EXPECT_TRUE(plat::WaitMessageUntil(2000));
  EXPECT_EQ(plat::TimeMs(), 1042u);
}

TEST_F(HeadlessWindow, WaitCountsAcrossTheClockWrap) {
  Drain();
  // 16 short of the 32-bit wrap, so 0xFFFFFFF0 + 30 wraps to 14. The wait must still run the full
  // 30 ms rather than treat 14 as already passed.
  plat::headless::SetTimeMs(0xFFFFFFF0u);
  const std::uint32_t deadline = plat::TimeMs() + 30;  // wraps to 14
  EXPECT_EQ(deadline, 14u);
  EXPECT_FALSE(plat::WaitMessageUntil(deadline));
  EXPECT_EQ(plat::TimeMs(), 14u);
  EXPECT_EQ(plat::TimeMs() - 0xFFFFFFF0u, 30u);
}

TEST(PointerParameter, PacksPositionsAsUnsignedHalves) {
  const plat::LParam packed = plat::MakePointerLParam(-5, 700);
  // -5 is kept as 16 unsigned bits, 65536 - 5 = 65531.
  EXPECT_EQ(plat::LoWord(static_cast<std::uintptr_t>(packed)), 65531u);
  EXPECT_EQ(plat::HiWord(static_cast<std::uintptr_t>(packed)), 700u);
}

TEST(HeadlessBackend, WindowCreationCanBeMadeToFail) {
  plat::Backend_InitAs(plat::BackendKind::Headless);
  // In this test only the first creation after arming fails; the second creation below succeeds.
  plat::headless::FailStep(plat::headless::Step::CreateWindow, plat::InputResult::Fail, 1);
  EXPECT_EQ(plat::CreateMainWindow("x", 805, 625, RecordingProc), nullptr);
  // A failed creation leaves no window behind, so the retry is not refused as a second main
  // window.
  EXPECT_FALSE(plat::headless::WindowExists());
  EXPECT_NE(plat::CreateMainWindow("x", 805, 625, RecordingProc), nullptr);
  plat::Backend_Shutdown();
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
