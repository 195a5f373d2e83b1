#pragma once
// The text popup of EV_SHOW_TEXT_POPUP belongs to the battle library, which
// the game cannot call: the program registers it here at start-up. Without
// one the operation has no effect.
#include <cstdint>

class Game;

using EventTextPopup = void (*)(Game* game, std::int32_t textId, std::int32_t x, std::int32_t y);

// The popup function (null: none).
void RegisterEventTextPopup(EventTextPopup popup);
