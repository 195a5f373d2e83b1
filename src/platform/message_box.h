#pragma once
// A modal message box with one OK button. Text and caption are Big5 bytes. The
// SDL backend shows it in UTF-8 and blocks until it is dismissed (printing it
// to standard error instead when no box can be shown); the headless backend
// records it (see headless_control.h) and returns at once.
#include "platform/window.h"

namespace plat {

inline constexpr int IDOK = 1;

// owner may be null (a box before the window exists). Returns IDOK.
int MessageBox(WindowHandle owner, const char* textBig5, const char* captionBig5);

}  // namespace plat
