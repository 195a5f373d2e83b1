// Field play: the leader's walk and run, vigor, encounters, objects, talking,
// triggers and exits, characters on paths, the day clock and the shake.
#include <set>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/script_vars.h"
#include "engine/surface.h"
#include "game/field_test_support.h"
#include "game/ui/cursor_shape.h"
#include "game/world/direction.h"
#include "game/world/field_actors.h"
#include "game/world/field_frame.h"
#include "game/world/field_hud.h"
#include "game/world/field_pointer.h"
#include "game/world/field_walk.h"
#include "game/world/path_finder.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Script variable that the test scripts set to a value of their own, so its value tells which
// script ran.
constexpr std::int32_t kUsedVar = 2600;

class FieldPlayTest : public FieldTest {
 protected:
  Actor& Leader() { return *game_->leader; }
  // One field frame with this button word.
  void Frame(std::int32_t bits) {
    game_->inputBits = bits;
    UpdateField(game_);
  }
  // The cursor sprite's first frame; comparing it with g_CursorShapes entries tells which cursor
  // shape is shown.
  std::int32_t CursorBase() const { return game_->cursorSprite->frameBase; }
};

// A second click less than 500 ms after the first runs only outdoors (scene 0) and only with vigor
// above 0. Running moves at speed 5 and walking at 4; both clicks step one cell east, from 41 to
// 42.
TEST_F(FieldPlayTest, ClicksCloserThanHalfASecondRunOutdoorsOnly) {
  struct Case {
    std::int32_t scene;
    std::uint32_t gap;
    std::int32_t vigor;
    std::int32_t gait;
  };
  for (const Case c : {Case{0, 499, 100, ACTOR_GAIT_RUN}, Case{0, 500, 100, ACTOR_GAIT_WALK},
                       Case{1, 100, 100, ACTOR_GAIT_WALK}, Case{0, 100, 0, ACTOR_GAIT_WALK}}) {
    SCOPED_TRACE(c.gap);
    TearDown();
    SetUp();
    Enter(c.scene);
    PointAtCell(46, 30);
    plat::headless::SetTimeMs(10000);
    Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
    EXPECT_EQ(game_->leaderGait, ACTOR_GAIT_WALK);
    EXPECT_EQ(Leader().tileX, 41);
    EXPECT_EQ(Leader().action, ACTOR_ACTION_WALK);
    plat::headless::SetTimeMs(10000 + c.gap);
    // With the timer cleared, the second frame can move the leader on to cell 42.
    Leader().timer = 0;
    game_->party[0]->vigor = c.vigor;
    Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
    EXPECT_EQ(game_->leaderGait, c.gait);
    EXPECT_EQ(Leader().tileX, 42);
    EXPECT_EQ(Leader().speed, c.gait == ACTOR_GAIT_RUN ? 5 : 4);
  }
}

TEST_F(FieldPlayTest, AWallTurnsTheLeaderOrThePathFinderStepsAround) {
  // Clearing the flags of (41, 30) blocks the cell directly east of the leader's start.
  map_.layerA[static_cast<std::size_t>(30 * kFieldMapColumns + 41)].flags = 0;
  Enter(0);
  PointAtCell(46, 30);
  Frame(MB_LEFT_CLICK | MB_LEFT_HELD);
  // Blocked straight ahead: the path's first step goes round the wall.
  EXPECT_EQ(Leader().tileX, 41);
  EXPECT_NE(Leader().tileY, 30);
  EXPECT_EQ(g_EncounterSteps, 1);
  EXPECT_EQ(game_->leaderIdleTicks, 1);
  // Released: the leader stands facing the pointer.
  Leader().timer = 0;
  PointAtCell(41, 45);
  Frame(0);
  EXPECT_EQ(Leader().action, ACTOR_ACTION_STAND);
  EXPECT_EQ(Leader().direction, 4);
}

