#pragma once
// The steps of start-up and shutdown that belong to the fonts: the entry point
// loads the three font files after the pixel functions and frees them at exit.
class Game;

// Entry point, after the pixel functions: the three font files, through the
// game's text resources.
void Game_LoadFonts(Game* game);

// Entry point, at exit.
void Game_FreeFonts();
