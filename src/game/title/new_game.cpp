/*
 * Resets every part of the game in progress to the new-game state and requests scene 0 through
 * GS_LOAD_SCENE with stateArg 0, then clears the party, keeping only a record made from g_People
 * row 0.
 */
#include "game/title/new_game.h"

#include "engine/anim_script_globals.h"
#include "engine/config_options.h"
#include "engine/script_vars.h"
#include "game/party/game_clock.h"
#include "game/party/save_flags.h"
#include "game/spine/game.h"
#include "game/spine/game_table_steps.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/field_merchant.h"

void StartNewGame(Game* game) {
  g_MerchantShop = 0;
  g_TitleNameBonusAvailable = 1;
  g_Config.autoSaveCounter = 0;
  game->stateArg = 0;
  game->state = GS_LOAD_SCENE;
  // Only id and count are reset; every other field of a slot keeps what it held.
  for (ItemRecord& slot : game->bag) {
    slot.id = -1;
    slot.count = 0;
  }
  game->money = NEW_GAME_MONEY;
  game->leaderIdleTicks = 0;
  game->eventSerial = 0;
  game->clockRunning = 1;
  SetGameClock(game, 0);
  g_ScreenShakeX = 0;
  g_ScreenShakeY = 0;
  Game_FreeCharacterRecords(game);
  game->party[0] = new CharacterRecord(g_People[0]);
  game->party[0]->formationSlot = NEW_GAME_FORMATION_SLOT;
  ScriptVars_Reset();
}