// The pointer's offset from the leader is held to the table's range: far to the right reads column
// 39, far to the left (camera at -100000) reads -40.
TEST_F(FieldPlayTest, PointerFarOffTheTableStillGivesADirection) {
  Enter(0);
  game_->mouseX = 65535;
  game_->mouseY = 300;
  Frame(0);
  EXPECT_EQ(CursorBase(), g_CursorShapes[1 + DirectionTableValue(39, 0)].firstFrame);
  game_->mapView->cameraX = -100000;
  EXPECT_EQ(LeaderPointerDirection(game_), DirectionTableValue(-40, 0));
}

// VigorFillRow maps vigor onto 128 rows counted from the top: 50 of 100 gives row 64, and values
// below 0 or above the maximum are held at 128 and 0. The fill colour 0x07E0 starts at gauge row
// 64 (y 464 + 64). Standing adds 1 and running takes 2, so 51 becomes 49.
TEST_F(FieldPlayTest, VigorGaugeShowsHalfAndRunningDrains) {
  Enter(0);
  game_->party[0]->vigor = 50;
  EXPECT_EQ(VigorFillRow(50, 100), 64);
  EXPECT_EQ(VigorFillRow(100, 100), 0);
  EXPECT_EQ(VigorFillRow(0, 100), 128);
  EXPECT_EQ(VigorFillRow(-5, 100), 128);
  EXPECT_EQ(VigorFillRow(std::int64_t{1} << 40, 100), 0);
  UpdateVigorGauge(game_);
  Surface& back = *game_->backSurface;
  EXPECT_NE(Surface_GetPixel(back, 783, 464 + 63), 0x07E0U);
  EXPECT_EQ(Surface_GetPixel(back, 783, 464 + 64), 0x07E0U);
  EXPECT_EQ(game_->party[0]->vigor, 51);  // standing refills
  Leader().action = ACTOR_ACTION_RUN;
  UpdateVigorGauge(game_);
  EXPECT_EQ(game_->party[0]->vigor, 49);
  // A level outside the table, or no maximum: nothing at all.
  for (const auto& [level, maximum] : {std::pair{0, 100}, std::pair{101, 100}, std::pair{1, 0}}) {
    game_->party[0]->level = level;
    g_VigorTable[0].maxVigor = maximum;
    UpdateVigorGauge(game_);
    EXPECT_EQ(game_->party[0]->vigor, 49);
  }
}

// An encounter step is a frame with the button held on the way, not a cell:
// walking ten cells counts two steps a cell outdoors, three indoors.
TEST_F(FieldPlayTest, EncounterStepsCountHeldFrames) {
  for (const auto& [scene, framesPerCell] : {std::pair{0, 2}, std::pair{1, 3}}) {
    SCOPED_TRACE(scene);
    TearDown();
    SetUp();
    Enter(scene);
    PointAtCell(70, 30);
    // Ten cells take 20 held frames outdoors and 30 indoors, from x 40 to 50.
    for (int frame = 0; frame < 10 * framesPerCell; ++frame) {
      Frame(MB_LEFT_HELD);
    }
    EXPECT_EQ(Leader().tileX, 50);
    EXPECT_EQ(g_EncounterSteps, 10 * framesPerCell);
  }
}

// Each roll makes exactly one draw, even at 80 steps, where none succeeds. At 81 steps a roll
// succeeds when its draw % 100 < 10, so the replayed draws 0 to 999 predict the count; at 10000
// steps all 50 rolls succeed.
TEST_F(FieldPlayTest, EncounterRollsDrawOnceAndFollowTheStepCount) {
  Enter(0);
  const auto pendingAt = [this](std::int32_t steps, int rolls) {
    int pending = 0;
    for (int i = 0; i < rolls; ++i) {
      g_EncounterSteps = steps;
      game_->encounterPending = 0;
      RollEncounter(game_);
      pending += game_->encounterPending;
    }
    return pending;
  };
  ResetGameRand();
  EXPECT_EQ(pendingAt(80, 1000), 0);
  // One draw a roll: the generator stands 1000 draws on.
  std::vector<std::int32_t> replay;
  ResetGameRand();
  for (int i = 0; i < 2000; ++i) {
    replay.push_back(GameRand());
  }
  ResetGameRand();
  pendingAt(80, 1000);
  EXPECT_EQ(GameRand(), replay[1000]);
  ResetGameRand();
  int expected = 0;
  for (int i = 0; i < 1000; ++i) {
    expected += replay[static_cast<std::size_t>(i)] % 100 < 10 ? 1 : 0;
  }
  EXPECT_EQ(pendingAt(81, 1000), expected);
  EXPECT_GT(expected, 50);
  EXPECT_EQ(pendingAt(10000, 50), 50);
}

