/*
 * Owns the two heap-allocated picture-show frames and the faded-screen flag. LoadShownPictures
 * deletes any previous pair first, so repeated loads do not leak. It then builds each picture from
 * a file name held in the text resource.
 */
#include "game/world/field_pictures.h"

#include "engine/display.h"
#include "engine/pic_frame.h"
#include "engine/text_res.h"
#include "game/spine/game.h"

PicFrame* g_ShownPictureA = nullptr;
PicFrame* g_ShownPictureB = nullptr;
std::uint8_t g_ScreenFaded = 0;

namespace {

constexpr int kFirstPictureText = 5;
constexpr int kSecondPictureText = 6;

PicFrame* NewShownPicture(Game* game, int textId) {
  auto* picture = new PicFrame;
  PicFrame_Construct(*picture,
                     game->display != nullptr ? Display_GetDirectDraw(*game->display) : nullptr);
  // A missing text leaves the picture constructed but unloaded, which the show draws as black.
  if (const char* fileName = TextRes_GetString(&game->textRes, textId)) {
    PicFrame_LoadFile(*picture, fileName);
  }
  return picture;
}

// Takes the pointer by reference so the global becomes null, and a second delete does nothing.
void DeletePicture(PicFrame*& picture) {
  if (picture != nullptr) {
    PicFrame_Destruct(*picture);
    delete picture;
    picture = nullptr;
  }
}

}  // namespace

void LoadShownPictures(Game* game) {
  DeleteShownPictures();
  g_ShownPictureA = NewShownPicture(game, kFirstPictureText);
  g_ShownPictureB = NewShownPicture(game, kSecondPictureText);
}

void DeleteShownPictures() {
  DeletePicture(g_ShownPictureA);
  DeletePicture(g_ShownPictureB);
}

void FieldPictures_Reset() {
  DeleteShownPictures();
  g_ScreenFaded = 0;
}
