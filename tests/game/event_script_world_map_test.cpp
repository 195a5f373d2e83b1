// The operations on map sprites, event objects and the camera, and every
// operation on the world with hostile operands or outside a scene.
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/input.h"
#include "engine/picture.h"
#include "event_script_world_test_support.h"
#include "game/script/event_script_dialogue.h"
#include "platform/file.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kObject = 3;
constexpr std::int32_t kSmokeScript = 12;

class WorldMapTest : public WorldScriptTest {
 protected:
  void SetUp() override {
    WorldScriptTest::SetUp();
    // Frame 9 of this object's table row comes back later as the frameBase of the marker that
    // EV_SET_EVENT_OBJECT places for it.
    g_EventObjectTable[kObject].frame = 9;
    const std::uint8_t play[] = {0, 0, 0, 0};
    // Registers a four-word script of zeros under kSmokeScript so that EV_ADD_SPRITE has a table
    // entry to attach; TearDown frees it again.
    ASSERT_TRUE(GameScript_Set(kSmokeScript, play));
  }
  void TearDown() override {
    FreeGameScripts();
    WorldScriptTest::TearDown();
  }
  // Returns a reference without a bounds check, so callers pass only coordinates inside the 20 x
  // 15 map.
  const MapCell& CellA(std::int32_t x, std::int32_t y) {
    return *MapLayer_At(game_->mapView->layerA, x, y);
  }
};

TEST_F(WorldMapTest, AddSpritePlacesAScriptedPictureKeptForTheSaveFile) {
  // The operands after the count are the id, the picture, the script index, x, y and the layer;
  // the sprite lands at the draw list's tail.
  ASSERT_TRUE(RunsThrough({EV_ADD_SPRITE, 6, 42, kWorldPictureB, kSmokeScript, 100, 50, 3}));
  const Sprite& smoke = *game_->drawList->tail;
  EXPECT_EQ(smoke.id, 42);
  EXPECT_EQ(smoke.pictureId, kWorldPictureB);
  EXPECT_EQ(smoke.script, GameScript_Get(kSmokeScript));
  EXPECT_EQ(smoke.userValue, kWorldPictureB);
  EXPECT_EQ(smoke.userIndex, kSmokeScript);
  EXPECT_EQ(smoke.x, 100);
  EXPECT_EQ(smoke.y, 50);
  EXPECT_EQ(smoke.layer, 3);
  EXPECT_EQ(smoke.drawMode, 0x2000000);

  // GAME_SCRIPT_COUNT is one past the last script index.
  ASSERT_TRUE(RunsThrough({EV_ADD_SPRITE, 6, 43, kWorldPictureB, GAME_SCRIPT_COUNT, 0, 0, 1}));
  EXPECT_EQ(game_->drawList->tail->script, nullptr) << "a script outside the table is none";
}

// A preloaded picture stays in the cache behind an invisible sprite: a later
// sprite of it reads no file (it still shows when the file has gone since).
TEST_F(WorldMapTest, PreloadPictureKeepsItCachedForLaterSprites) {
  // Baseline count: exactly one entry is added by the preload and none by the later sprite.
  const std::int32_t cached = cache_.count;
  ASSERT_TRUE(RunsThrough({EV_PRELOAD_PICTURE, 1, kWorldPictureB}));
  const Sprite& holder = *game_->drawList->tail;
  EXPECT_EQ(holder.pictureId, kWorldPictureB);
  EXPECT_EQ(holder.visible, 0);
  EXPECT_EQ(cache_.count, cached + 1);
  // With the file gone, the later sprite can only have got its picture from the cache.
  ASSERT_TRUE(plat::RemoveFile("b.pic"));

  ASSERT_TRUE(RunsThrough({EV_ADD_SPRITE, 6, 42, kWorldPictureB, -1, 0, 0, 1}));
  const Sprite& shown = *game_->drawList->tail;
  EXPECT_EQ(shown.picture, holder.picture);
  ASSERT_NE(shown.picture, nullptr);
  // 120 is the frame count of the pictures written in the fixture's setup.
  EXPECT_EQ(Picture_FrameCount(*shown.picture), 120);
  EXPECT_EQ(cache_.count, cached + 1);
  // An empty list shows the loader never reported the removed file.
  EXPECT_TRUE(plat::headless::MessageBoxes().empty());
}

