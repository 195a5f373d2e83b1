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

TEST_F(RandomTest, WarmUpDrawsClockModThousand) {
  WarmUpRandom(2003);  // three draws
  EXPECT_EQ(GameRand(), 26500);
  ResetGameRand();
  WarmUpRandom(1000);  // none
  EXPECT_EQ(GameRand(), 41);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
