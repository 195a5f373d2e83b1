#pragma once
// The blocking fade of the whole screen to black that screens play before they
// change: it presents its own frames and returns when the screen is black.
#include <cstdint>

class Game;

// Holds until `ms` have passed since `start` (both on the millisecond clock),
// sleeping toward the deadline; no window message is handled meanwhile.
void WaitUntilElapsed(std::uint32_t start, std::uint32_t ms);

// Four steps of darkening the back surface in place to 96/128 and presenting
// it, each lasting at least 21 ms, then black presented once. Nothing without
// a display or back surface.
void FadeToBlack(Game* game);
