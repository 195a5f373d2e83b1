/*
 * Defines the globals that scripts write, each starting at 0, and AnimScriptGlobals_Reset, which
 * sets every one back to 0.
 */
#include "engine/anim_script_globals.h"

std::int32_t g_ScreenShakeX = 0;
std::int32_t g_ScreenShakeY = 0;
std::int32_t g_GlobalLightR = 0;
std::int32_t g_GlobalLightG = 0;
std::int32_t g_GlobalLightB = 0;
std::int32_t g_GlobalLightOn = 0;
std::int32_t g_AniEventCounter = 0;

void AnimScriptGlobals_Reset() {
  g_ScreenShakeX = 0;
  g_ScreenShakeY = 0;
  g_GlobalLightR = 0;
  g_GlobalLightG = 0;
  g_GlobalLightB = 0;
  g_GlobalLightOn = 0;
  g_AniEventCounter = 0;
}
