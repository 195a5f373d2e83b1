#pragma once
// The fixed scene the scene-loading targets enter: scene row 0 naming the
// fixture's map and bank, the leader's animation set over the box picture, a
// chest that shows frame 0 and an object without a frame. The map and save
// targets load it, the save target as the scene of a saved game.
#include <cstdint>

#include "datakit/map_writer.h"

class Game;

inline constexpr std::int32_t FUZZ_CHEST_OBJECT = 0;
inline constexpr std::int32_t FUZZ_HIDDEN_OBJECT = 1;

// Writes the scene's bank, whose script 0 takes the chest as a scene's
// opening script may, as "script\scene.scr".
void FuzzScene_WriteBank();
// A 10 x 8 map naming "back.pic": the chest on layer A, the hidden object on
// layer B, a trigger and an exit cell, and two decorations.
datakit::MapFile FuzzScene_Map(std::int32_t objectFormat);
// Scene row 0 and the tables it names, and a leader in party slot 0.
void FuzzScene_SetRow(Game* game);
// One field frame of the entered scene: the camera moved, the map drawn
// tinted, the game's field update with a click, every sprite drawn and the
// objects' states collected.
void FuzzScene_PlayFrame(Game* game, std::int32_t lightRow);
