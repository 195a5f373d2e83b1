#pragma once
// Which backend serves the platform calls, chosen once when the program starts:
// the headless one when QUORVEL_HEADLESS=1 (or when a test asks for it), else
// SDL. Also the few environment settings the headless runner reads, exposed
// here because only the platform layer reads the environment.
#include <string>

namespace plat {

enum class BackendKind { Sdl, Headless };

// Chooses the backend from the environment and starts it. On the headless
// backend this also loads the runner's input script (QUORVEL_INPUT); a script
// that cannot be read is reported on standard error and the run has no input.
// Calling it again without a shutdown in between changes nothing.
void Backend_Init();

// A test's own set-up: start the given backend regardless of the environment.
// The headless backend starts from a clean state (see headless::Reset).
void Backend_InitAs(BackendKind kind);

// Ends the backend: closes the window and the system objects. On the headless
// backend writes a frame capture still pending, then prints the recorded
// message boxes and the frame count to standard error.
void Backend_Shutdown();

BackendKind Backend_Kind();
bool Backend_IsHeadless();

// The headless runner's settings; empty when unset.
std::string RunnerInputPath();    // QUORVEL_INPUT: the timed input script
std::string RunnerCapturePath();  // QUORVEL_CAPTURE: folder for captured frames
std::string RunnerAudioPath();    // QUORVEL_AUDIO: where captured sound goes

}  // namespace plat
