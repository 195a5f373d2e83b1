#pragma once
// The field's picture-show pictures and its faded-frame flag.
#include <cstdint>

class Game;
struct PicFrame;

// The two one-frame pictures of a picture show: the first fades in, the
// second follows and stays until a click. Null when none is loaded.
extern PicFrame* g_ShownPictureA;
extern PicFrame* g_ShownPictureB;

// 1: an operation has already faded and shown the screen in this field frame,
// so the field does not present its own frame. Cleared at each field frame's
// start.
extern std::uint8_t g_ScreenFaded;

// Replaces both pictures with new ones on the game's display, loaded from the
// files named by texts 5 and 6. A file that does not load leaves its picture
// without pixels.
void LoadShownPictures(Game* game);
// Deletes both pictures; the pointers become null.
void DeleteShownPictures();

// Both pictures deleted and the flag cleared.
void FieldPictures_Reset();
