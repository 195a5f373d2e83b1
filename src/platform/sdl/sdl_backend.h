#pragma once
// What the platform's public modules ask of the SDL backend.
#include <cstdint>

#include "platform/mouse.h"

namespace plat::sdl {

void StartBackend();
void StopBackend();

// The borderless desktop-sized window and its renderer with the 800x600
// logical size. False (reason on standard error) when SDL cannot make them.
bool CreateWindowObjects(const char* titleBig5);
void HideWindow();
void DestroyWindowObjects();
bool WindowHasFocus();
void SetCursorVisible(bool visible);
// Warps the system pointer to the window pixel that frame pixel (x, y) is
// shown at.
void WarpPointer(int x, int y);

// The window starts active again (a new window is shown active).
void ResetEventState();
// Translates the waiting SDL events into messages.
void PumpEvents();
// Blocks until an SDL event arrives; false when SDL cannot wait.
bool WaitForEvent();
bool WaitUntil(std::uint32_t deadlineMs);

void ShowMessageBox(const char* textBig5, const char* captionBig5, bool hasOwner);
// The button watch runs from the start of the backend to its stop.
void StartMouse();
void StopMouse();
// Buttons pressed since the last read count as down in this one.
void ReadMouse(MouseState& out);
// Forgets the presses made since the last read and the buttons held: those
// a message box took were its own.
void ForgetMousePresses();

}  // namespace plat::sdl
