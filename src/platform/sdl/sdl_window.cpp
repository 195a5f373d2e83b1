/*
 * Owns the main SDL window and renderer in file globals: CreateWindowObjects makes both,
 * DestroyWindowObjects frees them and sets them back to null, which is what MainWindow and
 * MainRenderer report. The renderer's logical size fixes the game's frame at 800 by 600 whatever
 * the desktop size, and WarpPointer maps frame positions back into window pixels through it.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/sdl/sdl_backend.h"
#include "platform/text_encoding.h"

namespace plat::sdl {

namespace {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;

}  // namespace

SDL_Window* MainWindow() {
  return g_window;
}
SDL_Renderer* MainRenderer() {
  return g_renderer;
}

bool CreateWindowObjects(const char* titleBig5) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    std::fprintf(stderr, "SDL video is not available: %s\n", SDL_GetError());
    return false;
  }
  // The game asks for full screen: a borderless window over the whole desktop,
  // never a change of video mode.
  SDL_Rect desktop{0, 0, kFrameWidth, kFrameHeight};
  // Takes display 0's bounds; if they cannot be read, the window falls back to the frame's own
  // size at the origin.
  if (SDL_GetDisplayBounds(0, &desktop) != 0) {
    desktop = SDL_Rect{0, 0, kFrameWidth, kFrameHeight};
  }
  // A null title becomes an empty one.
  const std::string title = Big5ToUtf8(titleBig5 == nullptr ? "" : titleBig5);
  g_window = SDL_CreateWindow(title.c_str(), desktop.x, desktop.y, desktop.w, desktop.h,
                              SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  if (g_window == nullptr) {
    std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
    return false;
  }
  // Index -1 with no flags lets SDL pick the first renderer that works; the software renderer is
  // the fallback.
  g_renderer = SDL_CreateRenderer(g_window, -1, 0);
  if (g_renderer == nullptr) {
    g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (g_renderer == nullptr) {
    std::fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
    // Frees the window already made, so a failed call leaves both globals null.
    DestroyWindowObjects();
    return false;
  }
  // Scales the frame with letterbox bars and maps pointer positions into
  // frame pixels.
  SDL_RenderSetLogicalSize(g_renderer, kFrameWidth, kFrameHeight);
  // Shows a black window before the game presents its first frame.
  SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
  SDL_RenderClear(g_renderer);
  SDL_RenderPresent(g_renderer);
  return true;
}

void HideWindow() {
  if (g_window != nullptr) {
    SDL_HideWindow(g_window);
  }
}

void DestroyWindowObjects() {
  if (g_renderer != nullptr) {
    SDL_DestroyRenderer(g_renderer);
    g_renderer = nullptr;
  }
  if (g_window != nullptr) {
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
  }
}

bool WindowHasFocus() {
  return g_window != nullptr && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SetCursorVisible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// For a 1920 by 1080 desktop the scale is 1.8 with 240-pixel bars at each side, so frame point
// (400, 300) lands at window pixel (960, 540).
void WarpPointer(int x, int y) {
  if (g_window == nullptr || g_renderer == nullptr) {
    return;
  }
  int windowX = 0;
  int windowY = 0;
  SDL_RenderLogicalToWindow(g_renderer, static_cast<float>(x), static_cast<float>(y), &windowX,
                            &windowY);
  SDL_WarpMouseInWindow(g_window, windowX, windowY);
}

}  // namespace plat::sdl
