/*
 * Tests the direction lookups. DirectionTableValue reads a 60 by 80 table for dy -30..29 and dx
 * -40..39, and clamps each coordinate to that range. DirectionToward halves an offset until it
 * fits and turns the centre's 8 into 0. DirectionBetweenCells goes by the signs of the offset and
 * reports equal cells through the path report hook. The expected table comes from hand-written
 * runs that DecodeRuns expands, so it does not depend on the program's own copy of the table.
 */
#include "game/world/direction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/world/path_report.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The direction table written as runs of equal values, row by row, and
// decoded here independently of the program's own form of it.
struct TableRow {
  std::int32_t dy;
  // Each row's runs must cover all 80 columns exactly once; DecodeRuns flags overlaps and the test
  // flags gaps.
  const char* runs;  // "v for a..b" or "v at a", separated by ", "
};

constexpr TableRow kTableRuns[] = {
    {-30, "7 for -40..-20, 0 for -19..18, 1 for 19..39"},
    {-29, "7 for -40..-19, 0 for -18..17, 1 for 18..39"},
    {-28, "7 for -40..-19, 0 for -18..17, 1 for 18..39"},
    {-27, "7 for -40..-18, 0 for -17..16, 1 for 17..39"},
    {-26, "7 for -40..-17, 0 for -16..15, 1 for 16..39"},
    {-25, "7 for -40..-17, 0 for -16..15, 1 for 16..39"},
    {-24, "7 for -40..-16, 0 for -15..14, 1 for 15..39"},
    {-23, "7 for -40..-15, 0 for -14..14, 1 for 15..39"},
    {-22, "7 for -40..-15, 0 for -14..13, 1 for 14..39"},
    {-21, "7 for -40..-14, 0 for -13..12, 1 for 13..39"},
    {-20, "7 for -40..-13, 0 for -12..12, 1 for 13..39"},
    {-19, "7 for -40..-13, 0 for -12..11, 1 for 12..39"},
    {-18, "7 for -40..-12, 0 for -11..10, 1 for 11..39"},
    {-17, "7 for -40..-11, 0 for -10..10, 1 for 11..39"},
    {-16, "7 for -40..-11, 0 for -10..9, 1 for 10..39"},
    {-15, "7 for -40..-10, 0 for -9..9, 1 for 10..39"},
    {-14, "6 for -40..-39, 7 for -38..-9, 0 for -8..8, 1 for 9..39"},
    {-13, "6 for -40..-37, 7 for -36..-9, 0 for -8..7, 1 for 8..37, 2 for 38..39"},
    {-12, "6 for -40..-34, 7 for -33..-8, 0 for -7..7, 1 for 8..34, 2 for 35..39"},
    {-11, "6 for -40..-31, 7 for -30..-7, 0 for -6..6, 1 for 7..32, 2 for 33..39"},
    {-10, "6 for -40..-29, 7 for -28..-7, 0 for -6..5, 1 for 6..29, 2 for 30..39"},
    {-9, "6 for -40..-26, 7 for -25..-6, 0 for -5..5, 1 for 6..26, 2 for 27..39"},
    {-8, "6 for -40..-23, 7 for -22..-5, 0 for -4..4, 1 for 5..23, 2 for 24..39"},
    {-7, "6 for -40..-21, 7 for -20..-5, 0 for -4..3, 1 for 4..20, 2 for 21..39"},
    {-6, "6 for -40..-18, 7 for -17..-4, 0 for -3..3, 1 for 4..18, 2 for 19..39"},
    {-5, "6 for -40..-15, 7 for -14..-3, 0 for -2..2, 1 for 3..15, 2 for 16..39"},
    {-4, "6 for -40..-13, 7 for -12..-3, 0 for -2..1, 1 for 2..12, 2 for 13..39"},
    {-3, "6 for -40..-10, 7 for -9..-2, 8 for -1..1, 1 for 2..9, 2 for 10..39"},
    {-2, "6 for -40..-8, 7 for -7..-2, 8 for -1..1, 1 for 2..6, 2 for 7..39"},
    {-1, "6 for -40..-5, 7 for -4..-2, 8 for -1..1, 1 for 2..4, 2 for 5..39"},
    {0, "6 for -40..-2, 4 at -1, 8 at 0, 4 at 1, 2 for 2..39"},
    {1, "6 for -40..-5, 5 for -4..-2, 4 for -1..1, 3 for 2..3, 2 for 4..39"},
    {2, "6 for -40..-8, 5 for -7..-2, 4 for -1..1, 3 for 2..6, 2 for 7..39"},
    {3, "6 for -40..-10, 5 for -9..-2, 4 for -1..1, 3 for 2..8, 2 for 9..39"},
    {4, "6 for -40..-13, 5 for -12..-3, 4 for -2..2, 3 for 3..11, 2 for 12..39"},
    {5, "6 for -40..-16, 5 for -15..-3, 4 for -2..2, 3 for 3..13, 2 for 14..39"},
    {6, "6 for -40..-19, 5 for -18..-4, 4 for -3..3, 3 for 4..16, 2 for 17..39"},
    {7, "6 for -40..-21, 5 for -20..-5, 4 for -4..4, 3 for 5..19, 2 for 20..39"},
    {8, "6 for -40..-24, 5 for -23..-5, 4 for -4..4, 3 for 5..21, 2 for 22..39"},
    {9, "6 for -40..-27, 5 for -26..-6, 4 for -5..5, 3 for 6..24, 2 for 25..39"},
    {10, "6 for -40..-30, 5 for -29..-7, 4 for -6..6, 3 for 7..27, 2 for 28..39"},
    {11, "6 for -40..-33, 5 for -32..-7, 4 for -6..6, 3 for 7..29, 2 for 30..39"},
    {12, "6 for -40..-36, 5 for -35..-8, 4 for -7..7, 3 for 8..32, 2 for 33..39"},
    {13, "6 for -40..-39, 5 for -38..-9, 4 for -8..8, 3 for 9..35, 2 for 36..39"},
    {14, "5 for -40..-9, 4 for -8..8, 3 for 9..37, 2 for 38..39"},
    {15, "5 for -40..-10, 4 for -9..9, 3 for 10..39"},
    {16, "5 for -40..-10, 4 for -9..9, 3 for 10..39"},
    {17, "5 for -40..-11, 4 for -10..10, 3 for 11..39"},
    {18, "5 for -40..-12, 4 for -11..11, 3 for 12..39"},
    {19, "5 for -40..-12, 4 for -11..11, 3 for 12..39"},
    {20, "5 for -40..-13, 4 for -12..12, 3 for 13..39"},
    {21, "5 for -40..-14, 4 for -13..13, 3 for 14..39"},
    {22, "5 for -40..-14, 4 for -13..13, 3 for 14..39"},
    {23, "5 for -40..-15, 4 for -14..14, 3 for 15..39"},
    {24, "5 for -40..-16, 4 for -15..15, 3 for 16..39"},
    {25, "5 for -40..-16, 4 for -15..15, 3 for 16..39"},
    {26, "5 for -40..-17, 4 for -16..16, 3 for 17..39"},
    {27, "5 for -40..-18, 4 for -17..17, 3 for 18..39"},
    {28, "5 for -40..-18, 4 for -17..17, 3 for 18..39"},
    {29, "5 for -40..-19, 4 for -18..18, 3 for 19..39"},
};

