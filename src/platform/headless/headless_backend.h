#pragma once
// What the platform's public modules ask of the headless backend. Tests use
// headless_control.h instead.
#include <cstdint>
#include <string>

#include "platform/headless/headless_control.h"
#include "platform/mouse.h"

namespace plat::headless {

void StartBackend();
// Writes a pending capture and prints the recorded message boxes and the frame
// count to standard error.
void StopBackend();
// Loads the runner's script and settings (empty strings: not set).
void StartRunnerFromEnvironment(const std::string& inputPath, const std::string& capturePath,
                                const std::string& maxFrames);

bool MayCreateWindow();
void OnWindowShown();
bool WindowHasFocus();

// Puts a message into the queue, following activation messages for the focus.
void QueueMessage(const Message& message);
// QueueMessage for the main window.
void QueueForMainWindow(std::uint32_t message, WParam wParam, LParam lParam);
// Moves scheduled messages whose time has come into the queue.
void DeliverDueMessages();
// The queue was found empty by a peek: lets the runner go on while the game
// runs no frames. True when something was queued.
bool OnIdlePeek();
// GetMessage found the queue empty: moves the clock to the next scheduled
// message. False when nothing can arrive.
bool WaitForMessage();
bool WaitUntil(std::uint32_t deadlineMs);

void RecordMessageBox(const char* textBig5, const char* captionBig5, bool hadOwner);

// True when a failure is set for the step; `result` receives it.
bool TakeFailure(Step step, InputResult& result);
// For the platform calls that only fail or succeed: true when the headless
// backend runs and a failure is set for the step (which it takes).
bool InjectsFailure(Step step);

// A mouse read that starts a frame.
void OnMouseFrame();
void ReadMouse(MouseState& out);
// The pointer goes to (x, y) and a WM_MOUSEMOVE there is queued for the main
// window: the runner's moves and SetCursorPos.
void MovePointer(std::int32_t x, std::int32_t y);

// The parts of Reset, one per module.
void ResetFailures();
void ResetEvents();
void ResetMouse();
void ResetMessageBoxes();

}  // namespace plat::headless
