#pragma once
// Steps that the libraries above the game add to Game_Destruct, so a screen
// of theirs that is still open when the window closes is taken down while
// the scene, its draw list and picture cache still exist. They run in
// registration order, before the scene is unloaded.
class Game;

using GameTeardownStep = void (*)(Game* game);

inline constexpr int GAME_TEARDOWN_STEP_CAPACITY = 8;

// False (nothing registered) for a null step, one already registered, or a
// full table.
bool RegisterTeardownStep(GameTeardownStep step);
// Runs every registered step once.
void RunTeardownSteps(Game* game);
// Every step removed (tests).
void ResetTeardownSteps();
