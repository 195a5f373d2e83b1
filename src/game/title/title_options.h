#pragma once
// The title options screen (GS_ENTER_TITLE_OPTIONS, GS_TITLE_OPTIONS), built
// by script 0 of the bank named by text 163: buttons 0 OK, 1 cancel,
// 2 defaults; toggles 0 auto-save on, 1 off; scroll bars 0 gamma, 1 music,
// 2 sound (levels 0-20); labels 0-4 and sprites 0-9 for the look. The sliders
// act at once: gamma sets the display's ramp to level x 2 + 60 percent, music
// the master volume to level x 5 percent. OK writes the configuration, cancel
// puts the levels of the screen's start back; both return to the title menu.
class Game;

inline constexpr int TITLE_OPTIONS_BANK_TEXT = 163;
inline constexpr int OPTION_LEVEL_RANGE = 20;

// Handler of GS_ENTER_TITLE_OPTIONS: builds the screen from the configuration
// file's levels and enters GS_TITLE_OPTIONS.
bool EnterTitleOptions(Game* game);
// Handler of GS_TITLE_OPTIONS.
bool UpdateTitleOptions(Game* game);
// Deletes the screen's volume control, then leaves as the title menu does.
void LeaveTitleOptions(Game* game);

// The auto-save toggles' callbacks: the setting on or off, the other toggle
// deselected.
void OnAutoSaveOn();
void OnAutoSaveOff();

// The display's ramp for a gamma level and the master volume for a music
// level, as the sliders set them.
int GammaPercentOf(int level);
int MasterVolumeOf(int level);
