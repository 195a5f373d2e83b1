#pragma once
// The steps of start-up and shutdown that belong to the data tables and the
// character records: the entry point loads the seventeen tables after the
// fonts and frees the animation scripts at exit; Game_Destruct deletes the
// party's and the roster's records.
class Game;

// Entry point, after the fonts: the seventeen data tables (failures are not
// looked at).
void Game_LoadTables();

// Entry point, at exit: the animation scripts.
void Game_FreeTables();

// Game_Destruct: deletes the six party and fifty roster records and nulls them.
void Game_FreeCharacterRecords(Game* game);