// Group numbers start at 1: fight 1 names group 3, which reads g_MonsterGroup[2] and finds person
// 7, so a battle starts. Fight 4's group 4 reads the emptied g_MonsterGroup[3]; group 501, a group
// list starting with -1, and zones -1 and 1000 start nothing. The step count is cleared in every
// case.
TEST_F(FieldPlayTest, APendingEncounterStartsABattleOnlyWithAPersonInTheGroup) {
  Enter(0);
  g_FightTable[1].groups[0] = 3;
  g_FightTable[1].groups[1] = -1;
  g_FightTable[2].groups[0] = 501;
  g_FightTable[2].groups[1] = -1;
  g_FightTable[3].groups[0] = -1;
  g_FightTable[4].groups[0] = 4;
  g_FightTable[4].groups[1] = -1;
  for (MonsterGroupSlot& slot : g_MonsterGroup[3].slots) {
    slot.person = -1;
  }
  g_MonsterGroup[2].slots[4].person = 7;
  struct Case {
    std::int16_t zone;
    std::int32_t state;
  };
  for (const Case c : {Case{1, GS_BATTLE_START}, Case{2, GS_FIELD}, Case{3, GS_FIELD},
                       Case{4, GS_FIELD}, Case{-1, GS_FIELD}, Case{1000, GS_FIELD}}) {
    SCOPED_TRACE(c.zone);
    CellA(40, 30).encounterZone = c.zone;
    game_->state = GS_FIELD;
    game_->encounterPending = 1;
    g_EncounterSteps = 90;
    UpdateFieldDebugAndEncounter(game_);
    EXPECT_EQ(g_EncounterSteps, 0);
    EXPECT_EQ(game_->state, c.state);
  }
  // Zone 4 sets fightId even though no battle starts, and the out-of-range zones after it leave
  // fightId unchanged.
  EXPECT_EQ(game_->fightId, 4);
}

class FieldObjectTest : public FieldPlayTest {
 protected:
  void SetUp() override {
    FieldPlayTest::SetUp();
    // Object 0: a visible one-shot chest at (45, 30); object 1: an invisible
    // sign at (45, 40). Both can be clicked one cell around and used from
    // two cells around.
    g_EventObjectTable[0] = EventObjectRecord{{}, 0, 1, 10, 1, 1, 2, 2};
    g_EventObjectTable[1] = EventObjectRecord{{}, -1, 2, 10, 1, 1, 2, 2};
    // Marks the two layer 0 cells as event objects and stores each cell's object index.
    for (const auto& [n, x, y] : {std::tuple{0, 45, 30}, std::tuple{1, 45, 40}}) {
      MapCell& cell = datakit::MapFile_Cell(map_, 0, x, y);
      cell.flags |= MCF_EVENT_OBJECT;
      cell.eventObject = static_cast<std::int16_t>(n);
    }
    Enter(0, [](datakit::ScriptBankBuilder& bank, datakit::ScriptWriter&) {
      bank.Script(bank.ScriptAt(1)).SetVar(kUsedVar, 1);
      bank.Script(bank.ScriptAt(2)).SetVar(kUsedVar, 2);
    });
  }
  // The shown markers of one-shot objects.
  int Markers() {
    int markers = 0;
    for (Sprite* s = game_->drawList->head; s != nullptr; s = s->next) {
      // Counts only visible sprites that show MAP_ITEMS_PICTURE.
      markers += s->pictureId == MAP_ITEMS_PICTURE && s->visible != 0 ? 1 : 0;
    }
    return markers;
  }
};

