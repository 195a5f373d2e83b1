#include "game/spine/game_display_steps.h"

#include <cstdarg>
#include <cstdio>

#include "engine/config_options.h"
#include "engine/display.h"
#include "engine/log.h"
#include "engine/pixel_funcs.h"
#include "engine/random.h"
#include "engine/surface.h"
#include "game/spine/game.h"
#include "game/ui/option_levels.h"
#include "platform/clock.h"

namespace {

constexpr int kScreenDepth = 16;
constexpr int kBackBuffers = 2;

void LogDisplayLine(const char* format, ...) {
  char line[LOG_LINE_SIZE];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  Log_Printf(&g_Log, "%s", line);
}

Surface* NewAttachedSurface(Display& display, plat::SurfaceRef existing) {
  auto* surface = new Surface;
  Surface_Attach(*surface, Display_GetDirectDraw(display), existing);
  return surface;
}

// The windowed set-up on a 16-bit desktop. Anything else is shut down, a
// failed set-up as much as one on another depth: a failed step leaves what it
// had made (the primary among it) in the display, and the full-screen set-up
// that follows must start from an empty one.
bool InitWindowedAt16Bits(Display& display) {
  if (Display_InitWindowed(display) == 0 && display.depth == kScreenDepth) {
    return true;
  }
  Display_Shutdown(display);
  return false;
}

}  // namespace

void Game_WarmUpRandom() {
  WarmUpRandom(plat::TimeMs());
}

bool Game_CreateDisplay(Game* game, bool windowed) {
  Display_SetLogSink(LogDisplayLine);
  game->display = new Display;
  Display_Construct(*game->display, game->hWnd);
  if (windowed && InitWindowedAt16Bits(*game->display)) {
    return true;
  }
  // Full screen: on this platform a borderless window over the desktop that
  // scales the 800x600 picture, so the window's style needs no change.
  return Display_InitFullScreen(*game->display, GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT, kScreenDepth,
                                kBackBuffers) == 0;
}

void Game_AttachSurfaces(Game* game) {
  Display& display = *game->display;
  game->backSurface = NewAttachedSurface(display, display.backSurface);
  game->primarySurface = NewAttachedSurface(display, display.primary);
  game->sceneSurface = new Surface;
  Surface_Construct(*game->sceneSurface, Display_GetDirectDraw(display));
  Surface_Create(*game->sceneSurface, game->backSurface->width, game->backSurface->height,
                 SURFACE_CAPS_ANY);
}

void Game_ApplyStartGamma(Game* game) {
  const int percent = GammaPercentOf(g_Config.gamma);
  Display_SetGamma(*game->display, percent, percent, percent);
}

void Game_SelectPixelFuncs(Game* game) {
  g_Is565 = game->backSurface->is565 != 0 ? 1 : 0;
  InitPixelFunctions(g_Is565 != 0);
}

bool Game_IsFullScreen(const Game* game) {
  return game->display != nullptr && Display_IsFullScreen(*game->display);
}

void Game_FreeSurfacesAndDisplay(Game* game) {
  Game_DeleteSurface(game->snapshotSurface);
  Game_DeleteSurface(game->previewSurface);
  Game_DeleteSurface(game->sceneSurface);
  Game_DeleteSurface(game->backSurface);
  Game_DeleteSurface(game->primarySurface);
  if (game->display != nullptr) {
    Display_Destruct(*game->display);
    delete game->display;
    game->display = nullptr;
  }
}

void Game_DeleteSurface(Surface*& surface) {
  if (surface != nullptr) {
    Surface_Destruct(*surface);
    delete surface;
    surface = nullptr;
  }
}
