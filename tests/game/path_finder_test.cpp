#include "game/world/path_finder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/world/path_report.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// A map drawn row by row: '.' walkable, '#' blocked, 'S' the start and 'G' the
// goal on walkable cells, 'X' the goal on a blocked cell. Every cell also
// carries distinct values in its other fields, so that any stray write shows.
struct DrawnMap {
  MapLayer layer;
  std::int32_t startX = -1;
  std::int32_t startY = -1;
  std::int32_t goalX = -1;
  std::int32_t goalY = -1;
};

DrawnMap DrawMap(const std::vector<std::string>& rows) {
  DrawnMap map;
  map.layer.rows = static_cast<std::int32_t>(rows.size());
  map.layer.columns = static_cast<std::int32_t>(rows.front().size());
  for (std::int32_t y = 0; y < map.layer.rows; ++y) {
    for (std::int32_t x = 0; x < map.layer.columns; ++x) {
      const char c = rows[y][x];
      const std::int32_t n = static_cast<std::int32_t>(map.layer.cells.size());
      MapCell cell{};
      cell.flags = (c == '#' || c == 'X') ? MCF_EXIT | MCF_DEPTH : MCF_WALKABLE | MCF_TRIGGER;
      cell.encounterZone = static_cast<std::int16_t>(n);
      cell.eventObject = static_cast<std::int16_t>(n + 1);
      cell.exitTarget = static_cast<std::int16_t>(n + 2);
      cell.triggerScript = static_cast<std::int16_t>(n + 3);
      cell.depthKey = (y << 16) | x;
      map.layer.cells.push_back(cell);
      if (c == 'S') {
        map.startX = x;
        map.startY = y;
      } else if (c == 'G' || c == 'X') {
        map.goalX = x;
        map.goalY = y;
      }
    }
  }
  return map;
}

DrawnMap OpenMap(std::int32_t columns, std::int32_t rows) {
  return DrawMap(std::vector<std::string>(rows, std::string(columns, '.')));
}

struct Step {
  std::int32_t x;
  std::int32_t y;
  std::int32_t direction;
  bool operator==(const Step&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Step& step) {
  return out << "(" << step.x << ", " << step.y << ", " << step.direction << ")";
}

struct PathDeleter {
  void operator()(PathNode* path) const { FreePath(path); }
};
using Path = std::unique_ptr<PathNode, PathDeleter>;

// The whole node list, after checking that the back links mirror it.
std::vector<Step> Steps(const Path& path) {
  std::vector<Step> steps;
  const PathNode* previous = nullptr;
  for (const PathNode* node = path.get(); node != nullptr; node = node->next) {
    EXPECT_EQ(node->prev, previous);
    steps.push_back({node->x, node->y, node->direction});
    previous = node;
  }
  return steps;
}

std::vector<std::uint8_t> Bytes(const MapLayer& layer) {
  std::vector<std::uint8_t> bytes(layer.cells.size() * sizeof(MapCell));
  if (!bytes.empty()) {
    std::memcpy(bytes.data(), layer.cells.data(), bytes.size());
  }
  return bytes;
}

struct Reports {
  std::vector<std::string> messages;  // text, then caption
  std::int32_t failedChecks = 0;
};
Reports g_Reports;

class PathFinderTest : public testing::Test {
 protected:
  void SetUp() override {
    g_Reports = Reports{};
    g_PathReportHooks.showMessage = [](const char* text, const char* caption) {
      g_Reports.messages.push_back(text);
      g_Reports.messages.push_back(caption);
    };
    g_PathReportHooks.checkFailed = [](const char*, std::int32_t, const char*) {
      ++g_Reports.failedChecks;
    };
  }
  void TearDown() override {
    // A search never trips its own argument checks.
    EXPECT_EQ(g_Reports.failedChecks, 0);
    PathReport_Reset();
  }

  // Searches the drawn map and checks that the map is byte-identical afterwards.
  static Path Search(DrawnMap& map, std::int32_t depthLimit = PATH_DEPTH_LIMIT) {
    return Search(map, map.startX, map.startY, map.goalX, map.goalY, depthLimit);
  }
  static Path Search(DrawnMap& map, std::int32_t startX, std::int32_t startY, std::int32_t goalX,
                     std::int32_t goalY, std::int32_t depthLimit = PATH_DEPTH_LIMIT) {
    const std::vector<std::uint8_t> before = Bytes(map.layer);
    Path path(FindPath(map.layer, startX, startY, goalX, goalY, depthLimit));
    EXPECT_EQ(Bytes(map.layer), before) << "the search left the map changed";
    return path;
  }
};

struct DrawnCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<Step> expected;
};

