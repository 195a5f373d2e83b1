#pragma once
// The game object's input-method group: what the input method is composing,
// its result and candidate line, and whether it is on (Game.ime).
#include "engine/ime_input.h"

struct GameImeFields {
  GameImeFields() { ImeInput_Construct(ime); }

  ImeInput ime;
};
