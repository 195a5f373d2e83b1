// Money changes stay within 0 and 9,999,999.
#include "game/party/money.h"

#include <limits>

#include "game_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// These are the extremes of int32: sums such as 9,999,999 + kMax or 0 + kMin lie outside what an
// int32 can hold.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct MoneyCase {
  std::int32_t money;
  std::int32_t delta;
  std::int32_t expected;
};

class MoneyTest : public GameTest, public testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyTest, AddsThenHoldsToTheRange) {
  const MoneyCase& c = GetParam();
  game_->money = c.money;
  ChangeMoney(game_, c.delta);
  EXPECT_EQ(game_->money, c.expected);
}

// 200 - 500 ends at 0, and 9,999,950 + 100 = 10,000,050 ends at 9,999,999. -50 + 60 gives 10, so a
// balance that starts out of range is added to first, and only the result is held in range.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyTest,
                         testing::Values(MoneyCase{200, -500, 0}, MoneyCase{9999950, 100, 9999999},
                                         MoneyCase{200, -200, 0}, MoneyCase{100, 250, 350},
                                         MoneyCase{9999999, 0, 9999999},
                                         MoneyCase{9999999, kMax, 9999999}, MoneyCase{0, kMin, 0},
                                         // a damaged save's money comes back into range
                                         MoneyCase{kMax, 1, 9999999}, MoneyCase{kMin, -1, 0},
                                         MoneyCase{-50, 60, 10}));

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
