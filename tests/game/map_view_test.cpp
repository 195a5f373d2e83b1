// The camera, the drawing of the visible window, ground items, event-object
// markers and the lists of live objects.
#include "engine/anim_script_globals.h"
#include "engine/pic_frame.h"
#include "engine/script_vars.h"
#include "engine/surface.h"
#include "game/map_view_test_support.h"
#include "game/script/event_script_dialogue.h"
#include "game/world/field.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class MapCameraTest : public MapViewTest {
 protected:
  // Sets only the recorded size, without a surface; the camera functions clamp against these two
  // numbers.
  void PictureSize(std::int32_t width, std::int32_t height) {
    view_.picture->width = width;
    view_.picture->height = height;
  }
};

TEST_F(MapCameraTest, CentringClampsToThePicture) {
  PictureSize(1600, 1200);
  MapView_CenterOn(view_, 0, 0);
  EXPECT_EQ(view_.cameraX, 0);
  EXPECT_EQ(view_.cameraY, 0);
  // The view is 800 × 600, so centring puts the camera at the point less 400 and 300, clamped to 0
  // and to the size less the view. (1600, 1200) gives 800, 600, and (1000, 700) gives 600, 400.
  MapView_CenterOn(view_, 1600, 1200);
  EXPECT_EQ(view_.cameraX, 800);
  EXPECT_EQ(view_.cameraY, 600);
  MapView_CenterOn(view_, 1000, 700);
  EXPECT_EQ(view_.cameraX, 600);
  EXPECT_EQ(view_.cameraY, 400);
  // The far edge wins over 0 for a picture narrower than the view.
  PictureSize(600, 1200);
  MapView_CenterOn(view_, 0, 0);
  // 600 - 800 = -200 is the far-edge limit, applied after the clamp to 0.
  EXPECT_EQ(view_.cameraX, -200);
  // Scripts may give any point.
  MapView_CenterOn(view_, INT32_MIN, INT32_MAX);
  // The extreme coordinates do not overflow the centring; they still clamp to -200 and to 1200 -
  // 600 = 600.
  EXPECT_EQ(view_.cameraX, -200);
  EXPECT_EQ(view_.cameraY, 600);
  // The scroll target takes the same position and the camera stays.
  MapView_SetScrollTarget(view_, 300, 900);
  // 900 - 300 = 600 is also the vertical limit, and the horizontal -200 comes from the narrow
  // picture.
  EXPECT_EQ(view_.scrollTargetX, -200);
  EXPECT_EQ(view_.scrollTargetY, 600);
  EXPECT_EQ(view_.cameraY, 600);
}

TEST_F(MapCameraTest, ScrollingAlignsOnTheRemainderThenTakesWholeSteps) {
  view_.scrollTargetX = 10;
  view_.scrollTargetY = 10;
  std::vector<std::int32_t> seen;
  // From 0 to 10 in steps of 4, the first move is the remainder 10 % 4 = 2, then whole steps give
  // 6 and 10. The step's sign is ignored, since y also reaches 10 with -4. The call returns true
  // once both axes are at their targets.
  while (!MapView_ScrollStep(view_, 4, -4)) {
    seen.push_back(view_.cameraX);
  }
  seen.push_back(view_.cameraX);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{2, 6, 10}));
  EXPECT_EQ(view_.cameraY, 10);
  view_.scrollTargetX = 0;
  view_.scrollTargetY = 0;
  seen.clear();
  // Going back to 0, the remainder 2 comes first: 10 → 8, then 4 and 0.
  while (!MapView_ScrollStep(view_, 4, 4)) {
    seen.push_back(view_.cameraX);
  }
  seen.push_back(view_.cameraX);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{8, 4, 0}));
  // A step of 0 on either axis arrives at once without moving.
  view_.scrollTargetX = 50;
  EXPECT_TRUE(MapView_ScrollStep(view_, 0, 4));
  EXPECT_TRUE(MapView_ScrollStep(view_, 4, 0));
  EXPECT_EQ(view_.cameraX, 0);
  // Each axis arrives on its own.
  view_.scrollTargetY = 8;
  // x moves the whole 50 at once (50 % 100 = 50). y, with 8 % 4 = 0, takes one step of 4 and is
  // not there yet, so the call returns false.
  EXPECT_FALSE(MapView_ScrollStep(view_, 100, 4));
  EXPECT_EQ(view_.cameraX, 50);
  EXPECT_EQ(view_.cameraY, 4);
}

