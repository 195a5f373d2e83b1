/*
 * Unloading a scene is an empty step here; it frees nothing.
 */
#include "game/game_scene_steps.h"

void Game_UnloadScene(Game*) {}