// The pointer is one cell from the chest, close enough to change the cursor to shape 10, but the
// leader at (40, 30) is five cells away, beyond the two-cell use range, so nothing runs and the
// object stays.
TEST_F(FieldObjectTest, OutOfReachOnlyTheCursorChanges) {
  PointAtCell(46, 31);
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(CursorBase(), g_CursorShapes[10].firstFrame);
  EXPECT_EQ(g_ScriptVars[kUsedVar], 0);
  EXPECT_NE(CellA(45, 30).flags & MCF_EVENT_OBJECT, 0);
}

// From (43, 31) the chest is within two cells. Using it runs script 1, sets its used variable to
// -1, clears the cell's flag and records the object in the layer A state list; the marker goes
// only on the next frame, and a second click does nothing.
TEST_F(FieldObjectTest, AVisibleOneShotIsUsedUpAndTheMarkerGoes) {
  MoveLeader(43, 31);
  EXPECT_EQ(Markers(), 1);
  PointAtCell(44, 29);
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(g_ScriptVars[kUsedVar], 1);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_OBJECT_USED + 0], -1);
  EXPECT_EQ(CellA(45, 30).flags & MCF_EVENT_OBJECT, 0);
  EXPECT_EQ(g_MapObjectStates[MAP_STATE_LAYER_A].numbers, std::vector<std::int32_t>{1});
  EXPECT_EQ(g_CurrentScriptIndex, 1);
  EXPECT_EQ(Leader().tileX, 43);  // the click did not walk
  Frame(0);
  EXPECT_EQ(Markers(), 0);
  g_ScriptVars[kUsedVar] = 0;
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(g_ScriptVars[kUsedVar], 0);
}

// The invisible sign runs script 2 on each of three clicks, and its used variable stays 0.
TEST_F(FieldObjectTest, AnInvisibleObjectIsUsedAgainAndAgain) {
  MoveLeader(45, 38);
  for (int use = 0; use < 3; ++use) {
    g_ScriptVars[kUsedVar] = 0;
    PointAtCell(45, 41);
    Frame(MB_RIGHT_CLICK);
    EXPECT_EQ(g_ScriptVars[kUsedVar], 2);
  }
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_OBJECT_USED + 1], 0);
}

// FindEventObjectAt takes x and y by reference and rewrites them to the object's cell, here (30,
// 30) from (31, 29); an empty spot gives -1.
TEST_F(FieldObjectTest, TheLayerBListNeedsTheLeaderOnSpriteLayerTwo) {
  MapCell& cell = *MapLayer_At(game_->mapView->layerB, 30, 30);
  cell.flags |= MCF_EVENT_OBJECT;
  cell.eventObject = 1;
  // The layer B cell is edited after entering, so its object states are collected again before the
  // lookup.
  CollectMapObjectStates(game_->mapView);
  std::int32_t x = 31;
  std::int32_t y = 29;
  const std::int32_t index = FindEventObjectAt(x, y);
  EXPECT_EQ(static_cast<std::uint32_t>(index), FIELD_OBJECT_LAYER_B);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 30);
  MoveLeader(31, 31);
  // The leader is near enough, but the layer B object counts only once the leader's sprite is on
  // layer 2.
  EXPECT_FALSE(IsPlayerInEventObject(game_, index));
  Leader().sprite->layer = 2;
  EXPECT_TRUE(IsPlayerInEventObject(game_, index));
  x = 0;
  y = 0;
  EXPECT_EQ(FindEventObjectAt(x, y), -1);
}