TEST_F(PathFinderTest, FindsTheDrawnPaths) {
  const DrawnCase cases[] = {
      {"diagonal",
       {"S....", ".....", ".....", "...G.", "....."},
       {{0, 0, 3}, {1, 1, 3}, {2, 2, 3}, {3, 3, -1}}},
      {"wall with a gap",
       {"S..#..G", "...#...", "...#...", "......."},
       {{0, 0, 3}, {1, 1, 3}, {2, 2, 3}, {3, 3, 1}, {4, 2, 1}, {5, 1, 1}, {6, 0, -1}}},
      // The goal lies right (2): of the two ways round, 3 comes before 1.
      {"tie broken clockwise from right",
       {"...", "S#G", "..."},
       {{0, 1, 3}, {1, 2, 1}, {2, 1, -1}}},
      // The goal lies left (6): 7 comes before 5.
      {"tie broken clockwise from left", {"...", "G#S", "..."}, {{2, 1, 7}, {1, 0, 5}, {0, 1, -1}}},
      // The goal lies down (4): 5 comes before 3.
      {"tie broken clockwise from down", {".S.", ".#.", ".G."}, {{1, 0, 5}, {0, 1, 3}, {1, 2, -1}}},
      {"blocked goal", {"S..X"}, {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {3, 0, -1}}},
      {"blocked goal behind walls", {"S.#", "##X"}, {{0, 0, 2}, {1, 0, 3}, {2, 1, -1}}},
      {"blocked start", {"#.G"}, {{0, 0, 2}, {1, 0, 2}, {2, 0, -1}}},
      {"corridor round a bend",
       {"S#...", ".#.#.", "...#G"},
       {{0, 0, 4}, {0, 1, 3}, {1, 2, 1}, {2, 1, 1}, {3, 0, 3}, {4, 1, 4}, {4, 2, -1}}},
  };
  for (const DrawnCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrawnMap map = DrawMap(c.rows);
    // A map without 'S' starts at (0, 0), whatever is drawn there.
    if (map.startX < 0) {
      map.startX = 0;
      map.startY = 0;
    }
    EXPECT_EQ(Steps(Search(map)), c.expected);
  }
}

TEST_F(PathFinderTest, PullsAGoalBeyondTheMapOntoItsLastColumnAndRow) {
  DrawnMap map = OpenMap(3, 3);
  EXPECT_EQ(Steps(Search(map, 0, 0, 10, 10)),
            (std::vector<Step>{{0, 0, 3}, {1, 1, 3}, {2, 2, -1}}));
  EXPECT_EQ(Steps(Search(map, 0, 2, INT32_MAX, 2)),
            (std::vector<Step>{{0, 2, 2}, {1, 2, 2}, {2, 2, -1}}));
}

TEST_F(PathFinderTest, LetsTheGoalThroughOneStepBeyondTheDepthLimit) {
  // The goal is 4 steps away: a cell of depth 3 may still be expanded with
  // limit 3, and the goal is tested before the depth when it leaves the queue.
  DrawnMap map = DrawMap({"S...G"});
  EXPECT_EQ(Steps(Search(map, 3)).size(), 5u);
  EXPECT_EQ(Search(map, 2), nullptr);
}

TEST_F(PathFinderTest, ComesBackWithoutAPathWhenTheQueueFills) {
  // 30,000 open cells: the far corner is reached only after more cells than
  // the queue holds; a goal 50 steps away is found.
  DrawnMap map = OpenMap(200, 150);
  EXPECT_EQ(Search(map, 0, 0, 199, 149), nullptr);
  EXPECT_EQ(Steps(Search(map, 0, 0, 50, 50)).size(), 51u);
}

TEST_F(PathFinderTest, TheQueueHoldsNineThousandNineHundredAndNinetyNineEntries) {
  // In a corridor one cell high, cell x is queue entry x: the entry of
  // x = 9,997 leaves the tail at 9,998, the entry of x = 9,998 fills the queue.
  DrawnMap corridor = OpenMap(10000, 1);
  EXPECT_EQ(Steps(Search(corridor, 0, 0, 9997, 0)).size(), 9998u);
  EXPECT_EQ(Search(corridor, 0, 0, 9998, 0), nullptr);
}

TEST_F(PathFinderTest, ReturnsNoPathAndLeavesTheMapAsItWas) {
  const DrawnCase cases[] = {
      {"goal walled in", {"S..###", "...#G#", "...###"}, {}},
      {"blocked goal walled in", {"S.###", "..#X#", "..###"}, {}},
      {"start equal to goal", {"..G.."}, {}},
  };
  for (const DrawnCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrawnMap map = DrawMap(c.rows);
    if (map.startX < 0) {
      map.startX = map.goalX;
      map.startY = map.goalY;
    }
    EXPECT_EQ(Search(map), nullptr);
  }
  DrawnMap open = OpenMap(4, 4);
  EXPECT_EQ(Search(open, 3, 3, 9, 9), nullptr) << "start equal to the pulled-in goal";
}

