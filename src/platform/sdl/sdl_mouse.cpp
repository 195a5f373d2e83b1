#include <SDL.h>

#include "platform/sdl/sdl_backend.h"

namespace plat::sdl {

void ReadMouse(MouseState& out) {
  SDL_PumpEvents();
  const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
  int dx = 0;
  int dy = 0;
  SDL_GetRelativeMouseState(&dx, &dy);
  out = MouseState{};
  out.x = dx;
  out.y = dy;
  out.buttons[0] = (buttons & SDL_BUTTON_LMASK) != 0 ? 0x80 : 0;
  out.buttons[1] = (buttons & SDL_BUTTON_RMASK) != 0 ? 0x80 : 0;
  out.buttons[2] = (buttons & SDL_BUTTON_MMASK) != 0 ? 0x80 : 0;
}

}  // namespace plat::sdl
