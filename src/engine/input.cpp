/*
 * Samples the platform mouse device once a frame and turns its buttons into MouseButtonBits by
 * comparing them with the previous poll's states, which are held in two globals. Input_Construct
 * opens the input system and Input_InitMouse builds the device on it. Input_PollMouse reads the
 * device, acquiring it again when it is lost, and steps the clamped cursor by the motion.
 * Input_ReleaseAll frees the device before the system.
 */
#include "engine/input.h"

#include <algorithm>

std::uint8_t g_MousePrevLeft = 0;
std::uint8_t g_MousePrevRight = 0;

namespace {

constexpr std::uint32_t kMouseEventBuffer = 32;
// A button is down when bit 7 of its state byte is set.
constexpr std::uint8_t kButtonDown = 0x80;

// One button's edge and level bits; `previous` follows the button.
std::int32_t ButtonBits(bool down, std::uint8_t& previous, std::int32_t click, std::int32_t held,
                        std::int32_t released) {
  // For the left button, polls of down, down, up give 0x11 (click and held), then 0x10, then 0x04.
  if (down) {
    const std::int32_t bits = previous ? held : click | held;
    previous = 1;
    return bits;
  }
  if (previous) {
    previous = 0;
    return released;
  }
  return 0;
}

// A relative step moves the cursor by itself plus half of itself, except a
// step of exactly 1; the result stays within the clamp.
std::int32_t StepCursor(std::int32_t position, std::int32_t delta, std::int32_t low,
                        std::int32_t high) {
  // Summed in 64 bits so the step cannot overflow before the clamp.
  std::int64_t moved = static_cast<std::int64_t>(position) + delta;
  if (delta != 1) {
    // The shift rounds toward minus infinity: a delta of 4 moves 6, a delta of -3 moves -5, and a
    // delta of 1 moves 1.
    moved += delta >> 1;
  }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, low, high));
}

}  // namespace

void Input_Construct(Input* input, plat::WindowHandle window) {
  *input = Input{};
  input->directInput = plat::InputSystem_Create();
  input->window = window;
}

void Input_Destruct(Input* input) {
  Input_ReleaseAll(input);
}

bool Input_InitMouse(Input* input, std::uint32_t cooperativeFlags) {
  if (input->directInput == nullptr || input->mouse != nullptr) {
    return false;
  }
  plat::MouseDevice* mouse = nullptr;
  if (plat::InputSystem_CreateMouse(input->directInput, &mouse) != plat::InputResult::Ok) {
    return false;
  }
  // Any failed setup step releases the half-built device, so input->mouse is set only for a fully
  // configured one.
  if (plat::MouseDevice_SetDataFormat(mouse) != plat::InputResult::Ok ||
      plat::MouseDevice_SetCooperativeLevel(mouse, input->window, cooperativeFlags) !=
          plat::InputResult::Ok ||
      plat::MouseDevice_SetBufferSize(mouse, kMouseEventBuffer) != plat::InputResult::Ok) {
    plat::MouseDevice_Release(mouse);
    return false;
  }
  // Not acquired here: the first poll acquires it.
  input->mouse = mouse;
  return true;
}

std::int32_t Input_PollMouse(Input* input) {
  if (input == nullptr || input->mouse == nullptr) {
    return 0;
  }
  input->mouseState = plat::MouseState{};
  const plat::InputResult read = plat::MouseDevice_GetState(input->mouse, input->mouseState);
  // Only a lost or unacquired device is acquired again and then read a second time.
  if (read == plat::InputResult::InputLost || read == plat::InputResult::NotAcquired) {
    if (plat::MouseDevice_Acquire(input->mouse) != plat::InputResult::Ok) {
      return 0;
    }
    plat::MouseDevice_GetState(input->mouse, input->mouseState);
  }
  // The state's x and y are used as relative motion.
  Input_MoveCursor(input, input->mouseState.x, input->mouseState.y);
  const bool leftDown = (input->mouseState.buttons[0] & kButtonDown) != 0;
  const bool rightDown = (input->mouseState.buttons[1] & kButtonDown) != 0;
  return ButtonBits(leftDown, g_MousePrevLeft, MB_LEFT_CLICK, MB_LEFT_HELD, MB_LEFT_RELEASED) |
         ButtonBits(rightDown, g_MousePrevRight, MB_RIGHT_CLICK, MB_RIGHT_HELD, MB_RIGHT_RELEASED);
}

void Input_MoveCursor(Input* input, std::int32_t dx, std::int32_t dy) {
  input->cursorX = StepCursor(input->cursorX, dx, input->clampLeft, input->clampRight);
  input->cursorY = StepCursor(input->cursorY, dy, input->clampTop, input->clampBottom);
}

void Input_ReleaseAll(Input* input) {
  // The device is released before the system it was created on.
  if (input->directInput != nullptr) {
    if (input->mouse != nullptr) {
      plat::MouseDevice_Release(input->mouse);
      input->mouse = nullptr;
    }
    plat::InputSystem_Release(input->directInput);
    input->directInput = nullptr;
  }
  input->clampLeft = 0;
  input->clampTop = 0;
  input->clampRight = 799;
  input->clampBottom = 599;
  input->cursorX = 0;
  input->cursorY = 0;
}

void Input_ResetButtons() {
  g_MousePrevLeft = 0;
  g_MousePrevRight = 0;
}
