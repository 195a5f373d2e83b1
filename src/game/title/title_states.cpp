#include "game/title/title_states.h"

#include "game/spine/game.h"
#include "game/spine/game_state_table.h"
#include "game/title/title_menu.h"
#include "game/title/title_options.h"

namespace {

// The load screen is not built yet: "Load" returns to the menu at once
// rather than leaving the game in a state with nothing to show.
bool EnterTitleLoad(Game* game) {
  EnterTitleMenu(game);
  game->state = GS_TITLE;
  return true;
}

}  // namespace

void RegisterTitleStateHandlers() {
  RegisterGameStateHandler(GS_TITLE, UpdateTitleMenu);
  RegisterGameStateHandler(GS_RETURN_TO_TITLE, ReturnToTitle);
  RegisterGameStateHandler(GS_ENTER_TITLE_OPTIONS, EnterTitleOptions);
  RegisterGameStateHandler(GS_TITLE_OPTIONS, UpdateTitleOptions);
  RegisterGameStateHandler(GS_ENTER_TITLE_LOAD, EnterTitleLoad);
}