class MapDrawTest : public MapViewTest {
 protected:
  // The screen starts white, so any pixel the draw does not write stays 0xFFFF.
  void SetUp() override {
    MapViewTest::SetUp();
    Surface_Construct(screen_, directDraw_);
    ASSERT_TRUE(Surface_Create(screen_, MAP_VIEW_WIDTH, MAP_VIEW_HEIGHT, SURFACE_CAPS_ANY));
    Surface_Fill(screen_, 0xFFFF);
  }
  void TearDown() override {
    Surface_Destruct(screen_);
    g_ScreenShakeX = 0;
    g_ScreenShakeY = 0;
    MapViewTest::TearDown();
  }
  void LoadPattern(std::int32_t width, std::int32_t height) {
    ASSERT_TRUE(
        datakit::WritePictureFile("map\\big.pic", std::vector{PatternFrame(width, height)}));
    ASSERT_TRUE(PicFrame_LoadFile(*view_.picture, "map\\big.pic"));
  }
  std::uint32_t At(std::int32_t x, std::int32_t y) { return Surface_GetPixel(screen_, x, y); }

  Surface screen_;
};

TEST_F(MapDrawTest, TheWindowAtTheCameraFillsTheScreen) {
  LoadPattern(900, 700);
  view_.cameraX = 50;
  view_.cameraY = 40;
  MapView_Draw(view_, screen_);
  EXPECT_EQ(At(0, 0), PatternPixel(50, 40));
  // Each screen pixel shows the picture pixel offset by the camera: 799 + 50 = 849 and 599 + 40 =
  // 639.
  EXPECT_EQ(At(799, 599), PatternPixel(849, 639));
  EXPECT_EQ(At(123, 456), PatternPixel(173, 496));
}

