#pragma once
// Reading captured battle frames of the demo world: its sky, its slimes and
// its pointer.
#include <cstdint>
#include <utility>

#include "support/capture_png.h"

inline bool IsBattleSky(const std::uint8_t* p) {
  return p[2] > 200 && p[2] > p[1] + 50;
}

// The slime's sky-blue jelly: greener than the sky, bluer than the grass.
inline bool IsSlime(const std::uint8_t* p) {
  return p[1] > p[0] + 60 && p[2] > p[1];
}

// The battle's crosshair around the pointer at (x, y): four light arms from
// 4 to 10 pixels off it (the left and upper ones a pixel nearer).
inline bool ShowsBattleCrosshairAt(const CapturedPicture& shot, int x, int y) {
  int arms = 0;
  for (const auto& [dx, dy] :
       {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
    int lit = 0;
    for (int d = 4; d <= 10; ++d) {
      const int along = dx + dy < 0 ? d - 1 : d;
      const std::uint8_t* p = shot.Pixel(x + dx * along, y + dy * along);
      lit += p[0] >= 190 && p[1] >= 190 && p[2] >= 190 ? 1 : 0;
    }
    arms += lit >= 5 ? 1 : 0;
  }
  return arms == 4;
}
