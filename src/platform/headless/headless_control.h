#pragma once
// The test side of the headless backend: what tests and the headless runner use
// to feed input, move the virtual clock, make platform steps fail and read what
// the program showed. Everything is deterministic and single-threaded.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/mouse.h"
#include "platform/window.h"

namespace plat::headless {

// Back to the state of a fresh start: empty queue, no window, clock at 0, date
// 2000-01-01, buttons up, no failures, no recorded boxes, no runner script,
// frame count 0, no presented frame.
void Reset();

// Puts a message into the queue now. hwnd null means the main window (when
// it exists) for window messages; WM_QUIT stays a thread message.
void PushMessage(std::uint32_t message, WParam wParam = 0, LParam lParam = 0);
// A message that arrives when the virtual clock reaches atMs (a wait moves the
// clock to it). Messages with equal times arrive in the order pushed.
void PushMessageAt(std::uint32_t atMs, std::uint32_t message, WParam wParam = 0, LParam lParam = 0);
std::size_t QueuedMessageCount();

// The buttons and motion the next mouse reads report.
void SetMouseButtons(bool leftDown, bool rightDown);
void SetMouseMotion(std::int32_t dx, std::int32_t dy, std::int32_t dz);
// Where the pointer is in frame pixels: the last move of the runner or of
// SetCursorPos ((0, 0) after a reset).
std::int32_t PointerX();
std::int32_t PointerY();

void SetTimeMs(std::uint32_t ms);
void AdvanceTimeMs(std::uint32_t ms);
void SetToday(LocalDate date);
void SetLocalTime(LocalTime time);

// Platform steps that a test can make fail.
enum class Step {
  CreateWindow,
  CreateInputSystem,
  CreateMouse,
  SetDataFormat,
  SetCooperativeLevel,
  SetBufferSize,
  Acquire,
  GetState,
  // The JPEG calls: init, read parameters, read the whole image, free.
  JpegInit,
  JpegReadParams,
  JpegReadImage,
  JpegFree,
  // The files written to be kept (plat::File opened for writing, its writes,
  // its flush to disk, a replace by rename, a removal).
  FileCreate,
  FileWrite,
  FileFlush,
  FileRename,
  FileRemove,
};
inline constexpr int FAIL_ALWAYS = -1;
// After `after` more calls that succeed, the next `times` calls of the step fail
// with `result` (FAIL_ALWAYS: every call).
// For steps without a result (CreateWindow, CreateInputSystem, the JPEG and file calls)
// the result is ignored.
void FailStep(Step step, InputResult result = InputResult::Fail, int times = FAIL_ALWAYS,
              int after = 0);

struct RecordedMessageBox {
  std::string text;     // Big5, as given
  std::string caption;  // Big5, as given
  bool hadOwner = false;
};
const std::vector<RecordedMessageBox>& MessageBoxes();

// The main window as created; empty title and 0 x 0 when none exists.
bool WindowExists();
bool WindowDestroyed();
const std::string& WindowTitle();  // Big5, as given
int WindowWidth();
int WindowHeight();
bool SystemCursorVisible();

// Mouse state reads so far, each one frame of the program (a read that retries
// after InputLost/NotAcquired belongs to the same frame).
std::uint64_t FrameCount();

}  // namespace plat::headless
