/*
 * Binds each of the six title states to its handler in the game's state table, so the title menu,
 * the return to it, and the options and load screens all run through one dispatch.
 */
#include "game/title/title_states.h"

#include "game/spine/game.h"
#include "game/spine/game_state_table.h"
#include "game/title/title_load.h"
#include "game/title/title_menu.h"
#include "game/title/title_options.h"

void RegisterTitleStateHandlers() {
  RegisterGameStateHandler(GS_TITLE, UpdateTitleMenu);
  RegisterGameStateHandler(GS_RETURN_TO_TITLE, ReturnToTitle);
  RegisterGameStateHandler(GS_ENTER_TITLE_OPTIONS, EnterTitleOptions);
  RegisterGameStateHandler(GS_TITLE_OPTIONS, UpdateTitleOptions);
  RegisterGameStateHandler(GS_ENTER_TITLE_LOAD, EnterLoadGameScreen);
  RegisterGameStateHandler(GS_TITLE_LOAD, UpdateLoadGameScreen);
}