// Id 0 is every sprite's default: only a script's own sprites go, also after
// their animation rewrote the draw-mode word.
TEST_F(WorldMapTest, RemoveSpriteTakesOnlySpritesAScriptPlaced) {
  // Both spawned sprites keep the default id 0, so removing id 0 must leave them alone.
  SpawnDrawListSprite();  // the cursor
  SpawnDrawListSprite();  // the clock
  const std::size_t before = Sprites().size();
  ASSERT_TRUE(RunsThrough({EV_REMOVE_SPRITE, 1, 0}));
  EXPECT_EQ(Sprites().size(), before);

  // Two script sprites share id 0; Sprites() walks head to tail and additions go to the tail, so
  // index `before` is the one with picture A.
  ASSERT_TRUE(RunsThrough({EV_ADD_SPRITE, 6, 0, kWorldPictureA, -1, 0, 0, 1, EV_ADD_SPRITE, 6, 0,
                           kWorldPictureB, -1, 0, 0, 1}));
  Sprite* first = Sprites()[before];
  first->drawMode = 0;  // as the animation's DrawMode leaves it
  ASSERT_TRUE(RunsThrough({EV_REMOVE_SPRITE, 1, 0}));
  const std::vector<Sprite*> after = Sprites();
  // One EV_REMOVE_SPRITE call took exactly one of the two id-0 script sprites, the one nearer the
  // head.
  ASSERT_EQ(after.size(), before + 1);
  EXPECT_EQ(after.back()->pictureId, kWorldPictureB) << "the first of them went";
  // The leader's sprite, spawned first by the fixture, still heads the list.
  EXPECT_EQ(after[0], leader_->sprite);
  // No sprite has id 7, so nothing is removed.
  ASSERT_TRUE(RunsThrough({EV_REMOVE_SPRITE, 1, 7}));
  EXPECT_EQ(Sprites().size(), before + 1);
}

TEST_F(WorldMapTest, SetEventObjectAnchorsTheObjectWithAMarkerAndUpdatesTheSaveLists) {
  // The operands are the object number, then the cell's x and y on layer A.
  ASSERT_TRUE(RunsThrough({EV_SET_EVENT_OBJECT, 3, kObject, 5, 6}));
  EXPECT_EQ(CellA(5, 6).flags & MCF_EVENT_OBJECT, MCF_EVENT_OBJECT);
  EXPECT_EQ(CellA(5, 6).eventObject, kObject);
  const Sprite& marker = *game_->drawList->tail;
  EXPECT_EQ(marker.pictureId, MAP_ITEMS_PICTURE);
  EXPECT_EQ(marker.layer, 1);
  EXPECT_EQ(marker.drawMode, 0);
  // For cell (5, 6) the marker sits at pixel (66, 78); frameBase comes from the object's row and
  // userValue/userIndex keep the cell.
  EXPECT_EQ(marker.x, 66);
  EXPECT_EQ(marker.y, 78);
  EXPECT_EQ(marker.frameBase, 9);
  EXPECT_EQ(marker.frameCount, 1);
  EXPECT_EQ(marker.userValue, 5);
  EXPECT_EQ(marker.userIndex, 6);
  EXPECT_EQ(marker.onFrameEnd, KeepEventMarkerAlive);
  // Layer A's save list now holds the object number once.
  ASSERT_EQ(g_MapObjectStates[MAP_STATE_LAYER_A].numbers.size(), 1U);
  EXPECT_EQ(g_MapObjectStates[MAP_STATE_LAYER_A].numbers[0], kObject);

  // A negative object takes the cell's object away, with no marker.
  const std::size_t sprites = Sprites().size();
  ASSERT_TRUE(RunsThrough({EV_SET_EVENT_OBJECT, 3, -1, 5, 6}));
  EXPECT_EQ(CellA(5, 6).flags & MCF_EVENT_OBJECT, 0);
  EXPECT_EQ(CellA(5, 6).flags & MCF_WALKABLE, MCF_WALKABLE);
  EXPECT_EQ(Sprites().size(), sprites);
  EXPECT_TRUE(g_MapObjectStates[MAP_STATE_LAYER_A].numbers.empty());
  // Calls the marker's frame-end callback directly: once its cell no longer holds the object, the
  // old marker hides instead of being removed.
  KeepEventMarkerAlive(game_->drawList->tail);
  EXPECT_EQ(game_->drawList->tail->visible, 0) << "the old marker hides";
}

