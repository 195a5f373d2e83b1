#pragma once
// The small fixed scene the game's targets run on: a started game on the
// headless backend (window, display, surfaces, sound channels, its texts), the
// game's engine hooks, fonts, a draw list and a picture cache over a few
// pictures. Every input gets a fresh one, so what a script changed in the game
// is gone before the next input.
#include <cstdint>

class Game;

// Text numbers of the fixture's pictures ("pic\box.pic" with four frames of
// alpha, "pic\face.pic" with one) and of a short text.
inline constexpr std::int32_t FUZZ_BOX_PICTURE = 10;
inline constexpr std::int32_t FUZZ_FACE_PICTURE = 11;
inline constexpr std::int32_t FUZZ_TEXT = 12;

// Writes the fixture's files into the working folder and starts the session.
void FuzzGame_Initialize();
// A fresh game for one input, in g_Game.
Game* FuzzGame_Begin();
// Frees what the input made and resets the globals it touched.
void FuzzGame_End(Game* game);
// Runs every sprite of the draw list one frame onto the back surface.
void FuzzGame_DrawFrame(Game* game);