// The partner at (45, 30) is five cells away: it is chosen and the cursor turns to talk, but no
// talk starts. At (43, 26), an offset of (3, -4), the leader faces 1 and the partner 5, matching
// FacingTableValue(3, -4) and (-3, 4).
TEST_F(FieldPlayTest, TalkingTurnsBothWithinFourCellsAndTheCloseEndsIt) {
  Enter(0, [](datakit::ScriptBankBuilder& bank, datakit::ScriptWriter&) {
    datakit::SayBox box;
    box.boxPicture = kFieldBoxPicture;
    box.textId = kFieldSayText;
    bank.Script(bank.ScriptAt(3)).SayRightClick(box);
  });
  Actor& far = AddCharacter(45, 30);
  far.talkScript = 3;
  PointAtCell(45, 30);
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->talkPartner.actor, &far);
  EXPECT_EQ(CursorBase(), g_CursorShapes[FIELD_CURSOR_TALK].firstFrame);
  EXPECT_EQ(far.talking, 0);
  EXPECT_EQ(game_->scriptWaiting, 0);

  Actor& partner = AddCharacter(43, 26);
  partner.talkScript = 3;
  PointAtCell(43, 26);
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(partner.talking, 1);
  EXPECT_EQ(partner.direction, 5);
  EXPECT_EQ(Leader().direction, 1);
  EXPECT_EQ(g_CurrentScriptIndex, 3);
  ASSERT_EQ(game_->scriptWaiting, 1);
  ASSERT_NE(game_->sayBoxSprite, nullptr);
  // The talk's click showed the text whole: the next right click closes.
  Frame(MB_RIGHT_CLICK);
  EXPECT_EQ(game_->scriptWaiting, 0);
  EXPECT_EQ(partner.talking, 0);
  EXPECT_EQ(game_->talkPartner.actor, nullptr);
}

TEST_F(FieldPlayTest, FacingTableKeepsItsLeaningRows) {
  // No offset at all, and an offset of 11 along a row, both give 8.
  EXPECT_EQ(FacingTableValue(0, 0), 8);
  EXPECT_EQ(FacingTableValue(3, -4), 1);
  EXPECT_EQ(FacingTableValue(-3, 4), 5);
  EXPECT_EQ(FacingTableValue(3, 4), 3);   // row 4: seven 3s
  EXPECT_EQ(FacingTableValue(-2, 4), 4);  // row 4: four 4s from dx -3
  EXPECT_EQ(FacingTableValue(-4, 9), 4);  // row 9: eight 4s from dx -4
  EXPECT_EQ(FacingTableValue(4, 9), 3);
  EXPECT_EQ(FacingTableValue(11, 0), 8);
}

// The trigger cell under the leader runs script 4 even though a script is waiting and script 9 is
// current, and it becomes the current script.
TEST_F(FieldPlayTest, TriggerCellsRunAlsoWhileAScriptWaits) {
  map_.layerA[static_cast<std::size_t>(30 * kFieldMapColumns + 40)].flags |= MCF_TRIGGER;
  map_.layerA[static_cast<std::size_t>(30 * kFieldMapColumns + 40)].triggerScript = 4;
  Enter(0, [](datakit::ScriptBankBuilder& bank, datakit::ScriptWriter&) {
    bank.Script(bank.ScriptAt(4)).SetVar(kUsedVar, 4);
  });
  EXPECT_EQ(g_ScriptVars[kUsedVar], 0);
  game_->scriptWaiting = 1;
  g_CurrentScriptIndex = 9;
  Frame(0);
  EXPECT_EQ(g_ScriptVars[kUsedVar], 4);
  EXPECT_EQ(g_CurrentScriptIndex, 4);
}

