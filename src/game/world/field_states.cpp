/*
 * Registers the field's three state handlers in the game state table, one per state.
 */
#include "game/world/field_states.h"

#include "game/spine/game_state_table.h"
#include "game/world/field_frame.h"
#include "game/world/field_picture_show.h"

void RegisterFieldStateHandlers() {
  RegisterGameStateHandler(GS_FIELD, UpdateField);
  RegisterGameStateHandler(GS_START_PICTURE_SHOW, StartPictureShow);
  RegisterGameStateHandler(GS_PICTURE_SHOW, UpdatePictureShow);
}
