/*
 * Tests a grid of per-cell marker bytes that is placed by an origin and a size and starts with its
 * outer ring set. Each test creates a grid into a unique_ptr through MarkerCreate, then sets
 * markers and reads them back. The fixture sends failed checks to g_FailedChecks as "file:line
 * check" strings so a test can count them. TearDown resets the hooks so the next test starts
 * clean.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/world/marker_grid.h"
#include "game/world/path_report.h"

namespace {
namespace QUORVEL_UNITY_FILE {

std::vector<std::string> g_FailedChecks;  // "file:line check"

class MarkerGridTest : public testing::Test {
 protected:
  void SetUp() override {
    g_FailedChecks.clear();
    g_PathReportHooks.checkFailed = [](const char* file, std::int32_t line, const char* check) {
      g_FailedChecks.push_back(std::string(file) + ":" + std::to_string(line) + " " + check);
    };
  }
  void TearDown() override { PathReport_Reset(); }
};

TEST_F(MarkerGridTest, StartsWithOnlyTheBorderSet) {
  std::unique_ptr<MarkerGrid> grid;
  // Origin 10, 20 and size 5 x 4 cover map cells 9..13 and 19..22, one cell before the origin on
  // each axis, as the loop below checks.
  ASSERT_TRUE(MarkerCreate(grid, 10, 20, 5, 4));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->x0, 10);
  EXPECT_EQ(grid->y0, 20);
  // Map cells x 9..13, y 19..22: the border ring and 3 x 2 clear cells inside.
  for (std::int32_t y = 19; y <= 22; ++y) {
    for (std::int32_t x = 9; x <= 13; ++x) {
      // The ring holds the first and last column and row, so only the 3 x 2 cells inside start
      // clear.
      const bool border = x == 9 || x == 13 || y == 19 || y == 22;
      EXPECT_EQ(MarkerIsSet(grid.get(), x, y), border) << x << ", " << y;
    }
  }
  EXPECT_TRUE(g_FailedChecks.empty());
}

TEST_F(MarkerGridTest, SetsTheByteOfTheCell) {
  std::unique_ptr<MarkerGrid> grid;
  ASSERT_TRUE(MarkerCreate(grid, 0, 0, 6, 5));
  MarkerSet(grid.get(), 2, 1);
  EXPECT_TRUE(MarkerIsSet(grid.get(), 2, 1));
  // Cell (2, 1) is byte (x + 1) + width * (y + 1) = 3 + 6 * 2 = 15, because the grid starts one
  // cell before the origin.
  EXPECT_EQ(grid->cells[(2 + 1) + 6 * (1 + 1)], 1);
  EXPECT_FALSE(MarkerIsSet(grid.get(), 1, 2));
  EXPECT_FALSE(MarkerIsSet(grid.get(), 3, 1));
  EXPECT_TRUE(g_FailedChecks.empty());
  MarkerDestroy(grid);
  EXPECT_EQ(grid, nullptr);
}

TEST_F(MarkerGridTest, ReportsMisuseAndTreatsItAsAWall) {
  std::unique_ptr<MarkerGrid> grid;
  ASSERT_TRUE(MarkerCreate(grid, 0, 0, 4, 4));
  MarkerSet(grid.get(), 1, 1);
  // Setting a cell that is already set trips one check, and the marker stays set.
  MarkerSet(grid.get(), 1, 1);  // set twice
  ASSERT_EQ(g_FailedChecks.size(), 1u);
  EXPECT_NE(g_FailedChecks[0].find("marker_grid.cpp:"), std::string::npos) << g_FailedChecks[0];
  EXPECT_TRUE(MarkerIsSet(grid.get(), 1, 1));

  g_FailedChecks.clear();
  EXPECT_TRUE(MarkerIsSet(nullptr, 0, 0));
  MarkerSet(nullptr, 0, 0);
  EXPECT_TRUE(MarkerIsSet(grid.get(), 3, 0)) << "beyond the border";
  EXPECT_TRUE(MarkerIsSet(grid.get(), INT32_MIN, INT32_MAX));
  MarkerSet(grid.get(), -2, 0);
  // Each misuse above counts as one check: a null grid twice, a cell past the ring, an extreme
  // cell and a set past the ring. Every read among them answers "set", as a wall would.
  EXPECT_EQ(g_FailedChecks.size(), 5u);

  std::unique_ptr<MarkerGrid> none;
  // A zero width or a negative height is refused, and the pointer is left null.
  EXPECT_FALSE(MarkerCreate(none, 0, 0, 0, 3));
  EXPECT_FALSE(MarkerCreate(none, 0, 0, 3, -1));
  EXPECT_EQ(none, nullptr);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
