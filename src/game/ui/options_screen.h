#pragma once
// The options screens' shared workings: the title's and the party menu's
// options run the same settings, order of operations and formulas on widgets
// of different pool numbers. Three sliders (gamma, music, sound, levels
// 0-20), an auto-save on/off pair and the buttons OK, Cancel and Defaults.
// Gamma and music act while the slider moves; OK writes the configuration,
// Cancel puts back and applies the levels of the screen's opening. Each
// screen keeps its own backdrop, cursor and exit.
#include <cstdint>

#include "engine/button.h"
#include "game/ui/option_levels.h"

class Game;

enum : int { OPTIONS_OK = 0, OPTIONS_CANCEL = 1, OPTIONS_DEFAULTS = 2, OPTIONS_BUTTON_COUNT = 3 };
enum : int { OPTIONS_AUTO_SAVE_ON = 0, OPTIONS_AUTO_SAVE_OFF = 1, OPTIONS_TOGGLE_COUNT = 2 };
enum : int { OPTIONS_GAMMA = 0, OPTIONS_MUSIC = 1, OPTIONS_SOUND = 2, OPTIONS_BAR_COUNT = 3 };

// Where one screen's widgets sit in the pools, in the orders above.
struct OptionsPools {
  std::int32_t buttons[OPTIONS_BUTTON_COUNT];
  std::int32_t toggles[OPTIONS_TOGGLE_COUNT];
  std::int32_t scrollBars[OPTIONS_BAR_COUNT];
};

inline constexpr OptionsPools OPTIONS_TITLE_POOLS{{0, 1, 2}, {0, 1}, {0, 1, 2}};
inline constexpr OptionsPools OPTIONS_MENU_POOLS{{25, 26, 27}, {29, 30}, {3, 4, 5}};

// What a frame's buttons asked for.
enum class OptionsExit { Stay, Ok, Cancel };

// The opening: a new volume control, range 20 on the sliders, the auto-save
// callbacks, the four levels read again from the file and copied to the work
// copy, the sliders placed (held to 0-20) and the auto-save pair selected.
void OptionsScreen_Open(Game* game, const OptionsPools& pools, WidgetCallback onAutoSaveOn,
                        WidgetCallback onAutoSaveOff);

// The auto-save toggles' work: the setting on or off, the other toggle of the
// pair deselected.
void OptionsScreen_SetAutoSave(const OptionsPools& pools, bool on);

// The headings, the buttons and toggles with their captions, the sliders:
// everything of a frame between the screen's backdrop and its cursor.
void OptionsScreen_DrawWidgets(Game* game, const OptionsPools& pools);

// After the frame is presented: the sliders' levels into the configuration
// (gamma and music applied), then Defaults, OK (configuration written) or
// Cancel (opening levels restored and applied). OK and Cancel delete the
// volume control; the screen then leaves to where it belongs.
OptionsExit OptionsScreen_Act(Game* game, const OptionsPools& pools);

// Deletes Game.volumeControl when there is one.
void OptionsScreen_DeleteVolumeControl(Game* game);
