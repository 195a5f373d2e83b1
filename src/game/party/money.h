#pragma once
// The party's money, kept between 0 and MAX_MONEY.
#include <cstdint>

class Game;

inline constexpr std::int32_t MAX_MONEY = 9999999;

// Game.money += delta, then held to 0..MAX_MONEY; worked out beyond int32, so
// no delta overflows.
void ChangeMoney(Game* game, std::int32_t delta);
