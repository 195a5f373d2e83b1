#pragma once
// Battle settings that event scripts change outside the battle. The game owns
// them because the battle library sits above it.
#include <cstdint>

// 1: the party may escape from the coming battles (the battle sets it again
// at its start); 0: every escape fails.
extern std::uint8_t g_EscapeAllowed;

void BattleFlags_Reset();
