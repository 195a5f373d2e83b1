/*
 * Emulates a single Win32-style main window and its message loop over either the headless backend
 * or SDL. The window lives in a file-level Window with an existence flag; CreateMainWindow fills
 * it and posts WM_ACTIVATE, and the other calls check that flag, and mostly the destroyed mark,
 * before touching the backend. Peek, Get and WaitMessageUntil first pump backend events into the
 * shared message queue; TranslateMessage puts a WM_CHAR at the front of that queue, and
 * DispatchMessage hands messages to the stored window procedure.
 */
#include "platform/window.h"

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/message_queue.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/window_state.h"

namespace plat {

namespace {

Window g_window;
bool g_windowExists = false;

// Handles are compared with the address of the one window, so any other pointer, or any handle
// after ResetWindowState, is not the main window.
bool IsMainWindow(WindowHandle hwnd) {
  return g_windowExists && hwnd == &g_window;
}

// Moves what the backend has received into the queue.
void Pump() {
  if (Backend_IsHeadless()) {
    headless::DeliverDueMessages();
  } else {
    sdl::PumpEvents();
  }
}

// The character a key down types, for the keys that type one on every backend.
char ControlCharacter(WParam key) {
  // The values are the ASCII codes for backspace, tab, carriage return and escape.
  switch (key) {
    case VK_BACK:
      return 8;
    case VK_TAB:
      return 9;
    case VK_RETURN:
      return 13;
    case VK_ESCAPE:
      return 27;
    default:
      return 0;
  }
}

// On the headless backend key downs are the only source of typed characters
// besides scripted WM_CHAR, so the printable keys type too (unshifted).
char HeadlessCharacter(WParam key) {
  if (key >= 'A' && key <= 'Z') {
    // Letter keys arrive as upper-case codes, so 'A' types 'a'.
    return static_cast<char>(key - 'A' + 'a');
  }
  if ((key >= '0' && key <= '9') || key == VK_SPACE) {
    return static_cast<char>(key);
  }
  return ControlCharacter(key);
}

}  // namespace

Window* MainWindowState() {
  return g_windowExists ? &g_window : nullptr;
}

// Lets a later CreateMainWindow succeed again.
void ResetWindowState() {
  g_window = Window{};
  g_windowExists = false;
}

WindowHandle CreateMainWindow(const char* titleBig5, int width, int height, WindowProc windowProc) {
  if (g_windowExists) {
    return nullptr;  // one main window per run
  }
  const bool created =
      Backend_IsHeadless() ? headless::MayCreateWindow() : sdl::CreateWindowObjects(titleBig5);
  if (!created) {
    return nullptr;
  }
  // A null title is stored as an empty string.
  g_window = Window{titleBig5 == nullptr ? "" : titleBig5, width, height, windowProc, false, true};
  g_windowExists = true;
  // Queued, not sent: the procedure sees the activation only when the loop dispatches it.
  PostMessage(&g_window, WM_ACTIVATE, WA_ACTIVE, 0);
  if (Backend_IsHeadless()) {
    headless::OnWindowShown();
  }
  return &g_window;
}

void DestroyWindow(WindowHandle hwnd) {
  // A second call, or a handle other than the main window, does nothing, so WM_DESTROY reaches the
  // procedure once.
  if (!IsMainWindow(hwnd) || g_window.destroyed) {
    return;
  }
  // Marked before WM_DESTROY is sent, so a procedure that calls DestroyWindow again while handling
  // it returns at once.
  g_window.destroyed = true;
  if (!Backend_IsHeadless()) {
    sdl::HideWindow();
  }
  if (g_window.procedure != nullptr) {
    g_window.procedure(hwnd, WM_DESTROY, 0, 0);
  }
}

WindowHandle GetFocus() {
  if (!g_windowExists || g_window.destroyed) {
    return nullptr;
  }
  if (Backend_IsHeadless()) {
    return headless::WindowHasFocus() ? &g_window : nullptr;
  }
  return sdl::WindowHasFocus() ? &g_window : nullptr;
}

void SetSystemCursorVisible(bool visible) {
  if (g_windowExists) {
    // Recorded only while a window exists, but SDL is told either way.
    g_window.cursorVisible = visible;
  }
  if (!Backend_IsHeadless()) {
    sdl::SetCursorVisible(visible);
  }
}

void SetCursorPos(int x, int y) {
  if (!g_windowExists || g_window.destroyed) {
    return;
  }
  if (Backend_IsHeadless()) {
    headless::MovePointer(x, y);
  } else {
    sdl::WarpPointer(x, y);
  }
}

bool PeekMessage(Message& out) {
  Pump();
  if (MessageQueue_Peek(out)) {
    return true;
  }
  // When the headless backend reports activity on an idle peek, the queue is checked once more.
  if (Backend_IsHeadless() && headless::OnIdlePeek()) {
    return MessageQueue_Peek(out);
  }
  return false;
}

bool GetMessage(Message& out) {
  for (;;) {
    Pump();
    if (MessageQueue_Pop(out)) {
      // WM_QUIT is taken off the queue and ends the loop with false, its exit code in out.wParam.
      return out.message != WM_QUIT;
    }
    const bool more = Backend_IsHeadless() ? headless::WaitForMessage() : sdl::WaitForEvent();
    if (!more) {
      // When the backend says no more will come, a WM_QUIT with code 0 is made up so the loop
      // ends.
      out = Message{nullptr, WM_QUIT, 0, 0};
      return false;
    }
  }
}

bool TranslateMessage(const Message& message) {
  if (message.message != WM_KEYDOWN) {
    return false;
  }
  const char typed =
      Backend_IsHeadless() ? HeadlessCharacter(message.wParam) : ControlCharacter(message.wParam);
  if (typed == 0) {
    return false;
  }
  // Put at the front so the WM_CHAR is read next, right after the key down that made it; the key
  // down's lParam is kept.
  MessageQueue_PostFront(
      Message{message.hwnd, WM_CHAR, static_cast<unsigned char>(typed), message.lParam});
  return true;
}

LResult DispatchMessage(const Message& message) {
  // Messages for no window, such as WM_QUIT, are not dispatched and give 0.
  if (!IsMainWindow(message.hwnd) || g_window.procedure == nullptr) {
    return 0;
  }
  return g_window.procedure(message.hwnd, message.message, message.wParam, message.lParam);
}

LResult DefWindowProc(WindowHandle hwnd, std::uint32_t message, WParam, LParam) {
  // Only WM_CLOSE has a default action; every other message gives 0.
  if (message == WM_CLOSE) {
    DestroyWindow(hwnd);
  }
  return 0;
}

void PostQuitMessage(int exitCode) {
  MessageQueue_Post(Message{nullptr, WM_QUIT, static_cast<WParam>(exitCode), 0});
}

bool PostMessage(WindowHandle hwnd, std::uint32_t message, WParam wParam, LParam lParam) {
  // A null handle posts a message for no window; otherwise only the main window accepts it.
  if (hwnd != nullptr && !IsMainWindow(hwnd)) {
    return false;
  }
  MessageQueue_Post(Message{hwnd, message, wParam, lParam});
  return true;
}

bool WaitMessageUntil(std::uint32_t deadlineMs) {
  Pump();
  // Returns at once when messages are already waiting, without waiting for the deadline.
  if (MessageQueue_Size() > 0) {
    return true;
  }
  return Backend_IsHeadless() ? headless::WaitUntil(deadlineMs) : sdl::WaitUntil(deadlineMs);
}

}  // namespace plat