TEST_F(PathFinderTest, RejectsStartsOutsideTheMap) {
  struct Start {
    std::int32_t x;
    std::int32_t y;
  };
  const Start starts[] = {{5, 0},     {0, 5},         {5, 5},        {6, 2},
                          {100, 100}, {INT32_MAX, 0}, {0, INT32_MAX}};
  DrawnMap map = OpenMap(5, 5);
  for (const Start& start : starts) {
    EXPECT_EQ(Search(map, start.x, start.y, 1, 1), nullptr) << start.x << ", " << start.y;
  }
  EXPECT_TRUE(g_Reports.messages.empty());
}

TEST_F(PathFinderTest, ReturnsNoPathOnAnEmptyOrMalformedLayer) {
  MapLayer empty;
  EXPECT_EQ(FindPath(empty, 0, 0, 3, 3, PATH_DEPTH_LIMIT), nullptr);
  MapLayer noRows;
  noRows.columns = 4;
  EXPECT_EQ(FindPath(noRows, 0, 0, 3, 3, PATH_DEPTH_LIMIT), nullptr);
  MapLayer truncated = OpenMap(3, 3).layer;
  truncated.cells.pop_back();
  EXPECT_EQ(FindPath(truncated, 0, 0, 2, 2, PATH_DEPTH_LIMIT), nullptr);
}

TEST_F(PathFinderTest, ShowsANegativePositionInAMessageBox) {
  struct Case {
    std::int32_t startX, startY, goalX, goalY;
    const char* numbers[4];
  };
  const Case cases[] = {
      {-1, 2, 3, 4, {"-1", "2", "3", "4"}},
      {1, -2, 3, 4, {"1", "-2", "3", "4"}},
      {1, 2, -3, 4, {"1", "2", "-3", "4"}},
      {1, 2, 3, INT32_MIN, {"1", "2", "3", "-2147483648"}},
  };
  DrawnMap map = OpenMap(5, 5);
  for (const Case& c : cases) {
    g_Reports.messages.clear();
    EXPECT_EQ(Search(map, c.startX, c.startY, c.goalX, c.goalY), nullptr);
    const std::string text =
        std::string(
            "\xA4\xA3\xA6\x58\xAA\x6B\xAA\xBA\xB7\x6A\xB4\x4D\xA6\xEC\xB8\x6D\xB0\x5F"
            "\xA9\x6C:") /* 不合法的搜尋位置起始: */
        + c.numbers[0] + " " + c.numbers[1] + "\xB2\xD7\xA4\xEE:" /* 終止: */ + c.numbers[2] + " " +
        c.numbers[3];
    ASSERT_EQ(g_Reports.messages.size(), 2u);
    EXPECT_EQ(g_Reports.messages[0], text);
    EXPECT_EQ(g_Reports.messages[1], "\xB8\xF4\xAE\x7C\xB7\x6A\xB4\x4D" /* 路徑搜尋 */);
  }
  // On an empty map too: the position is checked first.
  MapLayer empty;
  g_Reports.messages.clear();
  EXPECT_EQ(FindPath(empty, -1, -1, -1, -1, PATH_DEPTH_LIMIT), nullptr);
  EXPECT_EQ(g_Reports.messages.size(), 2u);
}

TEST_F(PathFinderTest, RepeatedSearchesAgree) {
  // The shared queue and a fresh visited grid per search: the same search
  // gives the same path after an unrelated one.
  DrawnMap map = DrawMap({"S..#....", "...#.##.", "......#G"});
  const std::vector<Step> first = Steps(Search(map));
  DrawnMap other = OpenMap(30, 30);
  EXPECT_NE(Search(other, 0, 0, 29, 29), nullptr);
  EXPECT_EQ(Steps(Search(map)), first);
  EXPECT_EQ(first.size(), 9u);
}

TEST(IsCellBlocked, TestsTheWalkableBitAndTheMapBounds) {
  MapLayer layer;
  layer.columns = 4;
  layer.rows = 1;
  layer.cells = {{MCF_WALKABLE, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0},
                 {INT32_MAX, 0, 0, 0, 0, 0},
                 {-1, 0, 0, 0, 0, 0}};
  EXPECT_FALSE(IsCellBlocked(layer, 0, 0));
  EXPECT_TRUE(IsCellBlocked(layer, 1, 0));
  EXPECT_TRUE(IsCellBlocked(layer, 2, 0)) << "every bit but the walkable one";
  EXPECT_FALSE(IsCellBlocked(layer, 3, 0));
  EXPECT_TRUE(IsCellBlocked(layer, -1, 0));
  EXPECT_TRUE(IsCellBlocked(layer, 4, 0));
  EXPECT_TRUE(IsCellBlocked(layer, 0, -1));
  EXPECT_TRUE(IsCellBlocked(layer, 0, 1));
  EXPECT_TRUE(IsCellBlocked(MapLayer{}, 0, 0));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
