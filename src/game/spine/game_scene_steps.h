#pragma once
// The scene module's step in Game_Destruct. Until scenes exist there is no
// scene to unload.
class Game;

// Unloads whatever scene objects exist.
void Game_UnloadScene(Game* game);