TEST_F(WorldMapTest, SetEventObjectOffTheMapOrOutsideTheTableChangesNothing) {
  // Snapshot of every cell, compared byte by byte after the loop.
  const std::vector<MapCell> cells = game_->mapView->layerA.cells;
  const std::size_t sprites = Sprites().size();
  // Cases: one column or row past each edge, negative coordinates, a negative object off the map,
  // and object numbers at or far past the table's capacity.
  for (auto [object, x, y] : {std::tuple{kObject, kMapColumns, 0},
                              {kObject, 0, kMapRows},
                              {kObject, -1, 0},
                              {kObject, 0, -1},
                              {-1, -1, -1},
                              {EVENT_OBJECT_TABLE_CAPACITY, 1, 1},
                              {std::numeric_limits<std::int32_t>::max(), 1, 1}}) {
    ASSERT_TRUE(RunsThrough({EV_SET_EVENT_OBJECT, 3, object, x, y})) << object << " " << x;
  }
  EXPECT_EQ(std::memcmp(cells.data(), game_->mapView->layerA.cells.data(),
                        cells.size() * sizeof(MapCell)),
            0);
  EXPECT_EQ(Sprites().size(), sprites);
}

TEST_F(WorldMapTest, CenterAndScrollMoveTheCamera) {
  MapView& view = *game_->mapView;
  ASSERT_TRUE(RunsThrough({EV_CENTER_CAMERA, 2, 400, 300}));
  EXPECT_EQ(view.cameraX, -MAP_VIEW_WIDTH) << "the view ends at the empty picture's edge";
  EXPECT_EQ(view.cameraY, -MAP_VIEW_HEIGHT);

  // Operands are target x, target y and a step; a step of 0 finishes on the first resume.
  SetScript(1, {EV_SCROLL_CAMERA, 3, 0, 0, 0, EV_SET_VAR, 2, kRanVar, 1});
  ASSERT_EQ(Start(1), 1);
  EXPECT_EQ(game_->scriptWaiting, 1);
  // The click is consumed by the resume, as the next check shows.
  game_->inputBits = MB_LEFT_CLICK;
  EXPECT_EQ(Resume(), 0) << "a step of 0 arrives at once";
  EXPECT_EQ(game_->inputBits, 0);
  EXPECT_EQ(game_->scriptWaiting, 0);
  EXPECT_EQ(g_ScriptVars[kRanVar], 1);

  view.cameraX = view.cameraY = 0;
  SetScript(1, {EV_SCROLL_CAMERA, 3, 0, 0, 4, EV_SET_VAR, 2, kRanVar, 2});
  // Camera and target both start at 0; the target is moved to 8 only after Start, so the waiting
  // scroll has somewhere to go.
  view.scrollTargetX = 0;
  ASSERT_EQ(Start(1), 1);
  view.scrollTargetX = 8;  // a target two steps away
  view.scrollTargetY = 0;
  // With step 4: the first resume moves 0 to 4 and keeps waiting, the second reaches 8, ends the
  // wait and lets the script set kRanVar to 2.
  EXPECT_EQ(Resume(), 1);
  EXPECT_EQ(view.cameraX, 4);
  EXPECT_EQ(Resume(), 0);
  EXPECT_EQ(view.cameraX, 8);
  EXPECT_EQ(g_ScriptVars[kRanVar], 2);
}