// An exit to a scene that does not exist (2000) is walked over and logged once per visit. Standing
// on the good exit at (41, 30) unloads the scene with stateArg 1. A layer B exit also shows the
// exit cursor.
TEST_F(FieldPlayTest, ExitsLeadToTheirSceneButABadTargetIsWalkedOver) {
  MapCell& exit = map_.layerA[static_cast<std::size_t>(30 * kFieldMapColumns + 41)];
  exit.flags |= MCF_EXIT;
  exit.exitTarget = 1;
  MapCell& bad = map_.layerA[static_cast<std::size_t>(30 * kFieldMapColumns + 42)];
  bad.flags |= MCF_EXIT;
  bad.exitTarget = 2000;
  map_.layerB[static_cast<std::size_t>(20 * kFieldMapColumns + 44)].flags |= MCF_EXIT;
  Enter(0);
  Log_Construct(&g_Log);
  // Counts the lines in the log file that name the bad scene.
  const auto badExitLines = [] {
    const std::string log = ReadFile("ZEF.log");
    std::size_t lines = 0;
    for (std::size_t at = log.find("names scene 2000"); at != std::string::npos;
         at = log.find("names scene 2000", at + 1)) {
      ++lines;
    }
    return lines;
  };
  // The pointer over an exit of either layer shows the exit cursor.
  for (const auto& [column, row] : {std::pair{41, 30}, std::pair{44, 20}}) {
    PointAtCell(column, row);
    Frame(0);
    EXPECT_EQ(CursorBase(), g_CursorShapes[FIELD_CURSOR_EXIT].firstFrame) << column;
  }
  MoveLeader(42, 30);
  Frame(0);
  Frame(0);
  EXPECT_EQ(game_->state, GS_FIELD);
  EXPECT_EQ(badExitLines(), 1U);
  // Once a visit: the same scene entered again logs it again.
  UnloadScene(game_);
  Enter(0);
  MoveLeader(42, 30);
  Frame(0);
  EXPECT_EQ(badExitLines(), 2U);
  MoveLeader(41, 30);
  Frame(0);
  EXPECT_EQ(game_->state, GS_UNLOAD_SCENE);
  EXPECT_EQ(game_->stateArg, 1);
}

// The path finder ignores the character at (11, 10), so the walker waits, counting waitTicks up to
// 100. On the 101st frame it plans again; the goal of (10, 10), its own cell, gives no path, so it
// stands. Frame 102 plans to (15, 10) and finds a path without moving yet.
TEST_F(FieldPlayTest, BlockedPathsArePlannedAgainFromTheHundredAndFirstFrame) {
  Enter(0);
  Actor& walker = AddCharacter(10, 10);
  walker.pathGoalX = 15;
  walker.pathGoalY = 10;
  walker.path = FindPath(game_->mapView->layerA, 10, 10, 15, 10, PATH_DEPTH_LIMIT);
  ASSERT_NE(walker.path, nullptr);
  AddCharacter(11, 10);  // stands in the way; the path finder does not see it
  for (int frame = 1; frame <= 100; ++frame) {
    UpdateActorPath(game_, walker);
  }
  EXPECT_EQ(walker.waitTicks, 100);
  walker.pathGoalX = 10;  // a plan from the goal itself finds nothing
  UpdateActorPath(game_, walker);
  EXPECT_EQ(walker.path, nullptr);
  EXPECT_EQ(walker.action, ACTOR_ACTION_STAND);
  EXPECT_EQ(walker.waitTicks, 101);

  walker.waitTicks = 101;
  walker.pathGoalX = 15;
  walker.path = FindPath(game_->mapView->layerA, 10, 10, 15, 10, PATH_DEPTH_LIMIT);
  UpdateActorPath(game_, walker);  // frame 102 plans again, and finds the way
  EXPECT_NE(walker.path, nullptr);
  EXPECT_EQ(walker.waitTicks, 102);
  EXPECT_EQ(walker.tileX, 10);
}

TEST_F(FieldPlayTest, PathsStepAndEndStanding) {
  Enter(0);
  Actor& walker = AddCharacter(10, 10);
  walker.path = FindPath(game_->mapView->layerA, 10, 10, 12, 10, PATH_DEPTH_LIMIT);
  walker.waitTicks = 7;
  // Forty frames are far more than two cells need; the loop stops once the path is gone.
  for (int frame = 0; frame < 40 && walker.path != nullptr; ++frame) {
    UpdateActorPath(game_, walker);
    Actor_Tick(walker);
  }
  EXPECT_EQ(walker.tileX, 12);
  EXPECT_EQ(walker.path, nullptr);
  EXPECT_EQ(walker.waitTicks, 0);
  EXPECT_EQ(walker.action, ACTOR_ACTION_STAND);
}

