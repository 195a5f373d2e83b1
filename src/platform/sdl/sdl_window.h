#pragma once
// The SDL objects of the main window, for the other parts of the SDL backend
// (the display presents through the renderer). Null while no window exists.
struct SDL_Window;
struct SDL_Renderer;

namespace plat::sdl {

SDL_Window* MainWindow();
SDL_Renderer* MainRenderer();

}  // namespace plat::sdl
