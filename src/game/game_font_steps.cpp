/*
 * Font loading and freeing are empty steps here, so no font is ever loaded.
 */
#include "game/game_font_steps.h"

void Game_LoadFonts(Game*) {}

void Game_FreeFonts() {}
