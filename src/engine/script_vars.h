#pragma once
// The 10,000 script variables shared by the event scripts, the animation
// scripts and the engine, and saved with the game. Some have fixed meanings
// (0 cutscene mode, 1 outcome of the last battle, 3 screen-shake frames, 1000
// plus an event-object number marks a used one-shot object).
#include <cstdint>

inline constexpr int SCRIPT_VAR_COUNT = 10000;

extern std::int32_t g_ScriptVars[SCRIPT_VAR_COUNT];

// Every variable back to 0.
void ScriptVars_Reset();
