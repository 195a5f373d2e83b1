#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdio>

#include "platform/message_queue.h"
#include "platform/sdl/sdl_ime.h"
#include "platform/window_state.h"

namespace plat::sdl {

void StartBackend() {
  MessageQueue_Clear();
  ResetWindowState();
  // The game keeps running its picture when another window takes the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // Closing the window already arrives as its own event; a quit event then
  // comes only from outside (an interrupt), so a close is never reported twice.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
  }
  ResetEventState();
  StartMouse();
  StartIme();
}

void StopBackend() {
  DestroyWindowObjects();
  MessageQueue_Clear();
  ResetWindowState();
  StopMouse();
  SDL_Quit();
}

}  // namespace plat::sdl
