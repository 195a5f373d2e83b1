#include "game/spine/game_scene_steps.h"

void Game_UnloadScene(Game*) {}
