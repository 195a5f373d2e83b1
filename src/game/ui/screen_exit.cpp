/*
 * Checks whether a screen's script made any of its exit buttons. The first loop returns false as
 * soon as one button slot is filled. Only when none is filled does it log the button numbers and
 * return true.
 */
#include "game/ui/screen_exit.h"

#include <cstdio>

#include "engine/log.h"
#include "game/spine/game.h"

bool ScreenExitMissing(const Game* game, std::initializer_list<std::int32_t> buttons,
                       const char* screen) {
  for (const std::int32_t button : buttons) {
    if (game->buttons[button] != nullptr) {
      return false;
    }
  }
  // "button 3", "button 25 or 26".
  char names[64] = "";
  // `used` counts the bytes written so far; each number after the first is preceded by " or ", so
  // {25, 26} gives "25 or 26".
  std::size_t used = 0;
  for (const std::int32_t button : buttons) {
    const int n =
        std::snprintf(names + used, sizeof names - used, used == 0 ? "%d" : " or %d", button);
    // A failed or cut-short write ends the list, so `used` never passes the buffer's size.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof names - used) {
      break;
    }
    used += static_cast<std::size_t>(n);
  }
  Log_Printf(&g_Log, "The %s's script made no button %s to leave by: the %s closes\n", screen,
             names, screen);
  return true;
}
