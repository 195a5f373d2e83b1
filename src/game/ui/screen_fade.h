#pragma once
// The blocking fade of the whole screen to black that screens play before they
// change: it presents its own frames and returns when the screen is black.
class Game;

// Four steps of darkening the back surface in place to 96/128 and presenting
// it, each lasting at least 21 ms, then black presented once. Nothing without
// a display or back surface.
void FadeToBlack(Game* game);
