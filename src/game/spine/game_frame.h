#pragma once
// One step of the main loop and the frame pacing.
#include <cstdint>

class Game;

// Frame period in ms (30 at start); the animation script's game-time operation
// rewrites it. A negative period counts as 0.
extern std::int32_t g_FrameTimeMs;
extern std::uint32_t g_FrameStartTime;
extern std::uint32_t g_FrameElapsedMs;

inline constexpr std::int32_t DEFAULT_FRAME_TIME_MS = 30;

// Handles one waiting message, or (with none waiting and the window active)
// runs one frame of the current state and waits, still dispatching messages,
// until g_FrameTimeMs has passed since the frame started. False when the main
// loop is to end (WM_QUIT, or the state GS_QUIT).
bool Game_RunFrame(Game* game);

void GameFrame_Reset();
