#include "game/title/title_menu.h"

#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/sprite.h"
#include "game/sound/game_music.h"
#include "game/spine/game.h"
#include "game/spine/game_movie.h"
#include "game/spine/game_scene_steps.h"
#include "game/title/new_game.h"
#include "game/title/title_screen.h"
#include "game/ui/screen_exit.h"
#include "game/ui/screen_fade.h"
#include "game/world/field_pictures.h"

namespace {

constexpr int kClearedSlots = 10;
constexpr int kBackdropAnim = 0;
constexpr int kFirstHoverAnim = 1;
constexpr int kFirstHeldAnim = 6;

AnimWidget* HoverAnimOf(Game* game, int button) {
  return game->anims[kFirstHoverAnim + button];
}

void UpdateAnim(Game* game, AnimWidget* anim) {
  if (anim != nullptr) {
    AnimWidget_Update(*anim, *game->backSurface, nullptr);
  }
}

// Runs a hover animation back toward frame 0 and draws it.
void RunBack(Game* game, AnimWidget* anim) {
  if (anim != nullptr) {
    anim->mode = AWM_BACKWARD;
  }
  UpdateAnim(game, anim);
}

// Whether updates bring the widget to AWM_DONE: a once-animation that draws
// and steps (a scripted sprite, draw flag 0 or an empty period never steps).
bool PlaysToItsEnd(const AnimWidget* anim) {
  return anim != nullptr && anim->sprite != nullptr && anim->sprite->script == nullptr &&
         anim->drawFlag != 0 && (anim->mode == AWM_ONCE || anim->mode == AWM_ONCE2) &&
         anim->frameCount > 0 && anim->ticksPerFrame > 0;
}

void DrawButton(Game* game, int i) {
  Button* button = game->buttons[i];
  if (button == nullptr) {
    return;
  }
  Surface& back = *game->backSurface;
  Button_HitTest(*button, back, game->mouseX, game->mouseY, 0, 0, game->inputBits);
  AnimWidget* anim = HoverAnimOf(game, i);
  switch (button->state) {
    case BTN_HOVER:
      if (anim != nullptr && anim->mode == AWM_BACKWARD) {
        anim->mode = AWM_ONCE;
      }
      UpdateAnim(game, anim);
      break;
    case BTN_CLICKED:
    case BTN_PRESSED: {
      const bool clickFrame = button->state == BTN_CLICKED;
      Button_UpdateRepeat(*button, back, game->mouseX, game->mouseY, 0, 0, game->inputBits);
      // The hover animation shows its last frame at once when the press ends.
      if (clickFrame && anim != nullptr) {
        anim->tick = AnimWidget_LastTick(*anim);
      }
      break;
    }
    default:
      RunBack(game, anim);
      break;
  }
}

int FirstReleasedButton(const Game* game) {
  for (int i = 0; i < TITLE_BUTTON_COUNT; ++i) {
    if (game->buttons[i] != nullptr && game->buttons[i]->state == BTN_RELEASED) {
      return i;
    }
  }
  return -1;
}

void Quit(Game* game) {
  Game_PauseMusic(game);
  LeaveTitleMenu(game);
  game->state = GS_QUIT;
}

void PlayOpeningMovie(Game* game) {
  // A movie that does not open leaves the menu as it is.
  if (!Game_OpenOpeningMovie(game)) {
    return;
  }
  Game_PauseMusic(game);
  LeaveTitleMenu(game);
  Game_StartOpenedMovie(game);
}

}  // namespace

void EnterTitleMenu(Game* game) {
  for (int i = 0; i < kClearedSlots; ++i) {
    game->sprites[i] = nullptr;
    game->buttons[i] = nullptr;
  }
  TitleScreen_Enter(game, TITLE_MENU_BANK_TEXT);
}

void DrawTitleMenu(Game* game) {
  if (game->backSurface == nullptr) {
    return;
  }
  TitleScreen_DrawSprites(game);
  UpdateAnim(game, game->anims[kBackdropAnim]);
  for (int i = 0; i < TITLE_BUTTON_COUNT; ++i) {
    DrawButton(game, i);
  }
  TitleScreen_DrawCursorAndPresent(game);
}

bool UpdateTitleMenu(Game* game) {
  // Without any of its buttons the menu offers nothing and only closing the
  // window would end it; quitting is that same end, with the reason logged.
  if (ScreenExitMissing(game, {TITLE_NEW_GAME, TITLE_LOAD, TITLE_OPTIONS, TITLE_QUIT, TITLE_MOVIE},
                        "title menu")) {
    Quit(game);
    return true;
  }
  DrawTitleMenu(game);
  switch (FirstReleasedButton(game)) {
    case TITLE_NEW_GAME:
      Game_PauseMusic(game);
      LeaveTitleMenu(game);
      StartNewGame(game);
      break;
    case TITLE_LOAD:
      LeaveTitleMenu(game);
      game->state = GS_ENTER_TITLE_LOAD;
      break;
    case TITLE_OPTIONS:
      LeaveTitleMenu(game);
      game->state = GS_ENTER_TITLE_OPTIONS;
      break;
    case TITLE_QUIT:
      Quit(game);
      break;
    case TITLE_MOVIE:
      PlayOpeningMovie(game);
      break;
    default:
      break;
  }
  return true;
}

void WaitTitleButtonAnim(Game* game, int button) {
  if (game->backSurface == nullptr || button < 0 || button >= TITLE_BUTTON_COUNT) {
    return;
  }
  AnimWidget* held = game->anims[kFirstHeldAnim + button];
  // A widget that is missing or would never finish would hold the game for
  // good; such a wait ends at once.
  if (!PlaysToItsEnd(held)) {
    return;
  }
  while (held->mode != AWM_DONE) {
    TitleScreen_DrawSprites(game);
    UpdateAnim(game, game->anims[kBackdropAnim]);
    for (int i = 0; i < TITLE_BUTTON_COUNT; ++i) {
      if (i != button) {
        RunBack(game, HoverAnimOf(game, i));
      }
    }
    UpdateAnim(game, held);
    TitleScreen_DrawCursorAndPresent(game);
  }
}

void LeaveTitleMenu(Game* game) {
  TitleScreen_Leave(game);
}

void BackToTitleMenu(Game* game, void (*leave)(Game*)) {
  leave(game);
  EnterTitleMenu(game);
  game->state = GS_TITLE;
}

bool ReturnToTitle(Game* game) {
  FadeToBlack(game);
  g_ScreenFaded = 1;
  Game_UnloadScene(game);
  EnterTitleMenu(game);
  game->state = GS_TITLE;
  return true;
}