// 450 frames at 225 per hour change the hour twice, to 2. While the shake variable counts down
// from 10, frames are still presented but the day ticks and the countdown stand still; the 11th
// frame moves both again.
TEST_F(FieldPlayTest, TheHourChangesEvery225FramesAndNotWhileShaking) {
  Enter(0);
  game_->clockRunning = 1;
  int changes = 0;
  for (int frame = 0; frame < 450; ++frame) {
    Frame(0);
    changes += g_HourChanged;
  }
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(game_->hour, 2);
  const std::int32_t ticks = game_->dayTicks;
  g_ScriptVars[SCRIPT_VAR_SCREEN_SHAKE] = 10;
  g_ScriptVars[SCRIPT_VAR_COUNTDOWN] = 20;
  const std::uint64_t presented = plat::headless::LastPresentedFrame().count;
  for (int frame = 0; frame < 10; ++frame) {
    Frame(0);
  }
  EXPECT_EQ(game_->dayTicks, ticks);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_COUNTDOWN], 20);
  EXPECT_EQ(g_ShakeStep, 10);
  EXPECT_EQ(plat::headless::LastPresentedFrame().count, presented + 10);
  Frame(0);
  EXPECT_EQ(game_->dayTicks, ticks + 1);
  EXPECT_EQ(g_ScriptVars[SCRIPT_VAR_COUNTDOWN], 19);
}

// A valid NPC row with a script for the hour runs that script in place of the tick and restores
// the current script index, 8. Rows -1 and 1000 run no script and tick instead, which sets
// depthKey to the sprite's y in both halves. Hour 24 runs nothing.
TEST_F(FieldPlayTest, HourlySchedulesRunInPlaceOfTheTick) {
  Enter(0, [](datakit::ScriptBankBuilder& bank, datakit::ScriptWriter&) {
    bank.Script(bank.ScriptAt(5)).SetVar(kUsedVar, 5);
  });
  g_NPCTable[2].hourScripts[13] = 5;
  Actor& npc = AddCharacter(10, 10);
  npc.npcIndex = 2;
  npc.timer = 0;
  game_->hour = 13;
  g_CurrentScriptIndex = 8;
  g_HourChanged = 1;
  npc.sprite->depthKey = 0;
  RunActorSchedule(game_, npc);
  EXPECT_EQ(g_ScriptVars[kUsedVar], 5);
  EXPECT_EQ(g_CurrentScriptIndex, 8);
  EXPECT_EQ(npc.sprite->depthKey, 0);  // no tick
  g_ScriptVars[kUsedVar] = 0;
  for (const std::int32_t row : {-1, 1000}) {
    npc.npcIndex = row;
    RunActorSchedule(game_, npc);
    EXPECT_EQ(g_ScriptVars[kUsedVar], 0);
    EXPECT_EQ(npc.sprite->depthKey, (120 << 16) | 120);  // ticked
  }
  npc.npcIndex = 2;
  game_->hour = 24;
  RunActorSchedule(game_, npc);
  EXPECT_EQ(g_ScriptVars[kUsedVar], 0);
}

