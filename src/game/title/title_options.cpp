#include "game/title/title_options.h"

#include <cstdio>

#include "engine/button.h"
#include "engine/config_options.h"
#include "engine/display.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/text_surface.h"
#include "engine/toggle_button.h"
#include "engine/volume_control.h"
#include "game/spine/game.h"
#include "game/title/title_menu.h"
#include "game/title/title_screen.h"

namespace {

enum : int { kOk = 0, kCancel = 1, kDefaults = 2, kButtonCount = 3 };
enum : int { kAutoSaveOn = 0, kAutoSaveOff = 1, kToggleCount = 2 };
enum : int { kGammaBar = 0, kMusicBar = 1, kSoundBar = 2, kBarCount = 3 };
constexpr int kLabelCount = 5;

constexpr int kCaptionX = 170;
constexpr int kCaptions[] = {660, 662, 664, 666};
constexpr int kCaptionY[] = {113, 185, 255, 331};
constexpr int kButtonCaptions[kButtonCount] = {652, 654, 650};
constexpr int kToggleCaptions[kToggleCount] = {656, 658};
constexpr int kPressOffset = 2;

// Caption text: a colour code, then the text resource, drawn row-blended.
void DrawCaption(Game* game, int textId, const char* colour, int x, int y) {
  const char* text = TextRes_GetString(&game->textRes, textId);
  if (text == nullptr) {
    return;
  }
  char coded[1024];
  std::snprintf(coded, sizeof coded, "%s%s", colour, text);
  DrawFormattedTextRows(coded, x, y, *game->backSurface, 2, 6, {0});
}

// A widget caption: its shadow one pixel up and left of the text, both 8 and
// 9 pixels below the point.
void DrawShadowedCaption(Game* game, int textId, const char* shadow, const char* colour, int x,
                         int y) {
  DrawCaption(game, textId, shadow, x - 1, y + 8);
  DrawCaption(game, textId, colour, x, y + 9);
}

void SetSliders(Game* game) {
  const int levels[kBarCount] = {g_Config.gamma, g_Config.music, g_Config.sound};
  for (int i = 0; i < kBarCount; ++i) {
    if (ScrollBar* bar = game->scrollBars[i]) {
      ScrollBar_SetPosH(*bar, levels[i]);
    }
  }
}

void SelectAutoSave(Game* game, bool on) {
  if (ToggleButton* toggle = game->toggles[kAutoSaveOn]) {
    toggle->selected = on ? 1 : 0;
  }
  if (ToggleButton* toggle = game->toggles[kAutoSaveOff]) {
    toggle->selected = on ? 0 : 1;
  }
}

void ApplyGamma(Game* game, int level) {
  if (game->display != nullptr) {
    const int percent = GammaPercentOf(level);
    Display_SetGamma(*game->display, percent, percent, percent);
  }
}

void ApplyMusicVolume(Game* game, int level) {
  if (game->volumeControl != nullptr) {
    VolumeControl_SetMasterVolume(*game->volumeControl, MasterVolumeOf(level));
  }
}

void DrawScreen(Game* game) {
  Surface& back = *game->backSurface;
  const int mx = game->mouseX;
  const int my = game->mouseY;
  TitleScreen_DrawSprites(game);
  for (int i = 0; i < kLabelCount; ++i) {
    if (TextLabel* label = game->labels[i]) {
      TextLabel_Draw(*label, back, mx, my);
    }
  }
  for (int i = 0; i < 4; ++i) {
    DrawCaption(game, kCaptions[i], "-c040040040", kCaptionX - 1, kCaptionY[i] - 1);
    DrawCaption(game, kCaptions[i], "-c250120055", kCaptionX, kCaptionY[i]);
  }
  for (int i = 0; i < kButtonCount; ++i) {
    Button* button = game->buttons[i];
    if (button == nullptr) {
      continue;
    }
    Button_UpdateRepeat(*button, back, mx, my, 0, 0, game->inputBits);
    if (button->sprite != nullptr) {
      const int d = button->state == BTN_PRESSED ? kPressOffset : 0;
      DrawShadowedCaption(game, kButtonCaptions[i], "-c040040040", "-c100220255",
                          button->sprite->x + 18 + d, button->sprite->y + 6 + d);
    }
  }
  for (int i = 0; i < kToggleCount; ++i) {
    ToggleButton* toggle = game->toggles[i];
    if (toggle == nullptr) {
      continue;
    }
    ToggleButton_Update(*toggle, back, mx, my, 0, 0, game->inputBits);
    if (toggle->sprite != nullptr) {
      const bool selected = toggle->selected != 0;
      const int d = selected ? kPressOffset : 0;
      DrawShadowedCaption(game, kToggleCaptions[i], selected ? "-c200200200" : "-c000000040",
                          selected ? "-c000000255" : "-c255255255", toggle->sprite->x + 16 + d,
                          toggle->sprite->y + 2 + d);
    }
  }
  for (int i = 0; i < kBarCount; ++i) {
    if (ScrollBar* bar = game->scrollBars[i]) {
      ScrollBar_UpdateH(*bar, back, mx, my, game->inputBits);
    }
  }
  TitleScreen_DrawCursorAndPresent(game);
}

// The sliders' levels into the configuration, gamma and music heard and seen
// at once.
void ApplySliders(Game* game) {
  if (ScrollBar* bar = game->scrollBars[kGammaBar];
      bar != nullptr && bar->position != g_Config.gamma) {
    g_Config.gamma = bar->position;
    ApplyGamma(game, g_Config.gamma);
  }
  if (ScrollBar* bar = game->scrollBars[kMusicBar];
      bar != nullptr && bar->position != g_Config.music) {
    g_Config.music = bar->position;
    ApplyMusicVolume(game, g_Config.music);
  }
  if (ScrollBar* bar = game->scrollBars[kSoundBar];
      bar != nullptr && bar->position != g_Config.sound) {
    g_Config.sound = bar->position;
  }
}

bool IsButton(const Game* game, int i, int state) {
  return game->buttons[i] != nullptr && game->buttons[i]->state == state;
}

void BackToTitle(Game* game) {
  LeaveTitleOptions(game);
  EnterTitleMenu(game);
  game->state = GS_TITLE;
}

}  // namespace

