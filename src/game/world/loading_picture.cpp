#include "game/world/loading_picture.h"

#include <cstdint>
#include <limits>

#include "engine/display.h"
#include "engine/picture.h"
#include "engine/text_res.h"
#include "game/spine/game.h"

namespace {

// Held from ShowLoadingPicture until HideLoadingPicture.
Picture* g_LoadingPicture = nullptr;

// The base comes from scripts and save files: the sum is taken wide, and an
// id no text can have names no file.
const char* LoadingPictureName(Game* game) {
  const std::int64_t id = std::int64_t{game->loadingPictureBase} + LOADING_PICTURE_TEXT;
  if (id < 0 || id > std::numeric_limits<int>::max()) {
    return nullptr;
  }
  return TextRes_GetString(&game->textRes, static_cast<int>(id));
}

}  // namespace

void ShowLoadingPicture(Game* game) {
  HideLoadingPicture();
  plat::DisplayDevice* directDraw =
      game->display != nullptr ? Display_GetDirectDraw(*game->display) : nullptr;
  g_LoadingPicture = new Picture;
  Picture_Construct(*g_LoadingPicture, directDraw);
  if (!Picture_Load(*g_LoadingPicture, LoadingPictureName(game))) {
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
