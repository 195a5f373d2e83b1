#include "engine/random.h"

#include <gtest/gtest.h>

namespace {
namespace QUORVEL_UNITY_FILE {

class RandomTest : public testing::Test {
 protected:
  void SetUp() override { ResetGameRand(); }
  void TearDown() override { ResetGameRand(); }
};

TEST_F(RandomTest, SequenceFromStateOne) {
  EXPECT_EQ(GameRand(), 41);
  EXPECT_EQ(GameRand(), 18467);
  EXPECT_EQ(GameRand(), 6334);
  EXPECT_EQ(GameRand(), 26500);
}

// The warm-up draws clock mod 1000 numbers. 2003 and 1000 agree with mod
// 100 (and mod 10) too; 1250 tells 1000 from 100 (50) and 10 (0).
TEST_F(RandomTest, WarmUpDrawsClockModThousand) {
  const struct {
    std::uint32_t clock;
    int draws;
  } cases[] = {{2003, 3}, {1000, 0}, {1250, 250}, {999, 999}, {4294967295u, 295}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock);
    ResetGameRand();
    for (int i = 0; i < c.draws; ++i) {
      GameRand();
    }
    const std::int32_t expected = GameRand();
    ResetGameRand();
    WarmUpRandom(c.clock);
    EXPECT_EQ(GameRand(), expected);
  }
  ResetGameRand();
  WarmUpRandom(2003);
  EXPECT_EQ(GameRand(), 26500);  // the fourth number of the sequence
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
