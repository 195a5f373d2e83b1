#pragma once
// Flags of a game in progress that the save files keep.
#include <cstdint>

// 1 while the forge's one-time bonus for an item named after the game's title
// can still be won; a new game sets it.
extern std::int32_t g_TitleNameBonusAvailable;

void SaveFlags_Reset();
