#include "game/game_title_steps.h"

void Game_EnterTitleMenu(Game*) {}
