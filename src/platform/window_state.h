#pragma once
// The main window as both backends keep it: what it was created with and
// whether it still lives. The handle given to the game points at this.
#include <string>

#include "platform/window.h"

namespace plat {

struct Window {
  std::string titleBig5;
  int width = 0;
  int height = 0;
  WindowProc procedure = nullptr;
  bool destroyed = false;
  bool cursorVisible = true;
};

// Null until CreateMainWindow succeeds.
Window* MainWindowState();
void ResetWindowState();

}  // namespace plat
