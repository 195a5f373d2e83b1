#pragma once
// The display the game's targets keep across inputs: the display Game_Init
// makes and the back, primary and scene surfaces it attaches, which cost most
// of a fresh start (800 x 600 pixel buffers, new memory every time), and for
// the targets of the save screens the field snapshot and preview surfaces.
// Each input's fresh game borrows them and gives them back; between inputs
// they are put back as a fresh start leaves them, and checked against what
// the start left.
class Game;

// Takes the display and its surfaces from a game Game_Init started (its
// fields are left empty) and records their state as the fresh one.
void FuzzDisplay_Keep(Game* game);
// Keeps the field snapshot and preview surfaces the game has (taken on the
// blank back surface of a fresh start, as an input's game would take them)
// with the display, lent and checked with it from then on; the game's fields
// are left empty.
void FuzzDisplay_KeepFieldSnapshot(Game* game);
// Hands the kept display and surfaces to a game that has its window; nothing
// when none is kept (the start failed).
void FuzzDisplay_Lend(Game* game);
// Takes them back from the game before it is destroyed.
void FuzzDisplay_TakeBack(Game* game);
// Puts the kept display back as it was fresh: blank surfaces (one found blank
// is only read), colours shown unchanged.
void FuzzDisplay_Reset();
// True when the kept display and surfaces are as the start (and the kept
// snapshot) left them: the same objects, sizes, formats, modes, gamma ramps,
// colour keys, alpha planes and blank pixels (right after a reset, as its
// pass over the pixels found or left them). The reset between inputs is
// checked with it.
bool FuzzDisplay_IsFresh();
// Colours shown unchanged: every present's gamma-corrected copy is then a plain
// copy, which keeps the fades of scene loads from slowing each input.
void FuzzDisplay_ShowColoursUnchanged(Game* game);
// Hands them to the game for good, to be freed with it; none is kept after.
void FuzzDisplay_GiveAway(Game* game);
