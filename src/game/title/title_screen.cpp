/*
 * Builds, draws and tears down what the title menu, title options and title load screens share.
 * TitleScreen_Enter creates the scene bank, the global picture cache and the cursor sprite, then
 * runs script 0, which fills the widget pools that the draw functions read. TitleScreen_Leave or
 * TitleScreen_Free must follow; they delete those objects and null their pointers. A frame is
 * drawn in this order: the backdrop (sprites 0-9, labels 0-4), then the screen's own widgets, then
 * TitleScreen_DrawCursorAndPresent last, so the cursor lands on top.
 */
#include "game/title/title_screen.h"

#include "engine/anim_script.h"
#include "engine/display.h"
#include "engine/picture_cache.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "game/script/event_script.h"
#include "game/script/script_bank.h"
#include "game/spine/game.h"
#include "game/ui/cursor_shape.h"
#include "game/ui/options_screen.h"
#include "game/ui/screen_fade.h"
#include "game/ui/widget_pools.h"

namespace {

constexpr int kBackgroundSprites = 10;
constexpr int kBackdropLabels = 5;

}  // namespace

void TitleScreen_Enter(Game* game, int bankTextId) {
  game->sceneScript = new ScriptBank;
  ScriptBank_Construct(game->sceneScript);
  g_PictureCache = new PictureCache;
  // Without a display the cache is given no DirectDraw object.
  PictureCache_Construct(
      *g_PictureCache, &game->textRes,
      game->display != nullptr ? Display_GetDirectDraw(*game->display) : nullptr);
  game->cursorSprite = new Sprite;
  Sprite_Construct(*game->cursorSprite);
  // A missing bank leaves every script absent: the screen is empty, not broken.
  ScriptBank_Load(game->sceneScript, TextRes_GetString(&game->textRes, bankTextId));
  // Both the bank's pc and the global script index are zeroed so that script 0 runs from its first
  // step.
  game->sceneScript->pc = 0;
  g_CurrentScriptIndex = 0;
  RunEventScript(game, game->sceneScript, 0, false);
  // The cursor is loaded after the script has run, then set to shape 0, which the shape table
  // gives as frames 0-15.
  Sprite_Load(*game->cursorSprite, TITLE_CURSOR_PICTURE, nullptr);
  SetCursorShape(0);
}

void TitleScreen_Leave(Game* game) {
  FadeToBlack(game);
  TitleScreen_Free(game);
}

void TitleScreen_Free(Game* game) {
  // The options screen's, when the window closes on it.
  OptionsScreen_DeleteVolumeControl(game);
  Sprite_Delete(game->cursorSprite);
  game->cursorSprite = nullptr;
  Game_FreeWidgetPools(game);
  // The cache and the bank are each checked and then nulled, so a second Free skips them.
  if (g_PictureCache != nullptr) {
    PictureCache_Destruct(*g_PictureCache);
    delete g_PictureCache;
    g_PictureCache = nullptr;
  }
  if (game->sceneScript != nullptr) {
    ScriptBank_Destruct(game->sceneScript);
    delete game->sceneScript;
    game->sceneScript = nullptr;
  }
}

void TitleScreen_DrawSprites(Game* game) {
  if (game->backSurface == nullptr) {
    return;
  }
  for (int i = 0; i < kBackgroundSprites; ++i) {
    if (Sprite* sprite = game->sprites[i]) {
      Sprite_RunScript(*sprite, *game->backSurface, 0, 0, ANIM_UNLIT);
    }
  }
}

void TitleScreen_DrawBackdrop(Game* game) {
  if (game->backSurface == nullptr) {
    return;
  }
  TitleScreen_DrawSprites(game);
  for (int i = 0; i < kBackdropLabels; ++i) {
    if (TextLabel* label = game->labels[i]) {
      TextLabel_Draw(*label, *game->backSurface, game->mouseX, game->mouseY);
    }
  }
}

void TitleScreen_DrawCursorAndPresent(Game* game) {
  if (game->cursorSprite != nullptr && game->backSurface != nullptr) {
    Sprite_DrawAnimated(*game->cursorSprite, *game->backSurface, -game->mouseX, -game->mouseY);
  }
  if (game->display != nullptr) {
    Display_Present(*game->display);
  }
}
