/*
 * Runs the two states of a picture show. StartPictureShow copies both shown pictures onto
 * screen-sized surfaces, plays the cross-fade between them, frees the copies and moves to
 * GS_PICTURE_SHOW. UpdatePictureShow then repaints the second picture each frame until a left
 * click tears the show down and returns to the title.
 */
#include "game/world/field_picture_show.h"

#include "engine/display.h"
#include "engine/input.h"
#include "engine/pic_frame.h"
#include "engine/surface.h"
#include "game/spine/game.h"
#include "game/title/title_menu.h"
#include "game/world/field_pictures.h"
#include "game/world/field_transitions.h"
#include "game/world/scene.h"

namespace {

// Black, with the picture's pixels (if any) at the top-left.
void ShowPictureOn(const PicFrame* picture, Surface& target) {
  Surface_Fill(target, 0);
  if (picture != nullptr && picture->surface != nullptr) {
    Surface_BltTo(*picture->surface, target, 0, 0, 0);
  }
}

// A screen-sized copy of a picture for the cross-fade's kernels, which read
// whole screens.
bool MakeScreenCopy(Game* game, PicFrame* picture, Surface& copy) {
  Surface_Construct(copy, Display_GetDirectDraw(*game->display));
  // The copy is full screen size even for a smaller picture, so the fade kernels read black beyond
  // the picture's edge.
  if (!Surface_Create(copy, GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT, SURFACE_CAPS_ANY)) {
    return false;
  }
  if (picture != nullptr) {
    PicFrame_Realize(*picture);
  }
  ShowPictureOn(picture, copy);
  return true;
}

}  // namespace

bool StartPictureShow(Game* game) {
  if (game->display != nullptr) {
    Surface first;
    Surface second;
    if (MakeScreenCopy(game, g_ShownPictureA, first) &&
        MakeScreenCopy(game, g_ShownPictureB, second)) {
      PlayCrossFade(game, first, second);
    }
    Surface_Destruct(first);
    Surface_Destruct(second);
  }
  game->state = GS_PICTURE_SHOW;
  return true;
}

bool UpdatePictureShow(Game* game) {
  if (game->backSurface != nullptr) {
    ShowPictureOn(g_ShownPictureB, *game->backSurface);
  }
  if ((game->inputBits & MB_LEFT_CLICK) != 0) {
    DeleteShownPictures();
    UnloadScene(game);
    EnterTitleMenu(game);
    game->state = GS_TITLE;
  }
  if (game->display != nullptr) {
    Display_Present(*game->display);
  }
  return true;
}
