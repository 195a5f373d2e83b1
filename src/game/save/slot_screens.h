#pragma once
// The in-game save and load screens, pages of the party menu whose widgets
// the menu's script made: sprite 13, label 17, slot buttons 30-39, button 40
// (save or load) and 41 (back to the menu).
class Game;

struct SaveScreenHooks {
  // Closes the party menu (the menus library, above this one): the program
  // registers it at start-up.
  void (*closePartyMenu)(Game* game, bool fade);
};

// Replaces the hooks; a null operation restores the stand-in, which only
// deletes the snapshot and preview surfaces.
void RegisterSaveScreenHooks(const SaveScreenHooks& hooks);
void ResetSaveScreenHooks();
// The registered closePartyMenu, with a fade.
void CloseSaveScreensPartyMenu(Game* game);
// What the in-game load page leaves for a load: the party menu (the
// registered closePartyMenu, with a fade), then the scene.
void LeaveGameForLoad(Game* game);

// Handlers of GS_ENTER_SAVE, GS_SAVE, GS_ENTER_LOAD and GS_LOAD. A page whose
// script made no back button (41; logged) goes straight back to GS_PARTY_MENU
// from its opening, reading no slot.
bool OpenSaveScreen(Game* game);
bool RunSaveScreen(Game* game);
bool OpenLoadScreen(Game* game);
bool RunLoadScreen(Game* game);

// Registers the four handlers.
void RegisterSaveStateHandlers();
