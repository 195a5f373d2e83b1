#pragma once
// The headless runner: plays an input script (see input_script.h) into the
// program frame by frame and captures presented frames. A frame is one mouse
// poll, since the game polls the mouse exactly once per frame: the messages of
// frame N are queued before frame N runs (at the poll of frame N - 1, or when
// the window is shown for frame 0), and the buttons of frame N are what poll N
// reads. A capture of frame N is written once frame N is over; when the run
// ends before frame N runs, it is the final picture.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/input_script.h"

namespace plat::headless {

inline constexpr std::uint64_t DEFAULT_MAX_FRAMES = 10000;

// Starts a run of these events. captureFolder empty: capture lines are skipped
// (with a note on standard error). After maxFrames frames the runner queues
// WM_CLOSE, so a script without a close still ends.
void Runner_Start(std::vector<ScriptEvent> events, std::string captureFolder,
                  std::uint64_t maxFrames);
// A script that could not be read: the run ends at once (WM_CLOSE as soon as
// the window is shown) after the error went to standard error.
void Runner_StartFailed();
bool Runner_IsRunning();

// A command for an extension line: called with the line's arguments when its
// frame's messages are queued. Register before that frame comes.
using ScriptCommandHandler = void (*)(std::string_view arguments);
void RegisterScriptCommand(std::string_view word, ScriptCommandHandler handler);

// Hooks of the headless backend.
void Runner_OnWindowShown();
void Runner_OnFrame();
// While the window is inactive the game polls nothing, so the runner lets
// frames pass on idle turns of the message loop until it has queued something.
// True when it did. Only while the runner saw a deactivate, unless whileActive.
bool Runner_OnIdleTurn(bool whileActive);
void Runner_Finish();
void Runner_Reset();

}  // namespace plat::headless
