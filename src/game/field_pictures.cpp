/*
 * Holds the picture-show globals; FieldPictures_Reset clears only the faded flag, leaving both
 * picture pointers as they are.
 */
#include "game/field_pictures.h"

PicFrame* g_ShownPictureA = nullptr;
PicFrame* g_ShownPictureB = nullptr;
std::uint8_t g_ScreenFaded = 0;

void FieldPictures_Reset() {
  g_ScreenFaded = 0;
}
