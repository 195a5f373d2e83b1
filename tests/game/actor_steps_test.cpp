// The step helpers on maps drawn as text: whether an actor may step, the
// path finder's first step toward the pointer, and depth cells.
#include "game/world/actor_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actor_test_support.h"
#include "game/world/actor_list.h"
#include "game/world/map_view.h"
#include "game/world/path_report.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Directions number the eight neighbours clockwise from up; the tests also use 3 for down-right
// and 7 for up-left, and treat values outside 0..7 as invalid.
constexpr std::int32_t kUp = 0;
constexpr std::int32_t kRight = 2;
constexpr std::int32_t kDown = 4;
constexpr std::int32_t kLeft = 6;
// The key every 'D' cell carries; the tests look for it on a sprite after UpdateActorCellDepth.
constexpr std::int32_t kDepth = 0x00ABCDEF;

// '.' walkable, '#' blocked, 'D' a walkable depth cell.
MapLayer DrawLayer(const std::vector<std::string>& rows) {
  MapLayer layer;
  layer.rows = static_cast<std::int32_t>(rows.size());
  // The width comes from the first row, so rows must be non-empty and of equal length; cells are
  // stored row by row.
  layer.columns = static_cast<std::int32_t>(rows.front().size());
  for (const std::string& row : rows) {
    for (char c : row) {
      MapCell cell{};
      cell.flags = c == '#' ? 0 : MCF_WALKABLE;
      if (c == 'D') {
        cell.flags |= MCF_DEPTH;
        cell.depthKey = kDepth;
      }
      layer.cells.push_back(cell);
    }
  }
  return layer;
}

// Counts message boxes raised through the path reporter's hook; every test here expects none.
int g_Boxes = 0;

class ActorStepsTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    // Reset in both SetUp and TearDown so report state and the hook set by one test never reach
    // another.
    PathReport_Reset();
    g_Boxes = 0;
    g_PathReportHooks.showMessage = [](const char*, const char*) { ++g_Boxes; };
    MapView_Construct(view_, nullptr);
    game_->mapView = &view_;
    ActorList_Construct(list_);
    game_->actors = &list_;
  }
  void TearDown() override {
    // The fixture deletes its actors itself.
    list_ = ActorList{};
    game_->actors = nullptr;
    game_->mapView = nullptr;
    MapView_Release(view_);
    PathReport_Reset();
    ActorTest::TearDown();
  }
  void SetMap(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    view_.layerA = DrawLayer(a);
    view_.layerB = DrawLayer(b);
    // The view's size comes from layer A alone, so the two layers drawn must have the same size.
    view_.columns = view_.layerA.columns;
    view_.rows = view_.layerA.rows;
  }
  // A 2 x 2 actor in the scene's list.
  Actor& Place(std::int32_t x, std::int32_t y, std::int32_t layer = 1) {
    Actor& actor = MakeActor(layer);
    actor.boxW = 2;
    actor.boxH = 2;
    Actor_SetTilePos(actor, x, y);
    ActorList_Append(list_, &actor);
    return actor;
  }
  // Pixel coordinates, not cells: cells are 12 pixels square and the camera offset is added before
  // dividing.
  void PointAt(std::int32_t x, std::int32_t y) {
    game_->mouseX = x;
    game_->mouseY = y;
  }

  MapView view_;
  ActorList list_;
};

TEST_F(ActorStepsTest, CanStepTestsTheTopLeftCellOfTheActorsLayer) {
  // Traced: a at (1, 0) in layer A steps left onto (0, 0), up off the map, and down-right (3) onto
  // the wall at (2, 1); b at (1, 1) in layer B meets B's wall at (0, 0).
  SetMap({"....", "..#.", "....", "...."}, {"#...", "....", "....", "...."});
  Actor& a = Place(1, 0);     // sprite layer 1: layer A
  Actor& b = Place(1, 1, 3);  // any other sprite layer: layer B
  EXPECT_TRUE(CanActorStep(game_, a, kLeft));
  EXPECT_FALSE(CanActorStep(game_, b, 7)) << "up-left is blocked in layer B";
  EXPECT_FALSE(CanActorStep(game_, a, kUp)) << "off the map";
  EXPECT_FALSE(CanActorStep(game_, a, 3)) << "the blocked cell";
  // Only the top-left cell counts: a's right column would cross the wall.
  EXPECT_TRUE(CanActorStep(game_, a, kDown));
  // Directions outside 0..7 are refused rather than wrapped.
  for (std::int32_t d : {8, 9, -1}) {
    EXPECT_FALSE(CanActorStep(game_, a, d)) << d;
  }
  game_->mapView = nullptr;
  EXPECT_FALSE(CanActorStep(game_, a, kLeft)) << "no map";
}

