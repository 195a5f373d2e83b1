// Scheduled messages, waiting on the virtual clock and the window's focus.
#include <algorithm>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_clock.h"
#include "platform/headless/headless_runner.h"
#include "platform/message_queue.h"
#include "platform/window_state.h"

namespace plat::headless {

namespace {

struct Scheduled {
  std::uint32_t atMs;
  Message message;
};

std::vector<Scheduled> g_scheduled;  // in order of arrival time, then of pushing
bool g_focused = false;

// Whether the virtual clock has reached `ms`, allowing for wrapping.
bool Reached(std::uint32_t ms) {
  return static_cast<std::int32_t>(VirtualTimeMs() - ms) >= 0;
}

WindowHandle DefaultTarget(std::uint32_t message) {
  return message == WM_QUIT ? nullptr : MainWindowState();
}

}  // namespace

void QueueMessage(const Message& message) {
  if (message.message == WM_ACTIVATE) {
    g_focused = LoWord(message.wParam) != WA_INACTIVE;
  }
  MessageQueue_Post(message);
}

void QueueForMainWindow(std::uint32_t message, WParam wParam, LParam lParam) {
  QueueMessage(Message{MainWindowState(), message, wParam, lParam});
}

void PushMessage(std::uint32_t message, WParam wParam, LParam lParam) {
  QueueMessage(Message{DefaultTarget(message), message, wParam, lParam});
}

void PushMessageAt(std::uint32_t atMs, std::uint32_t message, WParam wParam, LParam lParam) {
  const Scheduled entry{atMs, Message{DefaultTarget(message), message, wParam, lParam}};
  // Times are compared relative to now, so a schedule across the wrap keeps order.
  const std::uint32_t now = VirtualTimeMs();
  const auto later = std::upper_bound(
      g_scheduled.begin(), g_scheduled.end(), entry,
      [now](const Scheduled& a, const Scheduled& b) { return a.atMs - now < b.atMs - now; });
  g_scheduled.insert(later, entry);
}

std::size_t QueuedMessageCount() {
  return MessageQueue_Size();
}

void DeliverDueMessages() {
  std::size_t due = 0;
  while (due < g_scheduled.size() && Reached(g_scheduled[due].atMs)) {
    QueueMessage(g_scheduled[due].message);
    ++due;
  }
  g_scheduled.erase(g_scheduled.begin(), g_scheduled.begin() + static_cast<std::ptrdiff_t>(due));
}

bool OnIdlePeek() {
  return Runner_OnIdleTurn(false);
}

bool WaitForMessage() {
  if (g_scheduled.empty()) {
    return Runner_OnIdleTurn(true);
  }
  SetTimeMs(g_scheduled.front().atMs);
  DeliverDueMessages();
  return true;
}

bool WaitUntil(std::uint32_t deadlineMs) {
  if (!g_scheduled.empty()) {
    const std::uint32_t next = g_scheduled.front().atMs;
    // The next message comes no later than the deadline: the wait ends there.
    if (static_cast<std::int32_t>(deadlineMs - next) >= 0) {
      if (!Reached(next)) {
        SetTimeMs(next);
      }
      DeliverDueMessages();
      return true;
    }
  }
  if (!Reached(deadlineMs)) {
    SetTimeMs(deadlineMs);
  }
  return false;
}

bool MayCreateWindow() {
  InputResult ignored;
  return !TakeFailure(Step::CreateWindow, ignored);
}

void OnWindowShown() {
  g_focused = true;
  Runner_OnWindowShown();
}

bool WindowHasFocus() {
  return g_focused;
}

void ResetEvents() {
  g_scheduled.clear();
  g_focused = false;
}

}  // namespace plat::headless
