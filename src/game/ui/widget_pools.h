#pragma once
// The game object's six widget pools: filled by number when a screen is
// built, read by number by the screen's code, emptied when it is left.
class Game;

// Nulls all 300 pool pointers without deleting anything: for a screen that
// takes over pools whose widgets another owner deletes, and before building.
void Game_ClearWidgetPools(Game* game);

// Deletes, for each index in turn, the sprite, toggle button, label, scroll
// bar, button and animation widget there, and nulls the slots. Sprites give
// their pictures back through g_PictureCache, so this runs before the
// screen's picture cache goes.
void Game_FreeWidgetPools(Game* game);
