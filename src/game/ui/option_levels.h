#pragma once
// The options' levels: gamma, music and sound run 0-20 on their sliders. The
// configuration file may hold any number, so every place that turns a level
// into what the player sees or hears holds it to that range first.
#include <algorithm>

inline constexpr int OPTION_LEVEL_RANGE = 20;

inline int HeldOptionLevel(int level) {
  return std::clamp(level, 0, OPTION_LEVEL_RANGE);
}

// The display's ramp percent for a gamma level, 60-100.
inline int GammaPercentOf(int level) {
  return HeldOptionLevel(level) * 2 + 60;
}

// The master volume percent for a music level, 0-100.
inline int MasterVolumeOf(int level) {
  return HeldOptionLevel(level) * 5;
}
