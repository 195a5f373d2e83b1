#pragma once
// The main window and its message queue, shaped like the message pump the game
// drives: peek without removing, get, translate, dispatch to the window
// procedure, default handling, quit. On the SDL backend the window is a
// borderless desktop-sized window whose renderer scales the 800x600 frame with
// letterbox bars; pointer positions arrive in 800x600 frame pixels (negative
// over the bars to the left or top). The headless backend keeps a queue that
// tests and the headless runner fill.
#include <cstdint>

#include "platform/messages.h"

namespace plat {

struct Window;  // opaque; one main window per run
using WindowHandle = Window*;

using WindowProc = LResult (*)(WindowHandle hwnd, std::uint32_t message, WParam wParam,
                               LParam lParam);

struct Message {
  WindowHandle hwnd = nullptr;  // null for messages to the thread (WM_QUIT)
  std::uint32_t message = 0;
  WParam wParam = 0;
  LParam lParam = 0;
};

// Creates and shows the main window. titleBig5 is Big5 bytes. The SDL backend
// ignores width and height for its window (the game always asks for full
// screen: the window covers the desktop) and gives the renderer the 800x600
// logical size; the headless backend records them. Showing the window posts
// WM_ACTIVATE with wParam WA_ACTIVE. Returns null when the window cannot be made.
WindowHandle CreateMainWindow(const char* titleBig5, int width, int height, WindowProc windowProc);

// Sends WM_DESTROY to the window procedure and hides the window. The window's
// system objects stay until the backend shuts down, so a present after this
// call is harmless.
void DestroyWindow(WindowHandle hwnd);

// The window that has the keyboard focus, or null.
WindowHandle GetFocus();

// Hides (or shows again) the system pointer over the window; the game draws its
// own cursor.
void SetSystemCursorVisible(bool visible);

// Puts the pointer at (x, y) in 800x600 frame pixels; the window procedure then
// sees it as a WM_MOUSEMOVE there. The SDL backend maps the point through the
// renderer's logical size into window pixels and warps the system pointer,
// whose motion event brings the message; the headless backend moves its
// pointer and queues the message. Nothing without a live main window.
void SetCursorPos(int x, int y);

// Copies the first waiting message into `out` without removing it. False when
// none waits. Never blocks.
bool PeekMessage(Message& out);

// Removes the first message into `out`, waiting for one when the queue is
// empty. False when the message is WM_QUIT. On the headless backend, where no
// message can arrive while the program waits, an empty queue with nothing
// scheduled reads as WM_QUIT.
bool GetMessage(Message& out);

// A key down of a character key posts the WM_CHAR for it, ahead of the messages
// already waiting, so the character is the next message taken. On the SDL backend
// only the control characters (backspace 8, tab 9, return 13, escape 27) come
// from here; typed text arrives from the system's text input as WM_CHAR bytes
// in Big5. On the headless backend letters (lower case), digits, space and the
// control characters are translated. Returns whether a WM_CHAR was posted.
bool TranslateMessage(const Message& message);

// Calls the window procedure with the message; 0 for thread messages.
LResult DispatchMessage(const Message& message);

// Default handling: WM_CLOSE destroys the window (so the procedure receives
// WM_DESTROY); everything else returns 0.
LResult DefWindowProc(WindowHandle hwnd, std::uint32_t message, WParam wParam, LParam lParam);

// Posts WM_QUIT with the exit code as wParam.
void PostQuitMessage(int exitCode);

// Appends a message to the queue. False when hwnd is neither null nor the main window.
bool PostMessage(WindowHandle hwnd, std::uint32_t message, WParam wParam, LParam lParam);

// Blocks until a message waits (true) or TimeMs() reaches deadlineMs (false),
// whichever comes first; wrapping is taken into account (a deadline up to 2^31
// ms ahead). It never oversleeps: it wakes at the deadline or just before it
// and spins at most the last millisecond. On the headless backend the virtual
// clock moves straight to the deadline, or to the arrival time of a message
// scheduled before it.
bool WaitMessageUntil(std::uint32_t deadlineMs);

}  // namespace plat
