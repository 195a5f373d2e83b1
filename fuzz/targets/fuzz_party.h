#pragma once
// Where a party that came from outside goes besides the field: the party
// menu, opened on each of its tabs, and a battle played a few frames, over
// fixture files written once: the menu's bank of widgets (text 52) and its
// pictures, a battle's tables (a fighter row for the field's leader, one
// monster in group 1), the battle screen's bank (text 53) and its pictures.
#include <cstdint>

#include "datakit/str_res_writer.h"

class Game;

// Writes the files into the working folder and names them in `texts`, and
// loads the tables once.
void FuzzParty_WriteFiles(datakit::StrResFile& texts);
// The battle's tables and animation scripts as the fixture's files load
// them (read once, when the files are written), for each input before its
// scene row is set (the game's reset empties them).
void FuzzParty_LoadTables();
// The party menu opened from the field, each tab clicked and played a few
// frames, the menu closed without a fade; the field is back.
void FuzzParty_VisitMenuTabs(Game* game);
// A battle of the fixture's fight entered from the field and played a few
// frames under pointer input drawn from `seed`, then deleted; the field is
// back.
void FuzzParty_PlayBattle(Game* game, std::uint32_t seed);
