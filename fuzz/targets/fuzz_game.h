#pragma once
// The small fixed scene the game's targets run on: a started game on the
// headless backend (window, display, surfaces, sound channels, its texts), the
// game's engine hooks, fonts, a draw list and a picture cache over a few
// pictures. Every input gets a fresh one, so what a script changed in the game
// is gone before the next input.
#include <cstdint>

#include "datakit/str_res_writer.h"

class Game;

// Text numbers of the fixture's pictures ("pic\box.pic" with four frames of
// alpha, "pic\face.pic" with one) and of a short text.
inline constexpr std::int32_t FUZZ_BOX_PICTURE = 10;
inline constexpr std::int32_t FUZZ_FACE_PICTURE = 11;
inline constexpr std::int32_t FUZZ_TEXT = 12;
// Text numbers of the names of a scene's map and bank ("map\scene.map",
// "script\scene.scr"); the targets that load scenes write the files.
inline constexpr std::int32_t FUZZ_MAP_TEXT = 30;
inline constexpr std::int32_t FUZZ_BANK_TEXT = 31;

// Writes the fixture's files into the working folder and starts the session.
void FuzzGame_Initialize();
// The same, `writeMore` writing a target's own files and naming them among
// the fixture's texts before those are written.
void FuzzGame_InitializeWith(void (*writeMore)(datakit::StrResFile& texts));
// A fresh game for one input, in g_Game, with a draw list and a picture cache
// of its own: the objects a script in a scene works on.
Game* FuzzGame_Begin();
// A fresh game as a scene load finds it: no draw list, no picture cache.
Game* FuzzGame_BeginBeforeScene();
// Frees what the input made (a scene the input loaded must have been
// unloaded) and resets the globals it touched.
void FuzzGame_End(Game* game);
// Runs every sprite the draw list holds one frame onto the back surface
// (one a sprite spawns in that frame runs from the next).
void FuzzGame_DrawFrame(Game* game);
