/*
 * Runs the in-game save and load pages as four game states. The enter states select slot 0 and
 * read its image. The running states draw the page and act on the action button, and the back
 * button returns to the party menu. A load leaves through LeaveGameForLoad, which closes the party
 * menu through a replaceable hook and then unloads the scene.
 */
#include "game/save/slot_screens.h"

#include "engine/anim_script.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/sprite.h"
#include "engine/surface.h"
#include "engine/text_label.h"
#include "game/save/save_load.h"
#include "game/save/save_slot.h"
#include "game/save/save_write.h"
#include "game/save/slot_list.h"
#include "game/spine/game.h"
#include "game/spine/game_state_table.h"
#include "game/ui/screen_exit.h"
#include "game/world/field_frame.h"
#include "game/world/scene.h"

namespace {

constexpr int kPageSprite = 13;
constexpr int kPageLabel = 17;
// These are pool numbers: the slot buttons are 30-39, action is 40 and back is 41.
constexpr SlotScreenButtons kPageButtons{30, 40, 41};

void DeleteSaveSurfaces(Game* game, bool /*fade*/) {
  DeleteFieldSnapshot(game);
}

// The default hook drops the field snapshot. Registering a hook with a null member brings this
// default back.
SaveScreenHooks g_hooks{DeleteSaveSurfaces};

void DrawPage(Game* game) {
  if (game->backSurface == nullptr) {
    return;
  }
  Surface& back = *game->backSurface;
  Sprite* cursor = game->cursorSprite;
  if (cursor != nullptr) {
    Sprite_SetPos(*cursor, game->mouseX, game->mouseY);
  }
  // The page is drawn in layers: the page sprite, the label, the slot list, then the cursor on
  // top, before the frame is presented.
  if (Sprite* page = game->sprites[kPageSprite]) {
    Sprite_RunScript(*page, back, 0, 0, ANIM_UNLIT);
  }
  if (TextLabel* label = game->labels[kPageLabel]) {
    TextLabel_Draw(*label, back, game->mouseX, game->mouseY);
  }
  DrawSaveSlotList(game, kPageButtons);
  if (cursor != nullptr) {
    Sprite_DrawAnimated(*cursor, back, 0, 0);
  }
  if (game->display != nullptr) {
    Display_Present(*game->display);
  }
}

// A page whose script made no back button could not be left: it goes back to
// the menu before it reads or clears anything.
bool LeftForWantOfBack(Game* game, const char* page) {
  if (!ScreenExitMissing(game, kPageButtons.back, page)) {
    return false;
  }
  game->state = GS_PARTY_MENU;
  return true;
}

void OpenSlotScreen(Game* game, GameState running) {
  game->state = running;
  // Each opening starts at slot 0 and reads its image, so the header validity and the preview
  // start from slot 0.
  g_SaveSlot = 0;
  LoadSaveSlotImage(game, 0);
}

}  // namespace

void RegisterSaveScreenHooks(const SaveScreenHooks& hooks) {
  g_hooks.closePartyMenu =
      hooks.closePartyMenu != nullptr ? hooks.closePartyMenu : DeleteSaveSurfaces;
}

void ResetSaveScreenHooks() {
  g_hooks = SaveScreenHooks{DeleteSaveSurfaces};
}

void CloseSaveScreensPartyMenu(Game* game) {
  g_hooks.closePartyMenu(game, true);
}

void LeaveGameForLoad(Game* game) {
  CloseSaveScreensPartyMenu(game);
  UnloadScene(game);
}

bool OpenSaveScreen(Game* game) {
  if (LeftForWantOfBack(game, "save page")) {
    return true;
  }
  // This is cleared before slot 0's image is read, and that read sets it again only when the
  // header is whole.
  g_SaveHeaderValid = 0;
  OpenSlotScreen(game, GS_SAVE);
  return true;
}

bool RunSaveScreen(Game* game) {
  DrawPage(game);
  // A click saves to the highlighted slot. A failure is only logged, and the page stays open.
  if (SlotButtonIs(game, kPageButtons.action, BTN_CLICKED)) {
    SaveGameToSlot(game, g_SaveSlot);
  } else if (SlotButtonIs(game, kPageButtons.back, BTN_RELEASED)) {
    game->state = GS_PARTY_MENU;
  }
  return true;
}

bool OpenLoadScreen(Game* game) {
  if (LeftForWantOfBack(game, "load page")) {
    return true;
  }
  OpenSlotScreen(game, GS_LOAD);
  return true;
}

bool RunLoadScreen(Game* game) {
  DrawPage(game);
  if (SlotButtonIs(game, kPageButtons.action, BTN_CLICKED)) {
    // A load proceeds only from a slot whose header was read. LoadSaveBody still refuses a bad
    // body without changing anything.
    if (g_SaveHeaderValid != 0) {
      LoadSaveBody(game, LeaveGameForLoad);
    }
  } else if (SlotButtonIs(game, kPageButtons.back, BTN_RELEASED)) {
    game->state = GS_PARTY_MENU;
  }
  return true;
}

void RegisterSaveStateHandlers() {
  RegisterGameStateHandler(GS_ENTER_SAVE, OpenSaveScreen);
  RegisterGameStateHandler(GS_SAVE, RunSaveScreen);
  RegisterGameStateHandler(GS_ENTER_LOAD, OpenLoadScreen);
  RegisterGameStateHandler(GS_LOAD, RunLoadScreen);
}
