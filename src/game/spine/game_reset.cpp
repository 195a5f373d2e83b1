/*
 * Resets each game module's globals through that module's own reset call. A module whose globals
 * gain a reset needs a call here, or later runs inherit the previous state.
 */
#include "game/spine/game_reset.h"

#include "engine/script_vars.h"
#include "engine/sprite_handle.h"
#include "game/script/event_script.h"
#include "game/sound/game_music.h"
#include "game/spine/battle_flags.h"
#include "game/spine/game_frame.h"
#include "game/spine/game_messages.h"
#include "game/spine/game_movie.h"
#include "game/spine/game_state_table.h"
#include "game/ui/game_edit_line.h"
#include "game/world/field_pictures.h"

void ResetGameGlobals() {
  ScriptVars_Reset();
  GameFrame_Reset();
  GameMusic_Reset();
  GameMessages_Reset();
  EditLine_Reset();
  ResetGameStateHandlers();
  ResetMovieHooks();
  EventScript_Reset();
  BattleFlags_Reset();
  FieldPictures_Reset();
  SpriteHandles_Reset();
}
