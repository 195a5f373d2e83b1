/*
 * Works money changes out in int64: 9,999,990 plus 100 stops at 9,999,999, and 50 minus 80 stops
 * at 0.
 */
#include "game/party/money.h"

#include <algorithm>

#include "game/spine/game.h"

void ChangeMoney(Game* game, std::int32_t delta) {
  const std::int64_t money = std::int64_t{game->money} + delta;
  game->money = static_cast<std::int32_t>(std::clamp<std::int64_t>(money, 0, MAX_MONEY));
}
