#include "game/world/loading_picture.h"

#include "engine/display.h"
#include "engine/picture.h"
#include "engine/text_res.h"
#include "game/spine/game.h"

namespace {

// Held from ShowLoadingPicture until HideLoadingPicture.
Picture* g_LoadingPicture = nullptr;

}  // namespace

void ShowLoadingPicture(Game* game) {
  HideLoadingPicture();
  plat::DisplayDevice* directDraw =
      game->display != nullptr ? Display_GetDirectDraw(*game->display) : nullptr;
  g_LoadingPicture = new Picture;
  Picture_Construct(*g_LoadingPicture, directDraw);
  if (!Picture_Load(
          *g_LoadingPicture,
          TextRes_GetString(&game->textRes, game->loadingPictureBase + LOADING_PICTURE_TEXT))) {
    HideLoadingPicture();
    return;
  }
  if (game->backSurface != nullptr && game->display != nullptr) {
    Picture_BltFrame(*g_LoadingPicture, 0, *game->backSurface, 0, 0, 0);
    Display_Present(*game->display);
  }
}

void HideLoadingPicture() {
  if (g_LoadingPicture != nullptr) {
    Picture_Destruct(*g_LoadingPicture);
    delete g_LoadingPicture;
    g_LoadingPicture = nullptr;
  }
}
