#pragma once
// The pointer position of the last WM_MOUSEMOVE, in frame pixels, for readers
// that have no game object (text hit tests). The game's message handler
// writes it.
#include <cstdint>

extern std::int32_t g_MouseXCopy;
extern std::int32_t g_MouseYCopy;
