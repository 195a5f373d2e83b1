// The day-period table, one tick of the day clock, and setting the clock to
// an hour.
#include "game/party/game_clock.h"

#include <numeric>

#include "game/world/field.h"
#include "game_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The day's periods as rules, written apart from the table.
int LightRowOf(int p) {
  // Periods 0 to 9 use light rows 95 to 104, periods 10 to 12 share row 0, and each later period p
  // uses row p − 12, so period 13 is row 1.
  return p <= 9 ? 95 + p : (p <= 12 ? 0 : p - 12);
}
// Durations in period units: ten one-unit periods, then 50, 60 and 35, forty periods of 1,
// twenty-two of 2, twenty-five of 4 and threes after; the 360 checked below is reached only when
// seven threes close the day.
int DurationOf(int p) {
  if (p <= 9) return 1;
  if (p == 10) return 50;
  if (p == 11) return 60;
  if (p == 12) return 35;
  if (p <= 52) return 1;
  if (p <= 74) return 2;
  if (p <= 99) return 4;
  return 3;
}

TEST(DayPeriodTableTest, FollowsTheRulesAndFillsOneDay) {
  int units = 0;
  for (int p = 0; p < DAY_PERIOD_COUNT; ++p) {
    const DayPeriod& period = g_DayPeriodTable[static_cast<std::size_t>(p)];
    EXPECT_EQ(period.lightRow, LightRowOf(p)) << "period " << p;
    EXPECT_EQ(period.duration, DurationOf(p)) << "period " << p;
    EXPECT_LT(period.lightRow, LIGHT_TABLE_ROWS);
    units += period.duration;
  }
  EXPECT_EQ(units, 360);
  // Period 13 starting at 2,325 ticks, 155 units in, makes one unit 15 ticks, so the day is 360 ×
  // 15 = 5,400 ticks.
  EXPECT_EQ(units * DAY_PERIOD_TICK_UNIT, DAY_TICKS);
}

class GameClockTest : public GameTest {
 protected:
  // Resetting both before and after keeps clock state from leaking between tests.
  void SetUp() override {
    GameTest::SetUp();
    GameClock_Reset();
  }
  void TearDown() override {
    GameClock_Reset();
    GameTest::TearDown();
  }
};

// Where the running clock stands after `ticks` ticks from the day's start.
struct ClockAt {
  int period = 0;
  int periodTicks = 0;
};
// Walks the periods from 0, adding each one's length in ticks while its end is still at or before
// `ticks`; for 2,475 it reaches period 22's end exactly and returns period 23 with 0 ticks into
// it, and the modulo wraps past the last period.
ClockAt ExpectedAfter(int ticks) {
  ClockAt at;
  int periodStart = 0;
  while (periodStart + DAY_PERIOD_TICK_UNIT * DurationOf(at.period) <= ticks) {
    periodStart += DAY_PERIOD_TICK_UNIT * DurationOf(at.period);
    at.period = (at.period + 1) % DAY_PERIOD_COUNT;
  }
  at.periodTicks = ticks - periodStart;
  return at;
}

TEST_F(GameClockTest, EachHourIsReachedAsTheRunningClockWouldReachIt) {
  for (int hour = 0; hour < HOURS_PER_DAY; ++hour) {
    // The hour is spoiled and the tint set on so the call must write both, and g_HourChanged is
    // cleared so the 1 checked below comes from this call.
    game_->hour = -1;
    game_->timeTintOn = 1;
    g_HourChanged = 0;
    SetGameClock(game_, hour);
    // Hour 0 lands one tick into the day, not at tick 0, which is still period 0.
    const int ticks = hour == 0 ? 1 : TICKS_PER_HOUR * hour;
    const ClockAt at = ExpectedAfter(ticks);
    EXPECT_EQ(game_->dayTicks, ticks) << "hour " << hour;
    EXPECT_EQ(game_->dayPeriod, at.period) << "hour " << hour;
    EXPECT_EQ(game_->periodTicks, at.periodTicks) << "hour " << hour;
    EXPECT_EQ(game_->hour, hour);
    EXPECT_EQ(g_HourChanged, 1);
    // The tint goes off with period 10 and on with period 13.
    const bool tint = at.period < 10 || at.period >= 13;
    EXPECT_EQ(game_->timeTintOn, tint ? 1 : 0) << "hour " << hour << " period " << at.period;
  }
}

TEST_F(GameClockTest, TheTintComesOnWithPeriodThirteenEvenWhenItWasOff) {
  game_->timeTintOn = 0;
  SetGameClock(game_, 11);  // 2,475 ticks: ten periods past the start of period 13 at 2,325
  EXPECT_EQ(game_->dayPeriod, 23);
  EXPECT_EQ(game_->timeTintOn, 1);
  game_->timeTintOn = 0;
  SetGameClock(game_, 0);  // the dawn periods leave the tint as it was
  EXPECT_EQ(game_->timeTintOn, 0);
}

struct HourCase {
  std::int32_t hour;
  std::int32_t dayTicks;
};

class OutOfDayHourTest : public GameClockTest, public testing::WithParamInterface<HourCase> {};

TEST_P(OutOfDayHourTest, TakesTheHourModulo24KeepingItsSign) {
  // C++'s % keeps the sign, and in these cases a negative remainder lands on tick 1 like hour 0:
  // −5 and INT_MIN (remainder −8) both give 1, while INT_MAX leaves 7, so 1,575 ticks.
  SetGameClock(game_, GetParam().hour);
  EXPECT_EQ(game_->dayTicks, GetParam().dayTicks);
  EXPECT_EQ(game_->hour, GetParam().dayTicks / TICKS_PER_HOUR);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfDayHourTest,
    testing::Values(HourCase{24, 1}, HourCase{25, 225}, HourCase{47, 23 * 225}, HourCase{-5, 1},
                    HourCase{-24, 1}, HourCase{std::numeric_limits<std::int32_t>::min(), 1},
                    HourCase{std::numeric_limits<std::int32_t>::max(),
                             (std::numeric_limits<std::int32_t>::max() % 24) * 225}));

TEST_F(GameClockTest, AWholeDayOfTicksComesBackToTheStart) {
  game_->dayTicks = 0;
  game_->periodTicks = 0;
  game_->dayPeriod = 0;
  game_->hour = 7;
  for (int tick = 0; tick < DAY_TICKS; ++tick) {
    AdvanceDayClock(game_);
  }
  EXPECT_EQ(game_->dayTicks, 0);
  EXPECT_EQ(game_->dayPeriod, 0);
  EXPECT_EQ(game_->periodTicks, 0);
  EXPECT_EQ(game_->hour, 7) << "the tick leaves the hour to its caller";
}

TEST_F(GameClockTest, CountersFromADamagedSaveAreTickedWithoutOverflow) {
  game_->dayPeriod = 5000;
  game_->periodTicks = std::numeric_limits<std::int32_t>::max();
  game_->dayTicks = std::numeric_limits<std::int32_t>::max();
  AdvanceDayClock(game_);
  EXPECT_EQ(game_->dayPeriod, 1) << "an unknown period counts as period 0, which is spent";
  EXPECT_EQ(game_->periodTicks, 0);
  // The 64-bit sum keeps INT_MAX + 1 from overflowing in the expectation itself, matching a tick
  // that wraps the day counter.
  EXPECT_EQ(game_->dayTicks,
            static_cast<std::int32_t>((std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) %
                                      DAY_TICKS));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
