#pragma once
// Writing a save slot.
class Game;

// Writes both files of the slot from the current game and its snapshot
// (Game.snapshotSurface, the thumbnail; black without one). Both go to
// temporaries first, every write, flush and close checked, then the body and
// then the image are renamed into place: a save that fails leaves the old one
// whole (or, when only the last rename failed, the new one to be finished by
// SettleSaveSlot). On success g_SaveHeader takes the new header, it counts as
// valid and the snapshot is copied into Game.previewSurface. A failure logs
// one line and changes none of them. An empty party saves nothing. Either
// way the auto-save counter starts again, so a failing disk is not tried
// every frame.
bool SaveGameToSlot(Game* game, int slot);