// The field walks the actors while their hourly scripts remove actors: one
// removes itself, another one further down the list that has not had its turn
// yet. The walk goes on over what is left (the sanitizers watch the rest).
TEST_F(FieldPlayTest, HourlyScriptsRemovingActorsDuringTheWalk) {
  constexpr std::int32_t kSelf = 7;
  constexpr std::int32_t kRemover = 8;
  constexpr std::int32_t kLater = 9;
  Enter(0, [](datakit::ScriptBankBuilder& bank, datakit::ScriptWriter&) {
    bank.Script(bank.ScriptAt(5)).Op(EV_REMOVE_ACTOR, {kSelf});
    bank.Script(bank.ScriptAt(6)).Op(EV_REMOVE_ACTOR, {kLater}).SetVar(kUsedVar, 6);
  });
  const std::int32_t hour = 13;
  g_NPCTable[2].hourScripts[hour] = 5;
  g_NPCTable[3].hourScripts[hour] = 6;
  Actor& self = AddCharacter(10, 10);
  self.id = kSelf;
  self.npcIndex = 2;
  Actor& remover = AddCharacter(12, 10);
  remover.id = kRemover;
  remover.npcIndex = 3;
  Actor& later = AddCharacter(14, 10);
  later.id = kLater;
  later.npcIndex = 3;  // would remove itself too, had it still been there
  Actor& last = AddCharacter(16, 10);
  last.id = 10;
  last.sprite->depthKey = 0;
  const std::int32_t drawn = game_->drawList->count;
  game_->hour = hour;
  // 225 day ticks to the hour, as in the hour test.
  game_->dayTicks = hour * 225;
  g_HourChanged = 1;
  Frame(0);
  EXPECT_EQ(g_ScriptVars[kUsedVar], 6);
  std::set<std::int32_t> ids;
  for (Actor* actor = game_->actors->head; actor != nullptr; actor = actor->next) {
    ids.insert(actor->id);
  }
  EXPECT_EQ(ids, (std::set<std::int32_t>{1, kRemover, 10}));
  EXPECT_EQ(game_->drawList->count, drawn - 2);
  // depthKey packs the sprite's y into both 16-bit halves, so a matching value shows that the last
  // actor ticked.
  const std::int32_t y = last.sprite->y;
  EXPECT_EQ(last.sprite->depthKey, (y << 16) | y) << "the actor after the removed ones ticked";
  Frame(0);  // and the next frame walks the shorter list
  EXPECT_EQ(game_->actors->count, 3);
}

TEST_F(FieldPlayTest, ClockFaceDrawsTheHourHandAndTheDayHalf) {
  Enter(0);
  // 13 x 225 ticks is hour 13.
  game_->dayTicks = 13 * 225;
  DrawGameClock(game_);
  Surface& back = *game_->backSurface;
  EXPECT_EQ(Surface_GetPixel(back, 9, 6), 0x100U);
  EXPECT_EQ(Surface_GetPixel(back, 13, 31), 0x104U);
  EXPECT_EQ(Surface_GetPixel(back, 12, 68), 0x102U);
  game_->dayTicks = 3 * 225;
  DrawGameClock(game_);
  EXPECT_EQ(Surface_GetPixel(back, 17, 29), 0x106U);
  EXPECT_EQ(Surface_GetPixel(back, 31, 61), 0x101U);
}

// 5400 idle ticks start action 4. At 7200 the leader moves on to 5 only once its sprite carries
// flag 0x4000, and at 9000 with the flag set it moves to 6.
TEST_F(FieldPlayTest, IdlePosesFollowEachOther) {
  Enter(0);
  game_->leaderIdleTicks = 5400;
  UpdateLeaderIdleAnim(game_);
  EXPECT_EQ(Leader().action, 4);
  game_->leaderIdleTicks = 7200;
  UpdateLeaderIdleAnim(game_);
  EXPECT_EQ(Leader().action, 4);  // not finished yet
  Leader().sprite->flags |= 0x4000;
  UpdateLeaderIdleAnim(game_);
  EXPECT_EQ(Leader().action, 5);
  game_->leaderIdleTicks = 9000;
  Leader().sprite->flags |= 0x4000;
  UpdateLeaderIdleAnim(game_);
  EXPECT_EQ(Leader().action, 6);
}

// With a camera target but no cutscene the camera stays at 80; with the cutscene variable set it
// follows the focus actor to 160. With no focus actor it is left at 33.
TEST_F(FieldPlayTest, TheCameraFollowsTheFocusOnlyInCutscenes) {
  Enter(0);
  Actor& focus = AddCharacter(70, 50);
  game_->focusActor = &focus;
  g_ScriptVars[SCRIPT_VAR_CAMERA_TARGET] = 1;
  Frame(0);
  EXPECT_EQ(game_->mapView->cameraX, 80);
  g_ScriptVars[SCRIPT_VAR_CUTSCENE] = 1;
  Frame(0);
  EXPECT_EQ(game_->mapView->cameraX, 160);
  game_->focusActor = nullptr;
  game_->mapView->cameraX = 33;
  Frame(0);
  EXPECT_EQ(game_->mapView->cameraX, 33);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
