#pragma once
// The base of the one application object: the main window, the last pointer
// position and the frame's mouse-button word, plus the two operations through
// which the entry point's loop drives the program (message handling and one
// run step). The game object overrides both.
#include <cstdint>

#include "platform/window.h"

class AppBase {
 public:
  AppBase() = default;
  AppBase(const AppBase&) = delete;
  AppBase& operator=(const AppBase&) = delete;
  virtual ~AppBase() = default;

  // First operation: a window message.
  virtual plat::LResult MsgProc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                                plat::LParam lParam);
  // Second operation: one step of the main loop; false ends it.
  virtual bool RunFrame();

  plat::WindowHandle hWnd = nullptr;
  // Pointer position in frame pixels from the last WM_MOUSEMOVE, each half of
  // the message taken as unsigned 16 bits.
  std::int32_t mouseX = 0;
  std::int32_t mouseY = 0;
  // The frame's MouseButtonBits; a handler that consumes a click clears it.
  std::int32_t inputBits = 0;
  // Other objects read the window handle through this.
  plat::WindowHandle* pHwnd = nullptr;
};

void AppBase_Construct(AppBase* app);

// Creates and shows the borderless main window at (0, 0) with the given title
// (Big5) and size, whose messages go to windowProc. False when the platform
// cannot create it.
bool AppBase_CreateWindow(AppBase* app, const char* title, int width, int height,
                          plat::WindowProc windowProc);

// WM_DESTROY posts the quit message, WM_MOUSEMOVE keeps the pointer; every
// message then gets the default handling.
plat::LResult AppBase_MsgProc(AppBase* app, plat::WindowHandle hwnd, std::uint32_t message,
                              plat::WParam wParam, plat::LParam lParam);

// Handles at most one waiting message without blocking; false on WM_QUIT.
bool AppBase_RunFrame(AppBase* app);

enum class PumpResult { NoMessage, Dispatched, Quit };

// The message pump's one step, shared by every loop that keeps messages moving:
// when a message waits, take it (WM_QUIT: Quit), translate and dispatch it.
PumpResult PumpOneMessage();
