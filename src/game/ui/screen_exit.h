#pragma once
// The way out of a screen whose widgets its script made: a script that made
// no exit button would hold the player on a screen only closing the window
// could end, so each screen asks here once its widgets are there and, when
// the button is missing, leaves at once to where the button would have led.
#include <cstdint>
#include <initializer_list>

class Game;

// True, with a line in the log naming the screen, when the pools hold none of
// `buttons` (a screen with two ways out is held only when both are missing).
bool ScreenExitMissing(const Game* game, std::initializer_list<std::int32_t> buttons,
                       const char* screen);
inline bool ScreenExitMissing(const Game* game, std::int32_t button, const char* screen) {
  return ScreenExitMissing(game, {button}, screen);
}
