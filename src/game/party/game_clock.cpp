/*
 * Advances and sets the day clock held on Game. AdvanceDayClock is the single tick step, and
 * SetGameClock replays it from the day's start, so both leave the period, its ticks and the tint
 * in the same state. In this file g_HourChanged is raised only by SetGameClock and cleared by
 * GameClock_Reset.
 */
#include "game/party/game_clock.h"

#include <cstddef>

#include "game/spine/game.h"
#include "game/world/field.h"

std::uint8_t g_HourChanged = 0;

namespace {

constexpr std::int32_t kTintOffPeriod = 10;
constexpr std::int32_t kTintOnPeriod = 13;

bool IsDayPeriod(std::int32_t period) {
  return period >= 0 && period < DAY_PERIOD_COUNT;
}

}  // namespace

void AdvanceDayClock(Game* game) {
  if (!IsDayPeriod(game->dayPeriod)) {
    game->dayPeriod = 0;
  }
  // Worked out beyond int32: the counters may come from a save.
  game->dayTicks = static_cast<std::int32_t>((std::int64_t{game->dayTicks} + 1) % DAY_TICKS);
  const std::int64_t spent = std::int64_t{game->periodTicks} + 1;
  const DayPeriod& period = g_DayPeriodTable[static_cast<std::size_t>(game->dayPeriod)];
  // The tick that reaches the period's length starts the next period, so periodTicks stays in 0 ..
  // length - 1.
  if (spent < DAY_PERIOD_TICK_UNIT * period.duration) {
    game->periodTicks = static_cast<std::int32_t>(spent);
    return;
  }
  game->periodTicks = 0;
  game->dayPeriod += 1;
  // Only the period just entered is checked, so the tint changes once, on the tick the period
  // begins.
  if (game->dayPeriod == kTintOffPeriod) {
    Game_SetTimeTintFlag(game, false);
  } else if (game->dayPeriod == kTintOnPeriod) {
    Game_SetTimeTintFlag(game, true);
  } else if (game->dayPeriod >= DAY_PERIOD_COUNT) {
    game->dayPeriod = 0;
  }
}

void SetGameClock(Game* game, std::int32_t hour) {
  game->periodTicks = 0;
  game->dayTicks = 0;
  game->dayPeriod = 0;
  // Hour 26 becomes 2, and the loop ticks until dayTicks reaches 450. Hour -3 stays -3, so the
  // loop stops after its first tick.
  const std::int32_t h = hour % HOURS_PER_DAY;
  // do-while ticks at least once, which is why hour 0 ends with dayTicks at 1.
  do {
    AdvanceDayClock(game);
  } while (game->dayTicks / TICKS_PER_HOUR < h);
  g_HourChanged = 1;
  // Derived from dayTicks, so hour 0 with dayTicks 1 gives 1 / 225 = 0.
  game->hour = game->dayTicks / TICKS_PER_HOUR;
}

void GameClock_Reset() {
  g_HourChanged = 0;
}
