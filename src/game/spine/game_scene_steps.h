#pragma once
// The scene module's step in Game_Destruct and ReturnToTitle.
class Game;

// Unloads the scene when one is built (UnloadScene). A title screen holds a
// bank, a picture cache and a cursor off any draw list: with no draw list,
// the title screen is freed instead, its widgets before the cache they draw
// from.
void Game_UnloadScene(Game* game);