TEST_F(ActorStepsTest, AnotherActorOnTheSameSpriteLayerTakesTheCells) {
  SetMap(std::vector<std::string>(8, "........"), std::vector<std::string>(8, "........"));
  Actor& walker = Place(1, 1);
  Actor& other = Place(3, 1);
  Actor& elsewhere = Place(1, 4, 2);
  EXPECT_FALSE(CanActorStep(game_, walker, kRight)) << "(2, 1) meets (3, 1) with 2 x 2 boxes";
  // Placed at (3, 0), walker covers columns 3-4 and rows 0-1, sharing cell (3, 1) with other.
  EXPECT_TRUE(IsTileTakenByActor(game_, walker, 3, 0));
  EXPECT_FALSE(IsTileTakenByActor(game_, walker, 1, 3)) << "that one walks on another layer";
  // Moving down to (1, 2) keeps columns 1-2, clear of other's 3-4.
  EXPECT_TRUE(CanActorStep(game_, walker, kDown));
  EXPECT_FALSE(IsTileTakenByActor(game_, walker, 1, 1)) << "an actor never takes its own cells";
  ActorList_SetCursor(list_, &elsewhere);
  IsTileTakenByActor(game_, walker, 3, 1);
  EXPECT_EQ(list_.cursor, &elsewhere) << "the cursor is restored";
  // Moving other to sprite layer 2 takes it out of walker's way, so the same step is now allowed.
  other.sprite->layer = 2;
  EXPECT_TRUE(CanActorStep(game_, walker, kRight));
}

TEST_F(ActorStepsTest, ADepthCellGivesTheSpriteItsKeyAndTheCellsSortKey) {
  SetMap({"....", "...D", "...."}, {"....", "....", "..D."});
  Actor& a = Place(3, 1);
  a.sprite->depthKey = 5;
  UpdateActorCellDepth(game_, a);
  // Traced: a sits on layer A's 'D' at (3, 1), so the sort key is (1 << 16) | 3.
  EXPECT_EQ(a.sprite->depthKey, kDepth);
  EXPECT_EQ(a.sprite->sortKey, 0x10003) << "the row above the column";

  Actor& b = Place(2, 1, 0);  // layer B has no depth cell there
  b.sprite->depthKey = 5;
  UpdateActorCellDepth(game_, b);
  EXPECT_EQ(b.sprite->depthKey, 5);
  Actor_SetTilePos(b, 2, 2);
  UpdateActorCellDepth(game_, b);
  EXPECT_EQ(b.sprite->depthKey, kDepth);
  EXPECT_EQ(b.sprite->sortKey, (2 << 16) | 2);
  // Columns -1 and 4 lie off the 4-wide map; the sprite keeps its key rather than reading outside
  // the layer.
  for (std::int32_t x : {-1, 4}) {
    Actor_SetTilePos(b, x, 2);
    b.sprite->depthKey = 5;
    UpdateActorCellDepth(game_, b);
    EXPECT_EQ(b.sprite->depthKey, 5) << "off the map";
  }
}

TEST_F(ActorStepsTest, NextStepIsThePathsFirstStepTowardThePointer) {
  SetMap({"......", "..#...", "..#...", "..#...", "......"}, std::vector<std::string>(5, "......"));
  Actor& a = Place(1, 2);
  a.boxW = 1;
  a.boxH = 1;
  PointAt(4 * 12 + 5, 2 * 12 + 5);  // cell (4, 2), behind the wall
  // The wall fills column 2 in rows 1-3, so the path must leave (1, 2) by going up or down; either
  // is accepted.
  const std::int32_t d = FindActorNextStep(game_, a);
  EXPECT_TRUE(d == kUp || d == kDown) << d;  // around the wall's top or bottom end
  PointAt(1000, 2 * 12);                     // beyond the right edge: the last column
  EXPECT_EQ(FindActorNextStep(game_, a), d);

  Actor_SetTilePos(a, 3, 2);
  view_.cameraX = 12;
  // 49 pixels plus the camera's 12 is 61, and 61 / 12 is column 5.
  PointAt(4 * 12 + 1, 2 * 12);  // cell (5, 2) through the camera
  EXPECT_EQ(FindActorNextStep(game_, a), kRight);
  Actor& blocker = Place(4, 2);
  blocker.boxW = 1;
  blocker.boxH = 1;
  EXPECT_EQ(FindActorNextStep(game_, a), -1) << "the step is taken by an actor";
  // 27 + 12 = 39 pixels is column 3 and 27 is row 2: the actor's own cell.
  PointAt(2 * 12 + 3, 2 * 12 + 3);
  EXPECT_EQ(FindActorNextStep(game_, a), -1) << "the pointer is on the actor's own cell";
  EXPECT_EQ(g_Boxes, 0);
}

TEST_F(ActorStepsTest, NextStepWithoutAUsableStartOrGoalReturnsWithoutABox) {
  Actor& a = Place(1, 1);
  PointAt(30, 30);
  // No SetMap yet, so the view has no cells at all.
  EXPECT_EQ(FindActorNextStep(game_, a), -1) << "empty map";
  SetMap(std::vector<std::string>(4, "...."), std::vector<std::string>(4, "...."));
  view_.cameraX = -100;  // a picture smaller than the view
  view_.cameraY = -100;
  // With the camera at -100 the pointer lands left of and above the map; once raised to (0, 0),
  // the first step from (1, 1) is up-left, direction 7.
  PointAt(0, 0);
  EXPECT_EQ(FindActorNextStep(game_, a), 7) << "the goal is raised onto cell (0, 0)";
  Actor_SetTilePos(a, 5, 1);
  EXPECT_EQ(FindActorNextStep(game_, a), -1) << "a start off the map";
  Actor_SetTilePos(a, -1, 1);
  EXPECT_EQ(FindActorNextStep(game_, a), -1);
  game_->mapView = nullptr;
  EXPECT_EQ(FindActorNextStep(game_, a), -1);
  // None of these early returns reports through a message box.
  EXPECT_EQ(g_Boxes, 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
