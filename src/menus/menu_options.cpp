#include "menus/menu_options.h"

#include "engine/anim_script.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "game/spine/game.h"
#include "game/ui/options_screen.h"
#include "game/ui/screen_exit.h"
#include "game/ui/screen_present.h"

namespace {

constexpr int kBackdropSprite = 12;
constexpr int kPanelLabel = 16;

void DrawBackdrop(Game* game) {
  Surface& back = *game->backSurface;
  if (Sprite* sprite = game->sprites[kBackdropSprite]) {
    Sprite_RunScript(*sprite, back, 0, 0, ANIM_UNLIT);
  }
  if (TextLabel* label = game->labels[kPanelLabel]) {
    TextLabel_Draw(*label, back, 0, 0);  // the panel's caption stays where it is
  }
}

}  // namespace

void OnMenuAutoSaveOn() {
  OptionsScreen_SetAutoSave(OPTIONS_MENU_POOLS, true);
}

void OnMenuAutoSaveOff() {
  OptionsScreen_SetAutoSave(OPTIONS_MENU_POOLS, false);
}

bool OpenMenuOptionsScreen(Game* game) {
  // OK and Cancel are the page's ways out: without both it could not be left.
  // It goes back to the menu before anything opens, so nothing is there for
  // Cancel to undo.
  if (ScreenExitMissing(
          game,
          {OPTIONS_MENU_POOLS.buttons[OPTIONS_OK], OPTIONS_MENU_POOLS.buttons[OPTIONS_CANCEL]},
          "options page")) {
    game->state = GS_PARTY_MENU;
    return true;
  }
  OptionsScreen_Open(game, OPTIONS_MENU_POOLS, OnMenuAutoSaveOn, OnMenuAutoSaveOff);
  game->state = GS_OPTIONS;
  return true;
}

bool RunMenuOptionsScreen(Game* game) {
  if (game->cursorSprite != nullptr) {
    Sprite_SetPos(*game->cursorSprite, game->mouseX, game->mouseY);
  }
  if (game->backSurface != nullptr) {
    DrawBackdrop(game);
    OptionsScreen_DrawWidgets(game, OPTIONS_MENU_POOLS);
    DrawCursorAndPresent(game);
  }
  if (OptionsScreen_Act(game, OPTIONS_MENU_POOLS) != OptionsExit::Stay) {
    game->state = GS_PARTY_MENU;
  }
  return true;
}
