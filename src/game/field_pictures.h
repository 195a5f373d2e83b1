#pragma once
// The field's picture-show pictures and its faded-frame flag.
#include <cstdint>

struct PicFrame;

// The two one-frame pictures of a picture show: the first fades in, the
// second follows and stays until a click. Null when none is loaded.
extern PicFrame* g_ShownPictureA;
extern PicFrame* g_ShownPictureB;

// 1: an operation has already faded and shown the screen in this field frame,
// so the field does not present its own frame. Cleared at each field frame's
// start.
extern std::uint8_t g_ScreenFaded;

void FieldPictures_Reset();
