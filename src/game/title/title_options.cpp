#include "game/title/title_options.h"

#include "game/spine/game.h"
#include "game/title/title_menu.h"
#include "game/title/title_screen.h"
#include "game/ui/options_screen.h"
#include "game/ui/screen_exit.h"

void OnAutoSaveOn() {
  OptionsScreen_SetAutoSave(OPTIONS_TITLE_POOLS, true);
}

void OnAutoSaveOff() {
  OptionsScreen_SetAutoSave(OPTIONS_TITLE_POOLS, false);
}

bool EnterTitleOptions(Game* game) {
  TitleScreen_Enter(game, TITLE_OPTIONS_BANK_TEXT);
  // OK and Cancel are the screen's ways out: without both it goes back to the
  // menu before the configuration is read or the volume control made, so
  // nothing is there for Cancel to undo.
  if (ScreenExitMissing(
          game,
          {OPTIONS_TITLE_POOLS.buttons[OPTIONS_OK], OPTIONS_TITLE_POOLS.buttons[OPTIONS_CANCEL]},
          "title options")) {
    BackToTitleMenu(game, LeaveTitleOptions);
    return true;
  }
  game->state = GS_TITLE_OPTIONS;
  OptionsScreen_Open(game, OPTIONS_TITLE_POOLS, OnAutoSaveOn, OnAutoSaveOff);
  return true;
}

bool UpdateTitleOptions(Game* game) {
  if (game->backSurface == nullptr) {
    return true;
  }
  TitleScreen_DrawBackdrop(game);
  OptionsScreen_DrawWidgets(game, OPTIONS_TITLE_POOLS);
  TitleScreen_DrawCursorAndPresent(game);
  if (OptionsScreen_Act(game, OPTIONS_TITLE_POOLS) != OptionsExit::Stay) {
    BackToTitleMenu(game, LeaveTitleOptions);
  }
  return true;
}

void LeaveTitleOptions(Game* game) {
  TitleScreen_Leave(game);
}
