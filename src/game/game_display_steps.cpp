/*
 * The display steps do nothing here: creating the display always succeeds, and the game never
 * reports full screen.
 */
#include "game/game_display_steps.h"

void Game_WarmUpRandom() {}

bool Game_CreateDisplay(Game*, bool) {
  return true;
}

void Game_AttachSurfaces(Game*) {}

void Game_ApplyStartGamma(Game*) {}

void Game_SelectPixelFuncs(Game*) {}

bool Game_IsFullScreen(const Game*) {
  return false;
}

void Game_FreeSurfacesAndDisplay(Game*) {}