// The 80 values of a row, dx = -40 .. 39; -1 where the runs leave a gap.
std::vector<std::int32_t> DecodeRuns(const std::string& runs) {
  // Every column starts at -1, which no direction uses, so any column a run leaves out stays
  // visible as a gap.
  std::vector<std::int32_t> values(80, -1);
  size_t position = 0;
  while (position < runs.size()) {
    size_t end = runs.find(", ", position);
    if (end == std::string::npos) {
      end = runs.size();
    }
    const std::string run = runs.substr(position, end - position);
    int value = 0;
    int first = 0;
    int last = 0;
    // Tries the range form first; when it does not match, the run must be the single-column form,
    // and last is set to first so the loop below writes one cell.
    if (std::sscanf(run.c_str(), "%d for %d..%d", &value, &first, &last) != 3) {
      EXPECT_EQ(std::sscanf(run.c_str(), "%d at %d", &value, &first), 2) << run;
      last = first;
    }
    for (int dx = first; dx <= last; ++dx) {
      // A column written by two runs means the row's text is inconsistent, for example "0 for
      // -5..5, 1 at 5".
      EXPECT_EQ(values[dx + 40], -1) << "overlapping runs in " << runs;
      values[dx + 40] = value;
    }
    // Skips the ", " separator. After the last run, end is runs.size(), so position passes the end
    // and the loop stops.
    position = end + 2;
  }
  return values;
}

