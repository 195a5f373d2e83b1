/*
 * Records which backend is running in two file-scoped flags and sends start and stop to the
 * headless or SDL backend. Backend_Init picks the kind from the environment once. Backend_InitAs
 * sets the headless display and audio switches before starting the chosen backend.
 */
#include "platform/backend.h"

#include <cstdlib>
#include <cstring>

#include "platform/audio_device.h"
#include "platform/display_device.h"
#include "platform/headless/audio_capture.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace plat {

namespace {

// Until a backend is chosen the headless one serves, so a test that touches the
// platform without setting it up never opens a window.
BackendKind g_kind = BackendKind::Headless;
// True between a start and Backend_Shutdown. It makes a repeated Backend_Init a no-op and makes
// Backend_InitAs stop the running backend first.
bool g_started = false;

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and one set to the empty string both give the empty string.
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

void Backend_Init() {
  if (g_started) {
    return;
  }
  // Only the exact value "1" picks headless. Any other value, including "true", gives SDL.
  Backend_InitAs(EnvironmentValue("QUORVEL_HEADLESS") == "1" ? BackendKind::Headless
                                                             : BackendKind::Sdl);
  if (g_kind == BackendKind::Headless) {
    headless::StartRunnerFromEnvironment(RunnerInputPath(), RunnerCapturePath(),
                                         EnvironmentValue("QUORVEL_MAX_FRAMES"));
    headless::AudioCapture_Start(RunnerAudioPath());
  }
}

void Backend_InitAs(BackendKind kind) {
  if (g_started) {
    // Runs while g_kind still names the old backend, so the right one is stopped.
    Backend_Shutdown();
  }
  g_kind = kind;
  g_started = true;
  UseHeadlessDisplay(kind == BackendKind::Headless);
  UseHeadlessAudio(kind == BackendKind::Headless);
  if (kind == BackendKind::Headless) {
    headless::StartBackend();
  } else {
    sdl::StartBackend();
  }
}

void Backend_Shutdown() {
  if (!g_started) {
    return;
  }
  if (g_kind == BackendKind::Headless) {
    headless::StopBackend();
  } else {
    sdl::StopBackend();
  }
  // g_kind is left as it was, so Backend_Kind still reports the last backend after shutdown.
  g_started = false;
}

BackendKind Backend_Kind() {
  return g_kind;
}

bool Backend_IsHeadless() {
  return g_kind == BackendKind::Headless;
}

std::string RunnerInputPath() {
  return EnvironmentValue("QUORVEL_INPUT");
}

std::string RunnerCapturePath() {
  return EnvironmentValue("QUORVEL_CAPTURE");
}

std::string RunnerAudioPath() {
  return EnvironmentValue("QUORVEL_AUDIO");
}

}  // namespace plat
