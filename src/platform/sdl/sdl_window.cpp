#include "platform/sdl/sdl_window.h"

namespace plat::sdl {

SDL_Window* MainWindow() { return nullptr; }
SDL_Renderer* MainRenderer() { return nullptr; }

}  // namespace plat::sdl
