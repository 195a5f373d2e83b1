/*
 * Loading and freeing the tables and character records do nothing here.
 */
#include "game/game_table_steps.h"

void Game_LoadTables() {}

void Game_FreeTables() {}

void Game_FreeCharacterRecords(Game*) {}
