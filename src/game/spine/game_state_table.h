#pragma once
// The handlers of the game states. The game library handles the states that
// are its own (battle start and end, quit, idle, the opening movie); the
// program registers the others at start-up, so no library depends on one built
// above it. A state without a handler does nothing in its frame (it only paces).
#include "game/spine/game_states.h"

class Game;

// One frame of a state. Returns false only when the state cannot go on: for
// GS_BATTLE that ends the battle (the state becomes GS_BATTLE_END); every
// other state ignores the result.
using GameStateHandler = bool (*)(Game* game);

// False (and nothing changed) for a state out of range or one the game library
// handles itself.
bool RegisterGameStateHandler(int state, GameStateHandler handler);

// Every registered handler removed (tests).
void ResetGameStateHandlers();

// Runs the current state's handler once. False when the state is GS_QUIT.
bool RunGameState(Game* game);
