#pragma once
// The title options screen (GS_ENTER_TITLE_OPTIONS, GS_TITLE_OPTIONS), built
// by script 0 of the bank named by text 163: buttons 0 OK, 1 cancel,
// 2 defaults; toggles 0 auto-save on, 1 off; scroll bars 0 gamma, 1 music,
// 2 sound; labels 0-4 and sprites 0-9 for the look. It works as every
// options screen does (ui/options_screen.h); OK and cancel return to the
// title menu.
class Game;

inline constexpr int TITLE_OPTIONS_BANK_TEXT = 163;

// Handler of GS_ENTER_TITLE_OPTIONS: builds the screen from the configuration
// file's levels and enters GS_TITLE_OPTIONS. A bank that made neither OK nor
// cancel (logged) sends the screen straight back to the title menu, before
// the configuration is read or the volume control made.
bool EnterTitleOptions(Game* game);
// Handler of GS_TITLE_OPTIONS.
bool UpdateTitleOptions(Game* game);
// Leaves as the title menu does (which deletes the screen's volume control).
void LeaveTitleOptions(Game* game);

// The auto-save toggles' callbacks: the setting on or off, the other toggle
// deselected.
void OnAutoSaveOn();
void OnAutoSaveOff();
