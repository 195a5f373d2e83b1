// Scripted mouse buttons and motion, and the frame count they define.
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_runner.h"

namespace plat::headless {

namespace {
MouseState g_state;
std::uint64_t g_frames = 0;
}  // namespace

void SetMouseButtons(bool leftDown, bool rightDown) {
  g_state.buttons[0] = leftDown ? 0x80 : 0;
  g_state.buttons[1] = rightDown ? 0x80 : 0;
}

void SetMouseMotion(std::int32_t dx, std::int32_t dy, std::int32_t dz) {
  g_state.x = dx;
  g_state.y = dy;
  g_state.z = dz;
}

void OnMouseFrame() {
  Runner_OnFrame();
  ++g_frames;
}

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
}

}  // namespace plat::headless
