#pragma once
// spine/: the game object and what every state shares. Game (game.h) with its
// field groups (game_*.h, each filled by the module that owns it), program entry
// and shutdown (game_winmain), Game_Init and its start-up steps (game_*_steps),
// the state table and frame pacing (game_state_table, game_frame), the window's
// messages (game_messages, game_ime_messages), the engine and movie hooks the
// game fills, and the battle flags that outlive a battle.
//
// Battle settings that event scripts change outside the battle. The game owns
// them because the battle library sits above it.
#include <cstdint>

// 1: the party may escape from the coming battles (the battle sets it again
// at its start); 0: every escape fails.
extern std::uint8_t g_EscapeAllowed;

void BattleFlags_Reset();
