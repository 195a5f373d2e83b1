/*
 * Runs the shared options screen on whichever pool slots an OptionsPools names, so one body of
 * code serves each screen that passes its own slots. Open creates Game.volumeControl, reloads the
 * configuration into g_Config and copies it to the work copy. Each frame, DrawWidgets updates the
 * widgets' states while drawing them; Act, called afterwards, reads those states into g_Config and
 * reports an exit. OK and Cancel delete the volume control, and Cancel restores the work copy
 * taken at Open. Missing widgets are skipped everywhere.
 */
#include "game/ui/options_screen.h"

#include <cstdio>

#include "engine/button.h"
#include "engine/config_options.h"
#include "engine/display.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "engine/text_surface.h"
#include "engine/toggle_button.h"
#include "engine/volume_control.h"
#include "game/spine/game.h"

namespace {

constexpr int kHeadingX = 170;
constexpr int kHeadings[] = {660, 662, 664, 666};
constexpr int kHeadingY[] = {113, 185, 255, 331};
constexpr int kButtonCaptions[OPTIONS_BUTTON_COUNT] = {652, 654, 650};
constexpr int kToggleCaptions[OPTIONS_TOGGLE_COUNT] = {656, 658};

// Where a caption sits on its widget's sprite, before the press shift.
struct CaptionOffset {
  int x;
  int y;
};
constexpr CaptionOffset kButtonCaptionOffset{18, 6};
constexpr CaptionOffset kToggleCaptionOffset{16, 2};

// The pool index comes from the screen's OptionsPools: with OPTIONS_MENU_POOLS, for example,
// button 0 is pool slot 25. The slot may be empty, so callers test for null.
Button* ButtonAt(Game* game, const OptionsPools& pools, int i) {
  return game->buttons[pools.buttons[i]];
}
ToggleButton* ToggleAt(Game* game, const OptionsPools& pools, int i) {
  return game->toggles[pools.toggles[i]];
}
ScrollBar* BarAt(Game* game, const OptionsPools& pools, int i) {
  return game->scrollBars[pools.scrollBars[i]];
}

// Caption text: a colour code, then the text resource, drawn row-blended.
void DrawCaption(Game* game, int textId, const char* colour, int x, int y) {
  const char* text = TextRes_GetString(&game->textRes, textId);
  if (text == nullptr) {
    return;
  }
  char coded[1024];
  // The colour code goes first so that it colours the whole caption; snprintf cuts a text longer
  // than the buffer.
  std::snprintf(coded, sizeof coded, "%s%s", colour, text);
  DrawFormattedTextRows(coded, x, y, *game->backSurface, 2, 6, {0});
}

// A widget caption at the widget's point plus `offset` and the press shift
// `d`: its shadow one pixel up and left of the text, both 8 and 9 pixels
// below. Scripts may place widgets anywhere, so the sums wrap as the
// widgets' own do.
void DrawShadowedCaption(Game* game, int textId, const char* shadow, const char* colour,
                         const Sprite& widget, CaptionOffset offset, int d) {
  // Example: a button sprite at (100, 50) with press shift d puts the text at (118 + d, 65 + d)
  // and the shadow at (117 + d, 64 + d).
  const int x = WrappingAdd(widget.x, WrappingAdd(offset.x, d));
  const int y = WrappingAdd(widget.y, WrappingAdd(offset.y, d));
  DrawCaption(game, textId, shadow, WrappingAdd(x, -1), WrappingAdd(y, 8));
  DrawCaption(game, textId, colour, x, WrappingAdd(y, 9));
}

void SetSliders(Game* game, const OptionsPools& pools) {
  const int levels[OPTIONS_BAR_COUNT] = {g_Config.gamma, g_Config.music, g_Config.sound};
  for (int i = 0; i < OPTIONS_BAR_COUNT; ++i) {
    if (ScrollBar* bar = BarAt(game, pools, i)) {
      ScrollBar_SetPosH(*bar, levels[i]);
    }
  }
}

void SelectAutoSave(Game* game, const OptionsPools& pools, bool on) {
  // Both toggles are set directly rather than through their callbacks, so opening the screen or
  // pressing Defaults never runs OptionsScreen_SetAutoSave.
  if (ToggleButton* toggle = ToggleAt(game, pools, OPTIONS_AUTO_SAVE_ON)) {
    toggle->selected = on ? 1 : 0;
  }
  if (ToggleButton* toggle = ToggleAt(game, pools, OPTIONS_AUTO_SAVE_OFF)) {
    toggle->selected = on ? 0 : 1;
  }
}

void ApplyGamma(Game* game, int level) {
  if (game->display != nullptr) {
    // Example: level 10 gives 10 * 2 + 60 = 80 percent on all three channels; level 25 is held to
    // 20, giving 100.
    const int percent = GammaPercentOf(level);
    Display_SetGamma(*game->display, percent, percent, percent);
  }
}

void ApplyMusicVolume(Game* game, int level) {
  if (game->volumeControl != nullptr) {
    VolumeControl_SetMasterVolume(*game->volumeControl, MasterVolumeOf(level));
  }
}

// The sliders' levels into the configuration, gamma and music heard and seen
// at once.
void ApplySliders(Game* game, const OptionsPools& pools) {
  // Each level is written and applied only when its bar has moved, so a still bar costs no gamma
  // or volume call per frame. Sound is only stored, not applied here.
  if (ScrollBar* bar = BarAt(game, pools, OPTIONS_GAMMA);
      bar != nullptr && bar->position != g_Config.gamma) {
    g_Config.gamma = bar->position;
    ApplyGamma(game, g_Config.gamma);
  }
  if (ScrollBar* bar = BarAt(game, pools, OPTIONS_MUSIC);
      bar != nullptr && bar->position != g_Config.music) {
    g_Config.music = bar->position;
    ApplyMusicVolume(game, g_Config.music);
  }
  if (ScrollBar* bar = BarAt(game, pools, OPTIONS_SOUND);
      bar != nullptr && bar->position != g_Config.sound) {
    g_Config.sound = bar->position;
  }
}

bool IsButton(Game* game, const OptionsPools& pools, int i, int state) {
  const Button* button = ButtonAt(game, pools, i);
  return button != nullptr && button->state == state;
}

}  // namespace

