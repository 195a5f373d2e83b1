#include "game/title/title_menu.h"

#include "engine/anim_widget.h"
#include "engine/button.h"
#include "game/sound/game_music.h"
#include "game/spine/game.h"
#include "game/spine/game_movie.h"
#include "game/spine/game_scene_steps.h"
#include "game/title/new_game.h"
#include "game/title/title_screen.h"
#include "game/ui/screen_fade.h"
#include "game/world/field_pictures.h"

namespace {

constexpr int kClearedSlots = 10;
constexpr int kBackdropAnim = 0;
constexpr int kFirstHoverAnim = 1;

AnimWidget* HoverAnimOf(Game* game, int button) {
  return game->anims[kFirstHoverAnim + button];
}

void UpdateAnim(Game* game, AnimWidget* anim) {
  if (anim != nullptr) {
    AnimWidget_Update(*anim, *game->backSurface, nullptr);
  }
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
        anim->tick = anim->frameCount * anim->ticksPerFrame - 1;
      }
      break;
    }
    default:
      if (anim != nullptr) {
        anim->mode = AWM_BACKWARD;
      }
      UpdateAnim(game, anim);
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
      Game_PauseMusic(game);
      LeaveTitleMenu(game);
      game->state = GS_QUIT;
      break;
    case TITLE_MOVIE:
      PlayOpeningMovie(game);
      break;
    default:
      break;
  }
  return true;
}

void LeaveTitleMenu(Game* game) {
  TitleScreen_Leave(game);
}

bool ReturnToTitle(Game* game) {
  FadeToBlack(game);
  g_ScreenFaded = 1;
  Game_UnloadScene(game);
  EnterTitleMenu(game);
  game->state = GS_TITLE;
  return true;
}
