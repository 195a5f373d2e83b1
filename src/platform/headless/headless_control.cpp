// The headless backend's start, stop and reset, and what tests read of the window.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "platform/headless/audio_capture.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_clock.h"
#include "platform/headless/headless_ime.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/presented_frame.h"
#include "platform/message_queue.h"
#include "platform/text_encoding.h"
#include "platform/window_state.h"

namespace plat::headless {

namespace {

// An empty string that lives as long as the program, so WindowTitle can return a reference even
// when no window exists.
const std::string kNoTitle;

// Appends the whole file to `text` in 4096-byte reads, so the caller passes an empty string. False
// when the file cannot be opened or a read error ends the loop; `text` may then hold part of the
// file.
bool ReadHostFile(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    return false;
  }
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
    text.append(buffer, got);
  }
  // fread returns 0 both at end of file and on an error, so ferror tells the two apart.
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

}  // namespace

// Each module clears only its own state. The clock's jump back to 0 also restarts the mixer's and
// the timers' schedules.
void Reset() {
  MessageQueue_Clear();
  ResetWindowState();
  ResetVirtualClock();
  ResetEvents();
  ResetMouse();
  ResetFailures();
  ResetMessageBoxes();
  ResetPresentedFrames();
  Runner_Reset();
}

// Reset runs first. The input method is then replaced with a fresh one and its script lines are
// registered.
void StartBackend() {
  Reset();
  StartBackendIme();
}

void StartRunnerFromEnvironment(const std::string& inputPath, const std::string& capturePath,
                                const std::string& maxFrames) {
  // An empty setting keeps DEFAULT_MAX_FRAMES. For example "120" gives 120, while "12x" and "0"
  // stop the start with a message and Runner_StartFailed.
  std::uint64_t limit = DEFAULT_MAX_FRAMES;
  if (!maxFrames.empty()) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(maxFrames.c_str(), &end, 10);
    // strtoull must consume every character, so trailing text is refused rather than ignored.
    if (end != maxFrames.c_str() + maxFrames.size() || value == 0) {
      std::fprintf(stderr, "headless: QUORVEL_MAX_FRAMES=%s is not a positive number\n",
                   maxFrames.c_str());
      Runner_StartFailed();
      return;
    }
    limit = value;
  }
  std::vector<ScriptEvent> events;
  // With no input path the runner starts with no events. An unreadable file is reported the same
  // way as a parse error.
  if (!inputPath.empty()) {
    std::string text;
    std::string error;
    if (!ReadHostFile(inputPath, text)) {
      error = "cannot be read";
    } else {
      ParseInputScript(text, events, error);
    }
    // A non-empty error is the only failure signal; whatever `events` holds by then is dropped.
    if (!error.empty()) {
      std::fprintf(stderr, "headless: QUORVEL_INPUT %s: %s\n", inputPath.c_str(), error.c_str());
      Runner_StartFailed();
      return;
    }
  }
  Runner_Start(std::move(events), capturePath, limit);
}

// The runner finishes before the audio capture is written. The recorded boxes are then printed,
// caption before text, converted from Big5 to UTF-8.
void StopBackend() {
  Runner_Finish();
  AudioCapture_Finish();
  for (const RecordedMessageBox& box : MessageBoxes()) {
    std::fprintf(stderr, "headless: message box \"%s\" \"%s\"\n", Big5ToUtf8(box.caption).c_str(),
                 Big5ToUtf8(box.text).c_str());
  }
  std::fprintf(stderr, "headless: frames %" PRIu64 "\n", FrameCount());
}

bool WindowExists() {
  return MainWindowState() != nullptr;
}

// False when no window state exists at all, not only when the window is alive.
bool WindowDestroyed() {
  return MainWindowState() != nullptr && MainWindowState()->destroyed;
}

const std::string& WindowTitle() {
  return MainWindowState() != nullptr ? MainWindowState()->titleBig5 : kNoTitle;
}

int WindowWidth() {
  return MainWindowState() != nullptr ? MainWindowState()->width : 0;
}

int WindowHeight() {
  return MainWindowState() != nullptr ? MainWindowState()->height : 0;
}

// Reports a visible cursor while no window exists.
bool SystemCursorVisible() {
  return MainWindowState() == nullptr || MainWindowState()->cursorVisible;
}

}  // namespace plat::headless