int GammaPercentOf(int level) {
  return level * 2 + 60;
}
int MasterVolumeOf(int level) {
  return level * 5;
}

void OnAutoSaveOn() {
  g_Config.autoSave = 1;
  if (g_Game != nullptr && g_Game->toggles[kAutoSaveOff] != nullptr) {
    g_Game->toggles[kAutoSaveOff]->selected = 0;
  }
}

void OnAutoSaveOff() {
  g_Config.autoSave = 0;
  if (g_Game != nullptr && g_Game->toggles[kAutoSaveOn] != nullptr) {
    g_Game->toggles[kAutoSaveOn]->selected = 0;
  }
}

bool EnterTitleOptions(Game* game) {
  TitleScreen_Enter(game, TITLE_OPTIONS_BANK_TEXT);
  for (int i = 0; i < kBarCount; ++i) {
    if (ScrollBar* bar = game->scrollBars[i]) {
      ScrollBar_SetRange(*bar, OPTION_LEVEL_RANGE);
    }
  }
  if (ToggleButton* toggle = game->toggles[kAutoSaveOn]) {
    toggle->onClick = OnAutoSaveOn;
  }
  if (ToggleButton* toggle = game->toggles[kAutoSaveOff]) {
    toggle->onClick = OnAutoSaveOff;
  }
  game->state = GS_TITLE_OPTIONS;
  game->volumeControl = new VolumeControl;
  VolumeControl_Construct(*game->volumeControl);
  ConfigOptions_Reload(&g_Config);
  ConfigOptions_CopyToWork(&g_Config);
  SetSliders(game);
  SelectAutoSave(game, g_Config.autoSave != 0);
  return true;
}

bool UpdateTitleOptions(Game* game) {
  if (game->backSurface == nullptr) {
    return true;
  }
  DrawScreen(game);
  ApplySliders(game);
  if (IsButton(game, kDefaults, BTN_CLICKED)) {
    ConfigOptions_SetDefaults(&g_Config);
    SetSliders(game);
    SelectAutoSave(game, true);
    // What the sliders show is what the player sees and hears.
    ApplyGamma(game, g_Config.gamma);
    ApplyMusicVolume(game, g_Config.music);
  }
  if (IsButton(game, kOk, BTN_RELEASED)) {
    ConfigOptions_Save(&g_Config);
    BackToTitle(game);
    return true;
  }
  if (IsButton(game, kCancel, BTN_RELEASED)) {
    ConfigOptions_CopyFromWork(&g_Config);
    ApplyGamma(game, g_Config.gamma);
    ApplyMusicVolume(game, g_Config.music);
    BackToTitle(game);
  }
  return true;
}

void LeaveTitleOptions(Game* game) {
  if (game->volumeControl != nullptr) {
    VolumeControl_Destruct(*game->volumeControl);
    delete game->volumeControl;
    game->volumeControl = nullptr;
  }
  TitleScreen_Leave(game);
}
