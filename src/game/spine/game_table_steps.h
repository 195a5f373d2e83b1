#pragma once
// The steps of start-up and shutdown that belong to the data tables and the
// character records. Until the tables exist nothing is loaded and no record
// can exist.
class Game;

// Entry point, after the fonts: the seventeen data tables (failures are not
// looked at).
void Game_LoadTables();

// Entry point, at exit: the animation scripts.
void Game_FreeTables();

// Game_Destruct: deletes the six party and fifty roster records and nulls them.
void Game_FreeCharacterRecords(Game* game);
