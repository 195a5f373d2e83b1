/*
 * Entering the title menu passes straight to EnterTitleMenu with the same game.
 */
#include "game/game_title_steps.h"

#include "game/title_menu.h"

void Game_EnterTitleMenu(Game* game) {
  EnterTitleMenu(game);
}
