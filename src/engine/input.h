#pragma once
// The mouse buttons, sampled once a frame from the platform's mouse device and
// turned into the frame's MouseButtonBits word of edges and levels. The pointer
// position comes from window messages instead (AppBase.mouseX/mouseY).
#include <cstdint>

#include "platform/mouse.h"
#include "platform/window.h"

// MouseButtonBits.
inline constexpr std::int32_t MB_LEFT_CLICK = 0x01;
inline constexpr std::int32_t MB_RIGHT_CLICK = 0x02;
inline constexpr std::int32_t MB_LEFT_RELEASED = 0x04;
inline constexpr std::int32_t MB_RIGHT_RELEASED = 0x08;
inline constexpr std::int32_t MB_LEFT_HELD = 0x10;
inline constexpr std::int32_t MB_RIGHT_HELD = 0x20;

// The button states of the previous poll. They outlive screens, so a button
// held through a screen change makes no new click.
extern std::uint8_t g_MousePrevLeft;
extern std::uint8_t g_MousePrevRight;

struct Input {
  plat::InputSystem* directInput = nullptr;
  plat::MouseDevice* mouse = nullptr;
  // The class's own clamped cursor, fed by the relative motion; nothing in the
  // game reads it.
  std::int32_t clampLeft = 0;
  std::int32_t clampTop = 0;
  std::int32_t clampRight = 799;
  std::int32_t clampBottom = 599;
  std::int32_t cursorX = 0;
  std::int32_t cursorY = 0;
  plat::WindowHandle window = nullptr;
  plat::MouseState mouseState{};
};

// Opens the input system (null when it is not available) for the window.
void Input_Construct(Input* input, plat::WindowHandle window);
void Input_Destruct(Input* input);

// Creates the mouse device with the given co-operative flags. False when the
// input system is missing, a mouse exists already, or any step fails.
bool Input_InitMouse(Input* input, std::uint32_t cooperativeFlags);

// Once a frame: the MouseButtonBits of this poll (0 without a device, or when a
// lost device cannot be acquired again; the previous states then stay).
std::int32_t Input_PollMouse(Input* input);

void Input_MoveCursor(Input* input, std::int32_t dx, std::int32_t dy);

// Releases the devices and the input system; the cursor and clamp go back to
// their start values.
void Input_ReleaseAll(Input* input);

// The previous-button states back to "up" (tests and a fresh start).
void Input_ResetButtons();