TEST(DirectionTable, EveryEntryMatchesTheRuns) {
  ASSERT_EQ(std::size(kTableRuns), 60u);
  for (std::int32_t row = 0; row < 60; ++row) {
    const TableRow& table = kTableRuns[row];
    // Rows must be listed in order, so row r holds dy = r - 30; row 0 is dy -30.
    ASSERT_EQ(table.dy, row - 30);
    const std::vector<std::int32_t> values = DecodeRuns(table.runs);
    for (std::int32_t dx = -40; dx < 40; ++dx) {
      // Stops at the first gap, because comparing against -1 would only produce misleading
      // mismatches.
      ASSERT_NE(values[dx + 40], -1) << "dy " << table.dy << " dx " << dx;
      EXPECT_EQ(DirectionTableValue(dx, table.dy), values[dx + 40])
          << "dy " << table.dy << " dx " << dx;
    }
  }
}

TEST(DirectionTable, OffsetsBeyondTheTableReadItsEdge) {
  // Each coordinate is clamped on its own. (40, 0) reads column 39, and (INT32_MAX, INT32_MIN)
  // reads (39, -30) without the clamp overflowing.
  EXPECT_EQ(DirectionTableValue(40, 0), DirectionTableValue(39, 0));
  EXPECT_EQ(DirectionTableValue(-1000, -1000), DirectionTableValue(-40, -30));
  EXPECT_EQ(DirectionTableValue(INT32_MAX, INT32_MIN), DirectionTableValue(39, -30));
  EXPECT_EQ(DirectionTableValue(0, 30), DirectionTableValue(0, 29));
}

struct TowardCase {
  std::int32_t x0, y0, x1, y1;
  std::int32_t expected;
};

TEST(DirectionToward, HalvesLongOffsetsAndFoldsTheCentre) {
  // Worked cases follow. (10, 10) to (0, 0) gives offset (-10, -10), and row -10 has 7 for
  // -28..-7. (3, 3) falls in row 3's "3 for 2..8". Halving stops at 38 in x and 28 in y, so 39
  // becomes 19 while 38 is kept.
  const TowardCase cases[] = {
      {0, 0, 100, 0, 2},  // dx 100 -> 50 -> 25
      {0, 0, 0, 0, 0},    // the centre's 8
      {5, 5, 5, 4, 0},    // the cells just above the centre hold 8 too
      {5, 5, 4, 2, 0},    // (-1, -3)
      {0, 0, 1, 0, 4},    // the row of the centre holds 4 beside it
      {0, 0, -1, 0, 4},
      {0, 0, 2, 0, 2},
      {0, 0, 39, 0, 2},     // 39 is halved to 19
      {0, 0, -39, -13, 7},  // (-19, -13)
      {0, 0, -38, -13, 6},  // (-38, -13) is not halved
      {0, 0, 0, 29, 4},     // dy 29 -> 14
      {0, 0, 13, 29, 3},    // (13, 14)
      {0, 0, 13, 28, 4},    // (13, 28) is not halved
      {10, 10, 0, 0, 7},
      {0, 0, 3, 3, 3},
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 3},  // offsets wider than int32
      {INT32_MAX, 0, INT32_MIN, 0, 6},
  };
  // The expected values count directions clockwise from up. In the two INT32 cases the differences
  // do not fit in int32, and the results 3 and 6 show that the full sign of each offset is kept.
  for (const TowardCase& c : cases) {
    EXPECT_EQ(DirectionToward(c.x0, c.y0, c.x1, c.y1), c.expected)
        << "(" << c.x0 << ", " << c.y0 << ") -> (" << c.x1 << ", " << c.y1 << ")";
  }
}

