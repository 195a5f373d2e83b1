#include "game/spine/game_frame.h"

#include "engine/input.h"
#include "game/sound/game_music.h"
#include "game/spine/game.h"
#include "game/spine/game_state_table.h"
#include "platform/clock.h"

std::int32_t g_FrameTimeMs = DEFAULT_FRAME_TIME_MS;
std::uint32_t g_FrameStartTime = 0;
std::uint32_t g_FrameElapsedMs = 0;

namespace {

// While inactive the loop has only messages to wait for; it blocks this long
// at most per call instead of spinning.
constexpr std::uint32_t kInactiveWaitMs = 100;

std::uint32_t FramePeriod() {
  return g_FrameTimeMs > 0 ? static_cast<std::uint32_t>(g_FrameTimeMs) : 0;
}

void MeasureElapsed() {
  g_FrameElapsedMs = plat::TimeMs() - g_FrameStartTime;
}

// Waits until the frame's period has passed since its start, dispatching the
// messages that arrive meanwhile. The wait blocks on the message source with
// the frame's deadline, so it wakes for a message or on time. False on WM_QUIT.
bool WaitForFrameEnd() {
  for (;;) {
    MeasureElapsed();
    const std::uint32_t period = FramePeriod();
    if (g_FrameElapsedMs >= period) {
      return true;
    }
    if (plat::WaitMessageUntil(g_FrameStartTime + period) && PumpOneMessage() == PumpResult::Quit) {
      return false;
    }
  }
}

}  // namespace

bool Game_RunFrame(Game* game) {
  switch (PumpOneMessage()) {
    case PumpResult::Quit:
      return false;
    case PumpResult::Dispatched:
      return true;
    case PumpResult::NoMessage:
      break;
  }
  if (game->active == 0) {
    plat::WaitMessageUntil(plat::TimeMs() + kInactiveWaitMs);
    return true;
  }
  g_FrameStartTime = plat::TimeMs();
  game->inputBits = Input_PollMouse(game->input);
  if (!RunGameState(game)) {
    return false;
  }
  MeasureElapsed();
  Game_UpdateMusic(game);
  return WaitForFrameEnd();
}

void GameFrame_Reset() {
  g_FrameTimeMs = DEFAULT_FRAME_TIME_MS;
  g_FrameStartTime = 0;
  g_FrameElapsedMs = 0;
}
