/*
 * Checks that a screen's script made the button used to leave it, and logs the screen's name and
 * the button number when it did not.
 */
#include "menus/screen_exit.h"

#include "engine/log.h"
#include "game/spine/game.h"

bool ScreenExitMissing(const Game* game, std::int32_t button, const char* screen) {
  if (game->buttons[button] != nullptr) {
    return false;
  }
  Log_Printf(&g_Log, "The %s's script made no button %d to leave by: the %s closes\n", screen,
             button, screen);
  return true;
}
