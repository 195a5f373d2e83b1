/*
 * Tests how Game_RunFrame paces frames and handles window messages, with RecordFrame registered as
 * the GS_FIELD handler. Each handler call stores its start time and input bits in g_frames, then
 * runs g_frameAction, through which a test adds work or changes globals in the middle of a frame.
 * SetUp creates the window, fixes the clock at 5000 ms and uses one call to handle the queued
 * activation. It also checks that no frame ran during that call, so each test starts with an empty
 * record and an active window.
 */
#include <functional>

#include "game/spine/game_frame.h"
#include "game_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// One entry per handler call: g_FrameStartTime as the handler saw it, and the input bits of that
// frame.
struct FrameRecord {
  std::uint32_t start;
  std::int32_t inputBits;
};

std::vector<FrameRecord> g_frames;
// Runs inside the handler, so any time it advances counts as the frame's own work.
std::function<void(Game*)> g_frameAction;

bool RecordFrame(Game* game) {
  g_frames.push_back({g_FrameStartTime, game->inputBits});
  if (g_frameAction) {
    g_frameAction(game);
  }
  return true;
}

class FrameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    g_frames.clear();
    g_frameAction = nullptr;
    ASSERT_TRUE(RegisterGameStateHandler(GS_FIELD, RecordFrame));
    ASSERT_TRUE(AppBase_CreateWindow(game_, "Quorvel", 805, 625, MainWndProc));
    plat::headless::SetTimeMs(5000);
    // Showing the window queues its activation: that call handles it only.
    ASSERT_TRUE(Game_RunFrame(game_));
    ASSERT_TRUE(g_frames.empty());
    ASSERT_EQ(game_->active, 1);
  }
  void TearDown() override {
    g_frameAction = nullptr;
    GameTest::TearDown();
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(Game_RunFrame(game_));
    }
  }

  // Gaps between consecutive frame starts, so n recorded frames give n - 1 periods; starts 5030,
  // 5060 and 5090 give {30, 30}.
  std::vector<std::uint32_t> FramePeriods() const {
    std::vector<std::uint32_t> periods;
    for (std::size_t i = 1; i < g_frames.size(); ++i) {
      periods.push_back(g_frames[i].start - g_frames[i - 1].start);
    }
    return periods;
  }
};

using Periods = std::vector<std::uint32_t>;

// A message already pending takes the whole call, and the handler runs only on the next one.
TEST_F(FrameTest, PendingMessageUsesUpTheCall) {
  plat::headless::PushMessage(plat::WM_MOUSEMOVE, 0, plat::MakePointerLParam(10, 20));
  RunFrames(1);
  EXPECT_TRUE(g_frames.empty());
  EXPECT_EQ(game_->mouseX, 10);
  RunFrames(1);
  EXPECT_EQ(g_frames.size(), 1u);
}

TEST_F(FrameTest, InactiveWindowRunsNoHandler) {
  plat::headless::PushMessage(plat::WM_ACTIVATE, plat::WA_INACTIVE);
  RunFrames(5);
  EXPECT_TRUE(g_frames.empty());
  plat::headless::PushMessage(plat::WM_ACTIVATE, plat::WA_ACTIVE);
  RunFrames(2);
  EXPECT_EQ(g_frames.size(), 1u);
}

// Twelve ms of work still gives 30 ms periods, because the wait only fills the rest of the frame
// up to the deadline.
TEST_F(FrameTest, FramesStartEveryThirtyMsWhateverTheWorkTook) {
  g_frameAction = [](Game*) { plat::headless::AdvanceTimeMs(12); };
  RunFrames(4);
  EXPECT_EQ(FramePeriods(), (Periods{30, 30, 30}));
  // The wait ends on the deadline itself, never after it.
  EXPECT_EQ(plat::TimeMs(), g_frames.back().start + 30);
}

// The new time is set during the second frame, and the wait after that same frame already uses it,
// giving {30, 50, 50}.
TEST_F(FrameTest, ChangedFrameTimeTakesEffectAtOnce) {
  g_frameAction = [](Game*) {
    if (g_frames.size() == 2) {
      g_FrameTimeMs = 50;
    }
  };
  RunFrames(4);
  EXPECT_EQ(FramePeriods(), (Periods{30, 50, 50}));
}

// A 45 ms frame is not made up by a shorter next one, so the periods are {45, 30}.
TEST_F(FrameTest, LongFramesAreNotShortenedAndNegativeTimeDoesNotWait) {
  g_frameAction = [](Game*) {
    if (g_frames.size() == 1) {
      plat::headless::AdvanceTimeMs(45);
    }
  };
  RunFrames(3);
  EXPECT_EQ(FramePeriods(), (Periods{45, 30}));

  g_frames.clear();
  g_frameAction = nullptr;
  g_FrameTimeMs = -5;
  RunFrames(3);
  EXPECT_EQ(FramePeriods(), (Periods{0, 0}));
}

