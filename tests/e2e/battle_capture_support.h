#pragma once
// Reading captured battle frames of the demo world: its sky and its slimes.
#include <cstdint>

inline bool IsBattleSky(const std::uint8_t* p) {
  return p[2] > 200 && p[2] > p[1] + 50;
}

inline bool IsSlime(const std::uint8_t* p) {
  return p[0] > p[1] + 30 && p[2] > p[1] + 30;
}
