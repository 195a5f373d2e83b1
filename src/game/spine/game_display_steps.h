#pragma once
// The steps of start-up and shutdown that belong to the pixels and display
// module, in the places the entry point and Game_Init call them: the random
// warm-up, the display and its surfaces, the start gamma, the pixel functions
// for the back surface's format, and their release.
class Game;
struct Surface;

// Entry point: draws and discards as many random numbers as the millisecond
// clock modulo 1000.
void Game_WarmUpRandom();

// Game_Init: creates the display for the window (full screen, or windowed when
// asked, falling back to full screen). False when it cannot be made; the
// caller then shows its message box.
bool Game_CreateDisplay(Game* game, bool windowed);

// Game_Init: the back and primary surfaces attached to the display, and the
// scene surface at the back surface's size.
void Game_AttachSurfaces(Game* game);

// Game_Init: the gamma ramp from the configured level.
void Game_ApplyStartGamma(Game* game);

// Entry point: g_Is565 from the back surface's format, and the pixel
// functions for it.
void Game_SelectPixelFuncs(Game* game);

bool Game_IsFullScreen(const Game* game);

// Game_Destruct: the snapshot, preview, scene, back and primary surfaces,
// then the display.
void Game_FreeSurfacesAndDisplay(Game* game);

// Destructs and frees one of the game's surfaces made with new; the pointer
// becomes null. Nothing for null.
void Game_DeleteSurface(Surface*& surface);