TEST(DirectionToward, AgreesWithTheTableAfterHalving) {
  // Sweeps a grid of offsets from a start of (3, -4) that is not zero, so the function must work
  // from differences and not from absolute positions. The halving here is written independently,
  // and the centre's 8 is expected as 0.
  for (std::int32_t dy = -200; dy <= 200; dy += 7) {
    for (std::int32_t dx = -300; dx <= 300; dx += 5) {
      std::int32_t hx = dx;
      std::int32_t hy = dy;
      while (hx > 38 || hx < -38) hx /= 2;
      while (hy > 28 || hy < -28) hy /= 2;
      const std::int32_t value = DirectionTableValue(hx, hy);
      EXPECT_EQ(DirectionToward(3, -4, 3 + dx, -4 + dy), value == 8 ? 0 : value)
          << dx << ", " << dy;
    }
  }
}

// Records the last failed check's file and line, and how many checks have failed.
struct Report {
  std::string file;
  std::int32_t line = 0;
  std::int32_t count = 0;
};
Report g_Report;

// The message argument is ignored, because the tests check only the location and the count.
void RecordCheck(const char* file, std::int32_t line, const char*) {
  g_Report.file = file;
  g_Report.line = line;
  ++g_Report.count;
}

class DirectionBetweenCellsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Each test starts with an empty Report, so counts from earlier tests do not carry over.
    g_Report = Report{};
    g_PathReportHooks.checkFailed = RecordCheck;
  }
  void TearDown() override { PathReport_Reset(); }
};

TEST_F(DirectionBetweenCellsTest, ReadsTheSignsOfTheOffset) {
  // Only the signs of the offset matter: (9, 0) and (5, 100) differ from (4, 4) by very different
  // amounts but land on 1 and 3. y grows downward, so up is 0, right is 2 and down is 4. The INT32
  // pairs show that the signs come out right even when the difference would overflow.
  const TowardCase cases[] = {
      {4, 4, 4, 3, 0},
      {4, 4, 9, 0, 1},
      {4, 4, 5, 4, 2},
      {4, 4, 5, 100, 3},
      {4, 4, 4, 5, 4},
      {4, 4, 3, 5, 5},
      {4, 4, -7, 4, 6},
      {4, 4, 3, 3, 7},
      {INT32_MIN, 0, INT32_MAX, 0, 2},
      {0, INT32_MAX, 0, INT32_MIN, 0},
  };
  for (const TowardCase& c : cases) {
    EXPECT_EQ(DirectionBetweenCells(c.x0, c.y0, c.x1, c.y1), c.expected)
        << "(" << c.x0 << ", " << c.y0 << ") -> (" << c.x1 << ", " << c.y1 << ")";
  }
  // Distinct cells must never trigger the check hook.
  EXPECT_EQ(g_Report.count, 0);
}

TEST_F(DirectionBetweenCellsTest, EqualCellsAreReportedWithFileAndLine) {
  // Equal cells have no direction: the result is -1, and one failed check is reported from
  // direction.cpp with a positive line.
  EXPECT_EQ(DirectionBetweenCells(7, 7, 7, 7), -1);
  EXPECT_EQ(g_Report.count, 1);
  EXPECT_NE(g_Report.file.find("direction.cpp"), std::string::npos);
  EXPECT_GT(g_Report.line, 0);
}

TEST(DirectionOffsets, RunClockwiseFromUp) {
  // Each offset fed back gives its own index, so the offset table's order matches the numbering of
  // DirectionBetweenCells.
  for (std::int32_t d = 0; d < DIRECTION_COUNT; ++d) {
    const CellOffset step = g_DirectionOffsets[d];
    EXPECT_EQ(DirectionBetweenCells(0, 0, step.dx, step.dy), d);
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
