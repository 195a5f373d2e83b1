#include "platform/headless/headless_runner.h"

#include <sys/stat.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <map>

#include "platform/headless/frame_capture.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/presented_frame.h"

namespace plat::headless {

namespace {

struct Runner {
  bool running = false;
  bool failed = false;
  bool shown = false;
  bool active = true;               // as the script left the window; shown windows start active
  std::vector<ScriptEvent> events;  // by frame, in script order within a frame
  std::size_t nextMessage = 0;      // first event whose messages are not queued yet
  std::size_t nextButton = 0;       // first event whose button change is not applied yet
  std::uint64_t frame = 0;          // the frame the next poll runs
  std::uint64_t maxFrames = DEFAULT_MAX_FRAMES;
  bool closeQueued = false;
  std::string captureFolder;
  bool captureNoted = false;
  bool timesWritten = false;  // times.txt holds this run's lines
  bool capturePending = false;
  std::uint64_t captureFrame = 0;
  bool buttons[2] = {false, false};
};

Runner g_runner;
std::map<std::string, ScriptCommandHandler, std::less<>> g_commands;

void QueueClose() {
  if (!g_runner.closeQueued) {
    g_runner.closeQueued = true;
    QueueForMainWindow(WM_CLOSE, 0, 0);
  }
}

void DeliverExtension(const ScriptEvent& event) {
  const auto found = g_commands.find(event.word);
  if (found == g_commands.end()) {
    std::fprintf(stderr, "headless: input line %d: unknown command \"%s\" skipped\n", event.line,
                 event.word.c_str());
    return;
  }
  found->second(event.arguments);
}

// Queues the messages of one event; true when it queued or ran something.
bool DeliverMessage(const ScriptEvent& event) {
  switch (event.verb) {
    case ScriptVerb::Move:
      MovePointer(event.x, event.y);
      return true;
    case ScriptVerb::Key:
      QueueForMainWindow(WM_KEYDOWN, event.code, 1);
      return true;
    case ScriptVerb::Char:
      QueueForMainWindow(WM_CHAR, event.code, 1);
      return true;
    case ScriptVerb::Activate:
      g_runner.active = true;
      QueueForMainWindow(WM_ACTIVATE, WA_ACTIVE, 0);
      return true;
    case ScriptVerb::Deactivate:
      g_runner.active = false;
      QueueForMainWindow(WM_ACTIVATE, WA_INACTIVE, 0);
      return true;
    case ScriptVerb::Close:
      QueueClose();
      return true;
    case ScriptVerb::Extension:
      DeliverExtension(event);
      return true;
    case ScriptVerb::Down:
    case ScriptVerb::Up:
    case ScriptVerb::Tap:
    case ScriptVerb::Capture:
      return false;
  }
  return false;
}

// Queues what the script holds for `frame`, and the closing message when the
// frame limit is reached there. True when anything was queued.
bool DeliverMessagesFor(std::uint64_t frame) {
  bool any = false;
  while (g_runner.nextMessage < g_runner.events.size() &&
         g_runner.events[g_runner.nextMessage].frame <= frame) {
    any = DeliverMessage(g_runner.events[g_runner.nextMessage]) || any;
    ++g_runner.nextMessage;
  }
  if (frame >= g_runner.maxFrames && !g_runner.closeQueued) {
    QueueClose();
    any = true;
  }
  return any;
}

// Applies the button changes of `frame` and notes a capture request. A tap
// reads down in this poll and leaves the button up, as a press and release
// between two polls do on the SDL backend.
void ApplyButtonsFor(std::uint64_t frame) {
  bool tapped[2] = {false, false};
  while (g_runner.nextButton < g_runner.events.size() &&
         g_runner.events[g_runner.nextButton].frame <= frame) {
    const ScriptEvent& event = g_runner.events[g_runner.nextButton];
    const int button = event.button == ScriptButton::Left ? 0 : 1;
    if (event.verb == ScriptVerb::Down || event.verb == ScriptVerb::Up) {
      g_runner.buttons[button] = event.verb == ScriptVerb::Down;
    } else if (event.verb == ScriptVerb::Tap) {
      tapped[button] = true;
      g_runner.buttons[button] = false;
    } else if (event.verb == ScriptVerb::Capture) {
      g_runner.capturePending = true;
      g_runner.captureFrame = frame;
    }
    ++g_runner.nextButton;
  }
  SetMouseButtons(g_runner.buttons[0] || tapped[0], g_runner.buttons[1] || tapped[1]);
}

// One "frame ms" line in times.txt for each capture: when the captured
// picture was presented.
void NoteCaptureTime(std::uint64_t frame, std::uint32_t presentedMs) {
  const std::string path = g_runner.captureFolder + "/times.txt";
  std::FILE* times = std::fopen(path.c_str(), g_runner.timesWritten ? "a" : "w");
  if (times == nullptr) {
    std::fprintf(stderr, "headless: %s cannot be written\n", path.c_str());
    return;
  }
  g_runner.timesWritten = true;
  std::fprintf(times, "%" PRIu64 " %" PRIu32 "\n", frame, presentedMs);
  std::fclose(times);
}

void WritePendingCapture() {
  if (!g_runner.capturePending) {
    return;
  }
  g_runner.capturePending = false;
  if (g_runner.captureFolder.empty()) {
    if (!g_runner.captureNoted) {
      g_runner.captureNoted = true;
      std::fprintf(stderr, "headless: capture lines skipped: QUORVEL_CAPTURE is not set\n");
    }
    return;
  }
  mkdir(g_runner.captureFolder.c_str(), 0755);
  char name[64];
  std::snprintf(name, sizeof(name), "/frame_%06" PRIu64 ".png", g_runner.captureFrame);
  std::string error;
  if (!WriteFramePng(g_runner.captureFolder + name, LastPresentedFrame(), error)) {
    std::fprintf(stderr, "headless: capture of frame %" PRIu64 " failed: %s\n",
                 g_runner.captureFrame, error.c_str());
  }
  NoteCaptureTime(g_runner.captureFrame, LastPresentedFrame().timeMs);
}

// One frame passes: frame N's buttons apply (and its capture is noted), and
// frame N + 1's messages are queued. True when messages were queued.
bool Advance() {
  WritePendingCapture();
  ApplyButtonsFor(g_runner.frame);
  ++g_runner.frame;
  return DeliverMessagesFor(g_runner.frame);
}

}  // namespace

void Runner_Start(std::vector<ScriptEvent> events, std::string captureFolder,
                  std::uint64_t maxFrames) {
  Runner_Reset();
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  g_runner.running = true;
  g_runner.events = std::move(events);
  g_runner.captureFolder = std::move(captureFolder);
  g_runner.maxFrames = maxFrames;
}

void Runner_StartFailed() {
  Runner_Start({}, {}, 0);
  g_runner.failed = true;
}

bool Runner_IsRunning() {
  return g_runner.running;
}

void RegisterScriptCommand(std::string_view word, ScriptCommandHandler handler) {
  g_commands[std::string(word)] = handler;
}

void Runner_OnWindowShown() {
  if (!g_runner.running || g_runner.shown) {
    return;
  }
  g_runner.shown = true;
  if (g_runner.failed) {
    QueueClose();
    return;
  }
  DeliverMessagesFor(0);
}

void Runner_OnFrame() {
  if (g_runner.running && g_runner.shown) {
    Advance();
  }
}

bool Runner_OnIdleTurn(bool whileActive) {
  if (!g_runner.running || !g_runner.shown || (g_runner.active && !whileActive)) {
    return false;
  }
  while (!g_runner.closeQueued) {
    if (Advance()) {
      return true;
    }
  }
  return false;
}

void Runner_Finish() {
  if (!g_runner.running) {
    return;
  }
  WritePendingCapture();
  // The run ended before the next frame: its capture is the final picture, so
  // "N capture" beside "N close" keeps what the player saw last.
  for (std::size_t i = g_runner.nextButton; i < g_runner.events.size(); ++i) {
    const ScriptEvent& event = g_runner.events[i];
    if (event.frame == g_runner.frame && event.verb == ScriptVerb::Capture) {
      g_runner.capturePending = true;
      g_runner.captureFrame = event.frame;
      WritePendingCapture();
      break;
    }
  }
}

void Runner_Reset() {
  g_runner = Runner{};
}

}  // namespace plat::headless
