#include "game/title/title_load.h"

#include "engine/button.h"
#include "engine/display.h"
#include "engine/surface.h"
#include "game/save/save_load.h"
#include "game/save/save_records.h"
#include "game/save/save_slot.h"
#include "game/save/slot_list.h"
#include "game/spine/game.h"
#include "game/spine/game_display_steps.h"
#include "game/title/title_menu.h"
#include "game/title/title_screen.h"
#include "game/ui/screen_exit.h"

namespace {

constexpr SlotScreenButtons kTitleLoadButtons{0, 10, 11};

}  // namespace

bool EnterLoadGameScreen(Game* game) {
  TitleScreen_Enter(game, TITLE_LOAD_BANK_TEXT);
  // Back is the screen's one sure way out (load leaves only with a saved
  // slot): without it the screen goes back to the menu before it makes the
  // preview or reads a slot.
  if (ScreenExitMissing(game, kTitleLoadButtons.back, "title load screen")) {
    BackToTitleMenu(game, LeaveLoadGameScreen);
    return true;
  }
  game->state = GS_TITLE_LOAD;
  game->previewSurface = new Surface;
  Surface_Construct(*game->previewSurface,
                    game->display != nullptr ? Display_GetDirectDraw(*game->display) : nullptr);
  Surface_Create(*game->previewSurface, SAVE_THUMB_WIDTH, SAVE_THUMB_HEIGHT, SURFACE_CAPS_ANY);
  g_SaveSlot = 0;
  LoadSaveSlotImage(game, 0);
  return true;
}

bool UpdateLoadGameScreen(Game* game) {
  if (game->backSurface == nullptr) {
    return true;
  }
  TitleScreen_DrawBackdrop(game);
  DrawSaveSlotList(game, kTitleLoadButtons);
  TitleScreen_DrawCursorAndPresent(game);
  if (SlotButtonIs(game, kTitleLoadButtons.back, BTN_RELEASED)) {
    BackToTitleMenu(game, LeaveLoadGameScreen);
  } else if (SlotButtonIs(game, kTitleLoadButtons.action, BTN_RELEASED) && g_SaveHeaderValid != 0) {
    LoadSaveBody(game, LeaveLoadGameScreen);
  }
  return true;
}

void LeaveLoadGameScreen(Game* game) {
  Game_DeleteSurface(game->previewSurface);
  TitleScreen_Leave(game);
}