// Screen banks run scripts too: with no scene (no leader, actors, map or
// draw list) every operation on the world goes on without effect, whatever
// its operands.
TEST_F(WorldMapTest, OutsideASceneEveryWorldOperationGoesOn) {
  // Removes the actors, the draw list and the map view, and clears the leader, focus and talk
  // partner.
  TearDownScene();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  for (std::int32_t opcode : {EV_ADD_ACTOR,
                              EV_SET_LEADER_SPEED,
                              EV_SET_EVENT_OBJECT,
                              EV_REMOVE_ACTOR,
                              EV_SET_ACTOR_DIRECTION,
                              EV_SET_ACTOR_SCHEDULE_OFF,
                              EV_MOVE_ACTOR,
                              EV_SET_ACTOR_ACTION,
                              EV_ADD_SPRITE,
                              EV_REMOVE_SPRITE,
                              EV_SET_CHARACTER_ANIM_SET,
                              EV_SET_ACTOR_TILE,
                              EV_CENTER_CAMERA,
                              EV_SET_FOCUS_ACTOR,
                              EV_SCROLL_CAMERA,
                              EV_SHOW_ACTOR_LABEL,
                              EV_HIDE_ACTOR_LABEL,
                              EV_MAKE_LEADER,
                              EV_IF_ACTOR_MOVING,
                              EV_IF_ACTOR_AT,
                              EV_WAIT_ACTOR_STOPPED,
                              EV_PLAY_LEADER_ANIMATION,
                              EV_SET_LEADER_LAYER}) {
    for (std::int32_t value : {0, -1, kMin, kMax}) {
      // Each script is the opcode, its operand count, that many copies of the value, then the
      // EV_SET_VAR marker that proves the script ran past it.
      std::vector<std::int32_t> words{opcode, EventOperandCount(opcode)};
      words.insert(words.end(), static_cast<std::size_t>(EventOperandCount(opcode)), value);
      words.insert(words.end(), {EV_SET_VAR, 2, kRanVar, 1});
      SetScript(1, words);
      g_ScriptVars[kRanVar] = 0;
      // Cleared on every pass so a wait left by the previous opcode cannot hold this one.
      game_->scriptWaiting = 0;
      const int first = Start(1);
      // The waits hold once, as a first run does; resumed they find nothing.
      if (first == 1) {
        EXPECT_EQ(Resume(), 0) << opcode;
      }
      EXPECT_EQ(g_ScriptVars[kRanVar], 1) << opcode << " with " << value;
    }
  }
}

// Inside a scene the same hostile operands are harmless too (the sanitizers
// watch).
TEST_F(WorldMapTest, HostileOperandsInASceneAreHarmless) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Scene changes, battles, picture shows, returning to title and text-file changes are skipped,
  // as are opcodes with a negative operand count, since the operand fill below is sized by that
  // count.
  for (std::int32_t opcode = FIRST_STORY_OPCODE; opcode <= LAST_STORY_OPCODE; ++opcode) {
    if (opcode == EV_CHANGE_SCENE || opcode == EV_BATTLE || opcode == EV_PICTURE_SHOW ||
        opcode == EV_RETURN_TO_TITLE || opcode == EV_SET_TEXT_FILE ||
        EventOperandCount(opcode) < 0) {
      continue;
    }
    for (std::int32_t value : {-1, kMin, kMax}) {
      std::vector<std::int32_t> words{opcode, EventOperandCount(opcode)};
      words.insert(words.end(), static_cast<std::size_t>(EventOperandCount(opcode)), value);
      SetScript(1, words);
      game_->scriptWaiting = 0;
      Start(1);
      // Clears any box an operation raised so that it does not carry into the next run.
      DiscardMessageBox(game_);
      game_->scriptWaiting = 0;
    }
  }
  // After every hostile run the fixture's leader must still lead and still head the actor list.
  EXPECT_EQ(game_->leader, leader_);
  EXPECT_EQ(game_->actors->head, leader_);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