TEST_F(FrameTest, MessagesAreDispatchedWhileWaiting) {
  const std::uint32_t now = plat::TimeMs();
  plat::headless::PushMessageAt(now + 10, plat::WM_MOUSEMOVE, 0, plat::MakePointerLParam(-5, 7));
  RunFrames(1);
  // The x coordinate comes back as an unsigned 16-bit value: -5 reads as 65536 - 5 = 65531.
  EXPECT_EQ(game_->mouseX, 65531);
  EXPECT_EQ(game_->mouseY, 7);
  EXPECT_EQ(plat::TimeMs(), now + 30);
}

// The second call runs the handler once before the quit arrives during its wait, which is why
// exactly one frame is recorded.
TEST_F(FrameTest, QuitEndsTheLoopWhenPendingOrArrivingDuringTheWait) {
  plat::PostQuitMessage(0);
  EXPECT_FALSE(Game_RunFrame(game_));

  plat::headless::PushMessageAt(plat::TimeMs() + 10, plat::WM_QUIT);
  EXPECT_FALSE(Game_RunFrame(game_));
  EXPECT_EQ(g_frames.size(), 1u);
}

TEST_F(FrameTest, ClosingTheWindowEndsTheLoop) {
  plat::headless::PushMessage(plat::WM_CLOSE);
  int calls = 0;
  // The cap of 10 calls keeps the test finite if closing never ends the loop.
  while (Game_RunFrame(game_) && calls < 10) {
    ++calls;
  }
  EXPECT_LT(calls, 10);
  EXPECT_TRUE(plat::headless::WindowDestroyed());
}

TEST_F(FrameTest, QuitStateEndsTheLoopWithoutAFrame) {
  game_->state = GS_QUIT;
  EXPECT_FALSE(Game_RunFrame(game_));
  EXPECT_TRUE(g_frames.empty());
}

bool BattleThatFails(Game*) {
  return false;
}

// GS_BATTLE_START clears battlePhase and moves to GS_BATTLE. A handler that returns false leads to
// GS_BATTLE_END, and the frame after that returns to GS_FIELD.
TEST_F(FrameTest, BattleStatesOfTheGameItself) {
  ASSERT_TRUE(RegisterGameStateHandler(GS_BATTLE, BattleThatFails));
  game_->battlePhase = 5;
  game_->state = GS_BATTLE_START;
  RunFrames(1);
  EXPECT_EQ(game_->state, GS_BATTLE);
  EXPECT_EQ(game_->battlePhase, 0);
  RunFrames(1);
  EXPECT_EQ(game_->state, GS_BATTLE_END);
  RunFrames(1);
  EXPECT_EQ(game_->state, GS_FIELD);

  // A state without a handler only paces; the game's own states cannot be replaced.
  game_->state = 1;
  RunFrames(2);
  EXPECT_EQ(game_->state, 1);
  EXPECT_TRUE(g_frames.empty());
  // Handlers for the game's own states and for the out-of-range values -1 and 31 are refused.
  for (int state : std::initializer_list<int>{GS_BATTLE_START, GS_BATTLE_END, GS_QUIT, GS_IDLE,
                                              GS_OPENING_MOVIE, -1, 31}) {
    EXPECT_FALSE(RegisterGameStateHandler(state, RecordFrame)) << state;
  }
}

TEST_F(FrameTest, AConsumedClickStaysConsumed) {
  game_->input = new Input;
  Input_Construct(game_->input, game_->hWnd);
  ASSERT_TRUE(Input_InitMouse(game_->input, plat::DISCL_NONEXCLUSIVE | plat::DISCL_BACKGROUND));
  g_frameAction = [](Game* game) {
    if (game->inputBits & MB_LEFT_CLICK) {
      game->inputBits = 0;
    }
  };
  plat::headless::SetMouseButtons(true, false);
  RunFrames(2);
  plat::headless::SetMouseButtons(false, false);
  RunFrames(1);
  ASSERT_EQ(g_frames.size(), 3u);
  // The handler clears the bits once it sees a click. While the button is still held, the next
  // frame shows 0x10 rather than 0x11, so the cleared click is not reported again; the release
  // frame shows 0x04.
  EXPECT_EQ(g_frames[0].inputBits, 0x11);
  EXPECT_EQ(g_frames[1].inputBits, 0x10);
  EXPECT_EQ(g_frames[2].inputBits, 0x04);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