void OptionsScreen_SetAutoSave(const OptionsPools& pools, bool on) {
  g_Config.autoSave = on ? 1 : 0;
  // The setting changes even without a game. The toggles are reached through g_Game rather than a
  // passed game, because the callbacks that call this take no arguments.
  if (g_Game == nullptr) {
    return;
  }
  if (ToggleButton* other =
          ToggleAt(g_Game, pools, on ? OPTIONS_AUTO_SAVE_OFF : OPTIONS_AUTO_SAVE_ON)) {
    // Only the other toggle is touched; the clicked one is left as it is.
    other->selected = 0;
  }
}

void OptionsScreen_Open(Game* game, const OptionsPools& pools, WidgetCallback onAutoSaveOn,
                        WidgetCallback onAutoSaveOff) {
  game->volumeControl = new VolumeControl;
  VolumeControl_Construct(*game->volumeControl);
  for (int i = 0; i < OPTIONS_BAR_COUNT; ++i) {
    if (ScrollBar* bar = BarAt(game, pools, i)) {
      ScrollBar_SetRange(*bar, OPTION_LEVEL_RANGE);
    }
  }
  if (ToggleButton* toggle = ToggleAt(game, pools, OPTIONS_AUTO_SAVE_ON)) {
    toggle->onClick = onAutoSaveOn;
  }
  if (ToggleButton* toggle = ToggleAt(game, pools, OPTIONS_AUTO_SAVE_OFF)) {
    toggle->onClick = onAutoSaveOff;
  }
  // Reloading before taking the work copy means Cancel returns to the file's values, not to
  // whatever g_Config held before.
  ConfigOptions_Reload(&g_Config);
  ConfigOptions_CopyToWork(&g_Config);
  SetSliders(game, pools);
  SelectAutoSave(game, pools, g_Config.autoSave != 0);
}

