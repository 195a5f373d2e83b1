#pragma once
// The game object's menu, money and day-clock fields, each owned by the screen
// that uses it (the day clock by field play).
#include <cstdint>

inline constexpr int FORMATION_SWAP_SIZE = 5;
inline constexpr int SHOP_CATEGORY_COUNT = 6;

struct GameScreenFields {
  std::int32_t infoItem = 0;
  std::int32_t formationSwap[FORMATION_SWAP_SIZE] = {};
  std::int32_t money = 0;
  std::int32_t shopCategoryCounts[SHOP_CATEGORY_COUNT] = {};
  std::int32_t lastClickTime = 0;
  std::int32_t dayPeriod = 0;
  std::int32_t eventSerial = 0;
  std::int32_t periodTicks = 0;
  std::int32_t dayTicks = 0;
  std::int32_t hour = 0;
  std::int32_t menuMember = 0;
  std::int32_t menuTab = 0;
  std::int32_t listRow = 0;
  std::int32_t equipRow = 0;
  std::int32_t pickCounter = 0;
};