TEST_F(MapDrawTest, WhatLiesOffThePictureIsBlack) {
  LoadPattern(900, 700);
  struct Case {
    const char* what;
    std::int32_t cameraX, cameraY, shakeX, shakeY;
    std::int32_t blackX, blackY;      // a screen pixel off the picture
    std::int32_t shownX, shownY;      // a screen pixel on it
    std::int32_t pictureX, pictureY;  // the picture pixel it shows
  };
  // The shake adds to the camera: 100 + 50 puts screen column 799 on picture column 949, past 899,
  // while 749 shows 899. A shake of -5 maps row 4 to -1, camera -200 maps column 199 to -1 and 200
  // to 0, and 100000 leaves nothing on the picture.
  const Case cases[] = {
      {"shaken past the right", 100, 0, 50, 0, 799, 10, 749, 10, 899, 10},
      {"shaken past the top", 0, 0, 0, -5, 10, 4, 10, 5, 10, 0},
      {"a picture narrower than the view", -200, 0, 0, 0, 199, 300, 200, 300, 0, 300},
      {"shaken off the picture", 0, 0, 100000, 0, 400, 300, -1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    Surface_Fill(screen_, 0xFFFF);
    view_.cameraX = c.cameraX;
    view_.cameraY = c.cameraY;
    g_ScreenShakeX = c.shakeX;
    g_ScreenShakeY = c.shakeY;
    MapView_Draw(view_, screen_);
    EXPECT_EQ(At(c.blackX, c.blackY), 0u) << c.what;
    if (c.shownX >= 0) {
      EXPECT_EQ(At(c.shownX, c.shownY), PatternPixel(c.pictureX, c.pictureY)) << c.what;
    }
  }
}

// No picture, or one whose surface does not lock: the screen keeps what it
// held, drawn plain or tinted.
TEST_F(MapDrawTest, WithoutAPictureNothingIsDrawn) {
  for (const bool unlockable : {false, true}) {
    SCOPED_TRACE(unlockable);
    if (unlockable) {
      // A surface that is constructed but never created cannot be locked.
      view_.picture->surface = std::make_unique<Surface>();
      Surface_Construct(*view_.picture->surface, directDraw_);
    }
    MapView_Draw(view_, screen_);
    MapView_DrawTinted(view_, screen_, 60);
    EXPECT_EQ(At(0, 0), 0xFFFFu);
    EXPECT_EQ(At(799, 599), 0xFFFFu);
  }
}

TEST_F(MapDrawTest, TheTintedWindowIsTheTintKernelsCopy) {
  LoadPattern(800, 600);
  Surface expected;
  Surface_Construct(expected, directDraw_);
  ASSERT_TRUE(Surface_Create(expected, MAP_VIEW_WIDTH, MAP_VIEW_HEIGHT, SURFACE_CAPS_ANY));
  SurfaceLock source;
  SurfaceLock target;
  ASSERT_TRUE(Surface_Lock(*view_.picture->surface, source));
  ASSERT_TRUE(Surface_Lock(expected, target));
  const LightRow light = g_LightTable[60];
  // The expected window comes from the kernel itself, with pitches turned from bytes into 16-bit
  // pixels.
  g_PixelFuncs.tintRect(target.pixels, target.pitchBytes / 2, source.pixels, source.pitchBytes / 2,
                        light.r, light.g, light.b, 800, 600);
  Surface_Unlock(expected);
  Surface_Unlock(*view_.picture->surface);
  MapView_DrawTinted(view_, screen_, 60);
  for (std::int32_t y : {0, 299, 599}) {
    for (std::int32_t x : {0, 401, 799}) {
      EXPECT_EQ(At(x, y), Surface_GetPixel(expected, x, y)) << x << "," << y;
    }
  }
  // Row 60 must really change this pixel, or the comparison above would prove nothing.
  EXPECT_NE(At(401, 299), PatternPixel(401, 299));
  // A row outside the table copies the window as it is.
  MapView_DrawTinted(view_, screen_, LIGHT_TABLE_ROWS);
  EXPECT_EQ(At(401, 299), PatternPixel(401, 299));
  Surface_Destruct(expected);
}

// A 6 x 4 map with event objects anchored on its cells.
class GroundItemTest : public MapViewTest {
 protected:
  void SetUp() override {
    MapViewTest::SetUp();
    // Every cell starts walkable with no object. The event table gives object 0 frame 1, object 1
    // frame 0 and object 2 frame -1.
    for (MapLayer* layer : {&view_.layerA, &view_.layerB}) {
      layer->columns = 6;
      layer->rows = 4;
      layer->cells.assign(24, MapCell{MCF_WALKABLE, 0, 0, 0, 0, 0});
    }
    view_.columns = 6;
    view_.rows = 4;
    g_EventObjectTable[0].frame = 1;
    g_EventObjectTable[1].frame = 0;
    g_EventObjectTable[2].frame = -1;
  }
  void Anchor(MapLayer& layer, std::int32_t c, std::int32_t r, std::int16_t object) {
    MapCell* cell = MapLayer_At(layer, c, r);
    cell->flags |= MCF_EVENT_OBJECT;
    cell->eventObject = object;
  }
};

TEST_F(GroundItemTest, OneShotObjectsNotYetTakenLieOnLayerA) {
  Anchor(view_.layerA, 2, 3, 0);    // shown
  Anchor(view_.layerA, 4, 1, 1);    // taken
  Anchor(view_.layerA, 5, 0, 2);    // no frame
  Anchor(view_.layerA, 0, 0, 600);  // outside the table
  Anchor(view_.layerA, 1, 1, -5);
  Anchor(view_.layerB, 3, 3, 0);                     // layer B is not scanned
  MapLayer_At(view_.layerA, 3, 0)->eventObject = 0;  // an object without the flag
  // Marks object 1 as used. Together with the layer and table checks, this leaves only the object
  // at (2, 3) shown.
  g_ScriptVars[SCRIPT_VAR_OBJECT_USED + 1] = -1;
  MapView_SpawnGroundItems(view_, drawList_);
  ASSERT_EQ(drawList_.count, 1);
  const Sprite* item = drawList_.head;
  EXPECT_EQ(item->pictureId, MAP_ITEMS_PICTURE);
  EXPECT_EQ(item->drawMode, SDM_ALPHA);
  EXPECT_EQ(item->layer, 1);
  // Cells are 12 pixels, so the item sits at the centre of column 2, row 3: 30, 42. frameBase is
  // object 0's table frame 1, and the column and row ride in userValue and userIndex.
  EXPECT_EQ(item->x, 12 * 2 + 6);
  EXPECT_EQ(item->y, 12 * 3 + 6);
  EXPECT_EQ(item->frameBase, 1);
  EXPECT_EQ(item->frameCount, 1);
  EXPECT_EQ(item->ticksPerFrame, 1);
  EXPECT_EQ(item->userValue, 2);
  EXPECT_EQ(item->userIndex, 3);
  EXPECT_EQ(item->onFrameEnd, &KeepEventMarkerAlive);
}

TEST_F(GroundItemTest, AMarkerHidesOnceItsCellLosesTheObject) {
  Anchor(view_.layerA, 2, 3, 0);
  Anchor(view_.layerB, 4, 2, 0);
  Sprite marker;
  Sprite_Construct(marker);
  struct Case {
    const char* what;
    std::int32_t layer, column, row;
    bool visible;
  };
  // Layer 1 reads layer A and layer 2 reads layer B, at the column and row stored in the marker.
  // Any cell off the map or without the flag hides the marker, and the call returns 1 either way.
  const Case cases[] = {
      {"layer A anchor", 1, 2, 3, true},       {"layer B anchor", 2, 4, 2, true},
      {"layer B seen from 1", 1, 4, 2, false}, {"no anchor", 2, 2, 3, false},
      {"left of the map", 1, -1, 3, false},    {"below the map", 1, 2, 4, false},
  };
  for (const Case& c : cases) {
    marker.layer = c.layer;
    marker.userValue = c.column;
    marker.userIndex = c.row;
    marker.visible = 1;
    EXPECT_EQ(KeepEventMarkerAlive(&marker), 1) << c.what;
    EXPECT_EQ(marker.visible, c.visible ? 1 : 0) << c.what;
  }
  // Clearing the flag on the anchored cell hides the marker on its next call.
  MapLayer_At(view_.layerA, 2, 3)->flags &= ~MCF_EVENT_OBJECT;
  marker.layer = 1;
  marker.userValue = 2;
  marker.userIndex = 3;
  marker.visible = 1;
  KeepEventMarkerAlive(&marker);
  EXPECT_EQ(marker.visible, 0);
  Anchor(view_.layerA, 2, 3, 0);
  // With no map view at all, the marker hides as well.
  game_->mapView = nullptr;
  marker.visible = 1;
  KeepEventMarkerAlive(&marker);
  EXPECT_EQ(marker.visible, 0);
  Sprite_Destruct(marker);
}

TEST_F(GroundItemTest, TheLiveObjectListsKeepEveryLiveAnchorInRowOrder) {
  for (MapLayer* layer : {&view_.layerA, &view_.layerB}) {
    layer->columns = 20;
    layer->rows = 10;
    layer->cells.assign(200, MapCell{});
  }
  // 150 live anchors on layer A, among them a used object and one outside the table.
  for (std::int32_t i = 0; i < 152; ++i) {
    // i % 7 == 3 holds for i = 3, 10, …, 150, which is 22 values, and those get the used object 1;
    // the rest get object 0.
    Anchor(view_.layerA, i % 20, i / 20, static_cast<std::int16_t>(i % 7 == 3 ? 1 : 0));
  }
  // Cell (12, 7) is index 152, past the loop's range, so this adds an anchor whose object lies
  // outside the table and is left out.
  Anchor(view_.layerA, 12, 7, 600);
  Anchor(view_.layerB, 5, 5, 2);
  g_ScriptVars[SCRIPT_VAR_OBJECT_USED + 1] = -1;
  CollectMapObjectStates(&view_);
  const MapObjectStates& a = g_MapObjectStates[MAP_STATE_LAYER_A];
  ASSERT_EQ(a.numbers.size(), 152u - 22u);  // i % 7 == 3 for 22 of them
  ASSERT_EQ(a.cells.size(), a.numbers.size());
  EXPECT_EQ(a.cells[0].column, 0);
  EXPECT_EQ(a.cells[1].column, 1);
  EXPECT_EQ(a.cells[3].column, 4);  // the used object at 3 is left out
  EXPECT_EQ(a.cells.back().column, 151 % 20);
  EXPECT_EQ(a.cells.back().row, 151 / 20);
  const MapObjectStates& b = g_MapObjectStates[MAP_STATE_LAYER_B];
  ASSERT_EQ(b.numbers.size(), 1u);
  // Object 2 is listed though its table frame is -1, so the lists do not look at frames.
  EXPECT_EQ(b.numbers[0], 2);
  EXPECT_EQ(b.cells[0].column, 5);
  // No map: nothing listed.
  CollectMapObjectStates(nullptr);
  EXPECT_TRUE(g_MapObjectStates[MAP_STATE_LAYER_A].numbers.empty());
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
