#pragma once
// The input-method messages of the game window. The game draws composition
// and candidates itself, so most of them are answered 0 without the default
// handling. The input-method module adds its operations here.
#include <cstdint>

#include "platform/window.h"

class Game;

// True when `message` is one of the input-method messages, with the result in
// `result` and `useDefault` telling whether the default handling follows.
bool Game_HandleImeMessage(Game* game, std::uint32_t message, plat::WParam wParam,
                           plat::LParam lParam, plat::LResult& result, bool& useDefault);
