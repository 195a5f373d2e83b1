// The time gauge in single precision: the entry gauge from state 1's draws,
// and how many frames a gauge takes to fill for a few speed sums, with the
// exact bits it ends on.
#include "battle/battle_gauge.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/random.h"

namespace {
namespace QUORVEL_UNITY_FILE {

std::uint32_t Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TEST(BattleGauge, EntryGaugesFromTheFirstDrawsRoundEachStep) {
  ResetGameRand();
  // Draws 41, 18467, 6334: r = 1, 7, 14; (r x step) / 50, not r x (step / 50).
  EXPECT_EQ(Bits(DrawEntryGauge()), 0x4036C8B4U);
  EXPECT_EQ(Bits(DrawEntryGauge()), 0x404C49BAU);
  EXPECT_EQ(Bits(DrawEntryGauge()), 0x40656042U);
}

TEST(BattleGauge, AGaugeFromZeroFillsInFramesSetByTheSpeedSum) {
  struct Case {
    std::int32_t speed, speedMod, additions;
    std::uint32_t bits;
  };
  for (const Case& c :
       {Case{0, 0, 60, 0x43280006U}, Case{3, 4, 57, 0x4328395CU}, Case{-4, -6, 65, 0x43280009U}}) {
    ResetGameRand();
    float gauge = 0.0F;
    std::int32_t additions = 0;
    while (gauge < BATTLE_GAUGE_FULL) {
      gauge = GrowGauge(gauge, c.speed, c.speedMod);
      ++additions;
    }
    EXPECT_EQ(additions, c.additions) << c.speed + c.speedMod;
    EXPECT_EQ(Bits(gauge), c.bits) << c.speed + c.speedMod;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
