#include "game/spine/game_scene_steps.h"

#include "game/spine/game.h"
#include "game/title/title_screen.h"
#include "game/world/scene.h"

void Game_UnloadScene(Game* game) {
  // Every scene has a draw list; a title screen has none.
  if (game->drawList == nullptr) {
    TitleScreen_Free(game);
    return;
  }
  UnloadScene(game);
}
