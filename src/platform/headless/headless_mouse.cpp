// Scripted mouse buttons and motion, and the frame count they define.
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_runner.h"

namespace plat::headless {

namespace {
MouseState g_state;
std::uint64_t g_frames = 0;
std::int32_t g_pointerX = 0;
std::int32_t g_pointerY = 0;
}  // namespace

void SetMouseButtons(bool leftDown, bool rightDown) {
  // A pressed button reads 0x80 and a released one 0, so a held button reads down on every poll
  // until it is set again.
  g_state.buttons[0] = leftDown ? 0x80 : 0;
  g_state.buttons[1] = rightDown ? 0x80 : 0;
}

void SetMouseMotion(std::int32_t dx, std::int32_t dy, std::int32_t dz) {
  g_state.x = dx;
  g_state.y = dy;
  g_state.z = dz;
}

void MovePointer(std::int32_t x, std::int32_t y) {
  g_pointerX = x;
  g_pointerY = y;
  // The position is kept for PointerX and PointerY and is also queued to the main window as a
  // mouse-move message.
  QueueForMainWindow(WM_MOUSEMOVE, 0, MakePointerLParam(x, y));
}

std::int32_t PointerX() {
  return g_pointerX;
}

std::int32_t PointerY() {
  return g_pointerY;
}

// The runner's step for this frame runs before the count rises. The count rises even when no run
// is going.
void OnMouseFrame() {
  Runner_OnFrame();
  ++g_frames;
}

// For example, SetMouseMotion(3, 0, 0) gives x 3 on the next read and 0 on the read after it,
// while the buttons read the same each time.
void ReadMouse(MouseState& out) {
  out = g_state;
  // Motion is relative: reported once.
  g_state.x = g_state.y = g_state.z = 0;
}

std::uint64_t FrameCount() {
  return g_frames;
}

void ResetMouse() {
  g_state = MouseState{};
  g_frames = 0;
  g_pointerX = 0;
  g_pointerY = 0;
}

}  // namespace plat::headless
