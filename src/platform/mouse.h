#pragma once
// The mouse as a device the input module opens step by step and reads once a
// frame: an input system, a mouse device on it with a data format, a
// co-operative level and an event buffer size, acquired and read as a 16-byte
// state. Each step reports a result so the game's failure paths stay what they
// are; the headless backend can make any step fail and scripts the buttons.
#include <cstdint>

#include "platform/window.h"

namespace plat {

enum class InputResult {
  Ok,
  InputLost,    // another program took the device; acquire again
  NotAcquired,  // read before an acquire
  Fail,
};

// Co-operative level flags.
inline constexpr std::uint32_t DISCL_EXCLUSIVE = 0x1;
inline constexpr std::uint32_t DISCL_NONEXCLUSIVE = 0x2;
inline constexpr std::uint32_t DISCL_FOREGROUND = 0x4;
inline constexpr std::uint32_t DISCL_BACKGROUND = 0x8;

// Relative motion since the last read and four button bytes; the high bit of a
// button byte means down (byte 0 left, byte 1 right).
struct MouseState {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
  std::uint8_t buttons[4] = {};
};
static_assert(sizeof(MouseState) == 16);

struct InputSystem;  // opaque
struct MouseDevice;  // opaque

// Null when the input system is not available.
InputSystem* InputSystem_Create();
void InputSystem_Release(InputSystem* system);

// `out` is null unless the result is Ok.
InputResult InputSystem_CreateMouse(InputSystem* system, MouseDevice** out);
InputResult MouseDevice_SetDataFormat(MouseDevice* device);
InputResult MouseDevice_SetCooperativeLevel(MouseDevice* device, WindowHandle hwnd,
                                            std::uint32_t flags);
InputResult MouseDevice_SetBufferSize(MouseDevice* device, std::uint32_t events);
InputResult MouseDevice_Acquire(MouseDevice* device);
// Fills `out` on Ok; leaves it untouched otherwise. The first read before any
// acquire reports NotAcquired.
InputResult MouseDevice_GetState(MouseDevice* device, MouseState& out);
void MouseDevice_Release(MouseDevice* device);

}  // namespace plat
