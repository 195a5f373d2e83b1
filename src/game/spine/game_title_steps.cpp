/*
 * Forwards to EnterTitleMenu.
 */
#include "game/spine/game_title_steps.h"

#include "game/title/title_menu.h"

void Game_EnterTitleMenu(Game* game) {
  EnterTitleMenu(game);
}
