#pragma once
// Game-wide state that animation scripts write and the game reads: the screen
// shake (offsets of the map and battle background), the global light of the
// battle screen, and the count of battle actors whose entry animation still
// runs (the battle sets it up; the intro-done event lowers it).
#include <cstdint>

extern std::int32_t g_ScreenShakeX;
extern std::int32_t g_ScreenShakeY;
extern std::int32_t g_GlobalLightR;
extern std::int32_t g_GlobalLightG;
extern std::int32_t g_GlobalLightB;
extern std::int32_t g_GlobalLightOn;  // 0 when all three are 128
extern std::int32_t g_AniEventCounter;

// Every one back to 0.
void AnimScriptGlobals_Reset();
