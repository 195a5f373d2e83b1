/*
 * Computes the time gauge's per-frame values in float: the plain step from the fill time and frame
 * rate, a random entry value, and each frame's growth. On some frames the growth adds a bonus that
 * scales with speed.
 */
#include "battle/battle_gauge.h"

#include "battle/single_precision.h"
#include "engine/random.h"

namespace {

constexpr float kFramesPerSecond = 30.0F;
constexpr float kBonusDivisor = 50.0F;
constexpr std::int32_t kEntryRolls = 20;

}  // namespace

float BattleGaugeStep() {
  return BATTLE_GAUGE_FULL / (g_GaugeFillSeconds * kFramesPerSecond);
}

float DrawEntryGauge() {
  const float step = BattleGaugeStep();
  const auto roll = static_cast<float>(GameRand() % kEntryRolls);
  // With a step of 2.8, r = 19 gives 2.8 + 53.2 / 50 = 3.864.
  return step + (roll * step) / kBonusDivisor;
}

float GrowGauge(float gauge, std::int32_t speed, std::int32_t speedMod) {
  const float step = BattleGaugeStep();
  if (GameRand() % 100 < g_GaugePlainStepChance) {
    return gauge + step;
  }
  // Scripts may raise a speed anywhere; the sum is taken without overflow.
  const auto speedSum = static_cast<float>(std::int64_t{speed} + speedMod);
  // With speed 50 and modifier 0, the bonus is 0.056 × 50 = 2.8, so the gauge grows by 5.6 on that
  // frame.
  return (gauge + step) + (step / kBonusDivisor) * speedSum;
}
