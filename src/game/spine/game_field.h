#pragma once
// The game object's field-play flags.
#include <cstdint>

struct GameFieldFields {
  std::uint8_t timeTintOn = 0;    // day tint switched by the day clock
  std::int32_t clockRunning = 0;  // the day clock runs
  std::int32_t sceneLit = 0;      // the scene is drawn with the day light
  std::uint8_t itemHeld = 0;      // an item is held by the mouse in a menu
  std::int32_t leaderGait = 0;    // the leader walks (1) or runs (2)
  std::uint8_t encounterPending = 0;
};
