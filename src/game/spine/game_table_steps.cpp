/*
 * Start-up and shutdown steps for the tables and the character records; each party and roster
 * pointer is deleted and then nulled, so a second Game_FreeCharacterRecords call deletes nothing
 * twice.
 */
#include "game/spine/game_table_steps.h"

#include "engine/game_script.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/table_loaders.h"

namespace {

void DeleteRecord(CharacterRecord*& record) {
  delete record;
  record = nullptr;
}

}  // namespace

void Game_LoadTables() {
  LoadGameTables();
}

void Game_FreeTables() {
  FreeGameScripts();
}

void Game_FreeCharacterRecords(Game* game) {
  for (CharacterRecord*& record : game->party) {
    DeleteRecord(record);
  }
  for (CharacterRecord*& record : game->roster) {
    DeleteRecord(record);
  }
}