void OptionsScreen_DrawWidgets(Game* game, const OptionsPools& pools) {
  if (game->backSurface == nullptr) {
    return;
  }
  Surface& back = *game->backSurface;
  const int mx = game->mouseX;
  const int my = game->mouseY;
  for (int i = 0; i < 4; ++i) {
    DrawCaption(game, kHeadings[i], "-c040040040", kHeadingX - 1, kHeadingY[i] - 1);
    DrawCaption(game, kHeadings[i], "-c250120055", kHeadingX, kHeadingY[i]);
  }
  for (int i = 0; i < OPTIONS_BUTTON_COUNT; ++i) {
    Button* button = ButtonAt(game, pools, i);
    if (button == nullptr) {
      continue;
    }
    // The state is updated before the caption is drawn, so the press shift follows this frame's
    // input, and Act reads the same state after the frame.
    Button_UpdateRepeat(*button, back, mx, my, 0, 0, game->inputBits);
    if (button->sprite != nullptr) {
      const int d = button->state == BTN_PRESSED ? BUTTON_PRESSED_CAPTION_SHIFT : 0;
      DrawShadowedCaption(game, kButtonCaptions[i], "-c040040040", "-c100220255", *button->sprite,
                          kButtonCaptionOffset, d);
    }
  }
  for (int i = 0; i < OPTIONS_TOGGLE_COUNT; ++i) {
    ToggleButton* toggle = ToggleAt(game, pools, i);
    if (toggle == nullptr) {
      continue;
    }
    ToggleButton_Update(*toggle, back, mx, my, 0, 0, game->inputBits);
    if (toggle->sprite != nullptr) {
      const bool selected = toggle->selected != 0;
      const int d = selected ? BUTTON_PRESSED_CAPTION_SHIFT : 0;
      // A selected toggle's caption gets the press shift and switches to its other shadow and text
      // colours, so it looks held down.
      DrawShadowedCaption(game, kToggleCaptions[i], selected ? "-c200200200" : "-c000000040",
                          selected ? "-c000000255" : "-c255255255", *toggle->sprite,
                          kToggleCaptionOffset, d);
    }
  }
  for (int i = 0; i < OPTIONS_BAR_COUNT; ++i) {
    if (ScrollBar* bar = BarAt(game, pools, i)) {
      ScrollBar_UpdateH(*bar, back, mx, my, game->inputBits);
    }
  }
}

OptionsExit OptionsScreen_Act(Game* game, const OptionsPools& pools) {
  // Sliders are read first so that a slider moved in the same frame as OK is saved. Defaults acts
  // on a click, while OK and Cancel act on release.
  ApplySliders(game, pools);
  if (IsButton(game, pools, OPTIONS_DEFAULTS, BTN_CLICKED)) {
    ConfigOptions_SetDefaults(&g_Config);
    SetSliders(game, pools);
    SelectAutoSave(game, pools, true);
    // What the sliders show is what the player sees and hears.
    ApplyGamma(game, g_Config.gamma);
    ApplyMusicVolume(game, g_Config.music);
  }
  if (IsButton(game, pools, OPTIONS_OK, BTN_RELEASED)) {
    // Only OK writes the file. The volume control is deleted before the save, and the levels
    // already applied stay in effect.
    OptionsScreen_DeleteVolumeControl(game);
    ConfigOptions_Save(&g_Config);
    return OptionsExit::Ok;
  }
  if (IsButton(game, pools, OPTIONS_CANCEL, BTN_RELEASED)) {
    // Restores the copy Open made, then reapplies gamma and music, since the sliders may have
    // changed both while the screen was up.
    ConfigOptions_CopyFromWork(&g_Config);
    ApplyGamma(game, g_Config.gamma);
    ApplyMusicVolume(game, g_Config.music);
    OptionsScreen_DeleteVolumeControl(game);
    return OptionsExit::Cancel;
  }
  return OptionsExit::Stay;
}

void OptionsScreen_DeleteVolumeControl(Game* game) {
  if (game->volumeControl != nullptr) {
    VolumeControl_Destruct(*game->volumeControl);
    delete game->volumeControl;
    game->volumeControl = nullptr;
  }
}
