#pragma once
// Reading captured battle frames of the demo world: its sky and its slimes.
#include <cstdint>

inline bool IsBattleSky(const std::uint8_t* p) {
  return p[2] > 200 && p[2] > p[1] + 50;
}

// The slime's sky-blue jelly: greener than the sky, bluer than the grass.
inline bool IsSlime(const std::uint8_t* p) {
  return p[1] > p[0] + 60 && p[2] > p[1];
}
