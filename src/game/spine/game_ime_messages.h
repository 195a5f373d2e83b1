#pragma once
// The input-method messages of the game window. The game draws composition
// and candidates itself, so most of them are answered 0 without the default
// handling.
#include <cstdint>

#include "platform/window.h"

class Game;

// True when `message` is one of the input-method messages, with the result in
// `result` and `useDefault` telling whether the default handling follows.
//
// The input method's on flag is read again whenever a composition starts or
// ends, besides at a change of input language: a platform whose input method
// is on only while it composes (SDL) sends no language change, and where the
// input method stays selected the answer is the same as at the last change.
bool Game_HandleImeMessage(Game* game, std::uint32_t message, plat::WParam wParam,
                           plat::LParam lParam, plat::LResult& result, bool& useDefault);
