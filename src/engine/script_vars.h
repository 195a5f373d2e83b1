#pragma once
// The 10,000 script variables shared by the event scripts, the animation
// scripts and the engine, and saved with the game. Some have fixed meanings
// (0 cutscene mode, 1 outcome of the last battle, 3 screen-shake frames, 1000
// plus an event-object number marks a used one-shot object).
#include <cstdint>

inline constexpr int SCRIPT_VAR_COUNT = 10000;

// Variables with fixed meanings the game's own code reads or writes.
inline constexpr int SCRIPT_VAR_CUTSCENE = 0;  // non-zero: the player does not steer the leader
inline constexpr int SCRIPT_VAR_CAMERA_TARGET = 2;   // 0 the leader, 1 the focus actor
inline constexpr int SCRIPT_VAR_SCREEN_SHAKE = 3;    // frames of screen shake left
inline constexpr int SCRIPT_VAR_MERCHANT_TRADE = 7;  // a trade is being arranged: no walking
inline constexpr int SCRIPT_VAR_TRADE_READY = 8;     // with 7: the shop may open
inline constexpr int SCRIPT_VAR_COUNTDOWN = 13;      // lowered once a field frame while above 0
// Variable SCRIPT_VAR_OBJECT_USED + n of one-shot event object n: 0 not yet
// used, -1 used.
inline constexpr int SCRIPT_VAR_OBJECT_USED = 1000;

extern std::int32_t g_ScriptVars[SCRIPT_VAR_COUNT];

// Every variable back to 0.
void ScriptVars_Reset();
