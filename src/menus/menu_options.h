#pragma once
// The in-game options screen, a page of the party menu (whose script made
// its widgets): sliders 3-5 (gamma, music, sound), auto-save toggles 29 (on)
// and 30 (off), buttons 25 OK, 26 Cancel, 27 Defaults, sprite 12 and label
// 16 for the look. It works as every options screen does
// (game/ui/options_screen.h) and returns to GS_PARTY_MENU.
class Game;

// Handler of GS_ENTER_OPTIONS: the volume control, the sliders and the pair
// from the configuration file's levels; then GS_OPTIONS. A page without both
// OK and Cancel (logged) opens nothing and goes back to GS_PARTY_MENU.
bool OpenMenuOptionsScreen(Game* game);
// Handler of GS_OPTIONS.
bool RunMenuOptionsScreen(Game* game);

void OnMenuAutoSaveOn();
void OnMenuAutoSaveOff();
