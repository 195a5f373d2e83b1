// The mouse buttons as the game polls them once a frame. The buttons are
// followed through SDL's button events as they are queued, not sampled at the
// poll: a press and its release that both arrive between two polls (a
// touchpad tap, or a quick click while a frame takes long) still read as down
// in the next poll, and as up in the one after it.
#include <SDL.h>

#include <atomic>
#include <cstdint>

#include "platform/sdl/sdl_backend.h"

namespace plat::sdl {

namespace {

// SDL button masks: the buttons down now, and those pressed since the last poll.
std::atomic<std::uint32_t> g_down{0};
std::atomic<std::uint32_t> g_pressedSincePoll{0};

// Sees every event as it enters SDL's queue, whoever takes it from there.
int WatchButtons(void*, SDL_Event* event) {
  if (event->type == SDL_MOUSEBUTTONDOWN) {
    const std::uint32_t mask = SDL_BUTTON(event->button.button);
    g_down.fetch_or(mask);
    g_pressedSincePoll.fetch_or(mask);
  } else if (event->type == SDL_MOUSEBUTTONUP) {
    g_down.fetch_and(~SDL_BUTTON(event->button.button));
  }
  return 1;
}

std::uint8_t ButtonByte(std::uint32_t buttons, std::uint32_t mask) {
  return (buttons & mask) != 0 ? 0x80 : 0;
}

}  // namespace

void StartMouse() {
  g_down = 0;
  g_pressedSincePoll = 0;
  SDL_AddEventWatch(WatchButtons, nullptr);
}

void StopMouse() {
  SDL_DelEventWatch(WatchButtons, nullptr);
}

void ReadMouse(MouseState& out) {
  SDL_PumpEvents();
  const std::uint32_t buttons = g_down.load() | g_pressedSincePoll.exchange(0);
  int dx = 0;
  int dy = 0;
  SDL_GetRelativeMouseState(&dx, &dy);
  out = MouseState{};
  out.x = dx;
  out.y = dy;
  out.buttons[0] = ButtonByte(buttons, SDL_BUTTON_LMASK);
  out.buttons[1] = ButtonByte(buttons, SDL_BUTTON_RMASK);
  out.buttons[2] = ButtonByte(buttons, SDL_BUTTON_MMASK);
}

void ForgetMousePresses() {
  g_down = 0;
  g_pressedSincePoll = 0;
}

}  // namespace plat::sdl
