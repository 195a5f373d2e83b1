// The operations on the scene's characters and the leader.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/input.h"
#include "event_script_world_test_support.h"
#include "game/script/event_script_dialogue.h"
#include "game/world/actor_label.h"
#include "game/world/path_finder.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kNpcRow = 4;
constexpr std::int32_t kSmith = 10;

// Gives NPC row 4 animation set 1, which the added actor's sprite picture is checked against.
class WorldActorsTest : public WorldScriptTest {
 protected:
  void SetUp() override {
    WorldScriptTest::SetUp();
    g_NPCTable[kNpcRow].aniSet = 1;
  }
  // Walks the list from its head and returns the first actor with the id, or null if none has it.
  Actor* Find(std::int32_t id) {
    for (Actor* a = game_->actors->head; a != nullptr; a = a->next) {
      if (a->id == id) {
        return a;
      }
    }
    return nullptr;
  }
  // Searches a copy of the draw list for the sprite.
  bool InDrawList(const Sprite* sprite) const {
    const std::vector<Sprite*> sprites = Sprites();
    return std::find(sprites.begin(), sprites.end(), sprite) != sprites.end();
  }
  // The add operation: id, direction, cell, speed, talk script, NPC row.
  static std::vector<std::int32_t> Add(std::int32_t id, std::int32_t direction, std::int32_t x,
                                       std::int32_t y, std::int32_t npc = kNpcRow) {
    // The operands in order are: id, 0, direction, x, y, speed 3, talk script 25 and NPC row.
    return {EV_ADD_ACTOR, 8, id, 0, direction, x, y, 3, 25, npc};
  }
};

TEST_F(WorldActorsTest, AddActorPlacesACharacterOfItsNpcRowOnItsCell) {
  ASSERT_TRUE(RunsThrough(Add(kSmith, 2, 6, 7)));
  Actor* smith = Find(kSmith);
  ASSERT_NE(smith, nullptr);
  // A new actor is appended at the list's tail.
  EXPECT_EQ(game_->actors->tail, smith);
  EXPECT_EQ(smith->tileX, 6);
  EXPECT_EQ(smith->tileY, 7);
  EXPECT_EQ(smith->direction, 2);
  EXPECT_EQ(smith->speed, 3);
  EXPECT_EQ(smith->talkScript, 25);
  EXPECT_EQ(smith->npcIndex, kNpcRow);
  EXPECT_EQ(smith->boxW, 2);
  EXPECT_EQ(smith->boxH, 2);
  EXPECT_EQ(smith->record, nullptr);
  EXPECT_EQ(smith->action, ACTOR_ACTION_STAND);
  ASSERT_NE(smith->sprite, nullptr);
  EXPECT_TRUE(InDrawList(smith->sprite));
  EXPECT_EQ(smith->sprite->drawMode, SCENE_ACTOR_SPRITE_FLAG);
  EXPECT_EQ(smith->sprite->layer, 1);
  // Sprite positions are 12 pixels per cell, so cell 6,7 gives 72,84.
  EXPECT_EQ(smith->sprite->x, 72);
  EXPECT_EQ(smith->sprite->y, 84);
  EXPECT_EQ(smith->sprite->pictureId, kWorldPictureB) << "the NPC row's set";
}

TEST_F(WorldActorsTest, AddActorRefusesCellsOffTheMapAndMendsItsOperands) {
  const std::size_t sprites = Sprites().size();
  for (auto [x, y] : {std::pair{kMapColumns, 0},
                      {0, kMapRows},
                      {-1, 0},
                      {0, -1},
                      {std::numeric_limits<std::int32_t>::min(), 3}}) {
    // Cells at kMapColumns or kMapRows, negative cells and INT32_MIN are refused, but the script
    // still runs through.
    ASSERT_TRUE(RunsThrough(Add(kSmith, 0, x, y))) << x << "," << y;
    EXPECT_EQ(Find(kSmith), nullptr) << x << "," << y;
  }
  // The refused adds leave no sprite behind.
  EXPECT_EQ(Sprites().size(), sprites);

  // Direction 9 is stored as 0 and NPC row NPC_TABLE_CAPACITY as -1, while the bottom-right cell
  // is accepted.
  ASSERT_TRUE(RunsThrough(Add(kSmith, 9, kMapColumns - 1, kMapRows - 1, NPC_TABLE_CAPACITY)));
  Actor* smith = Find(kSmith);
  ASSERT_NE(smith, nullptr) << "the last cell is on the map";
  EXPECT_EQ(smith->direction, 0);
  EXPECT_EQ(smith->npcIndex, -1);
}

TEST_F(WorldActorsTest, RemoveActorTakesItsSpritesAndForgetsFocusAndPartner) {
  Actor& smith = AddActor(kSmith, 8, 8);
  Actor_ShowLabel(smith, 5);
  Sprite* sprite = smith.sprite;
  Sprite* label = smith.labelSprite;
  ASSERT_NE(label, nullptr);
  game_->focusActor = &smith;
  game_->talkPartner = Actor_Ref(&smith);
  ASSERT_TRUE(RunsThrough({EV_REMOVE_ACTOR, 1, kSmith}));
  EXPECT_EQ(Find(kSmith), nullptr);
  EXPECT_FALSE(InDrawList(sprite));
  EXPECT_FALSE(InDrawList(label));
  EXPECT_EQ(game_->focusActor, nullptr);
  EXPECT_EQ(game_->talkPartner.actor, nullptr);
  // Only the leader remains.
  EXPECT_EQ(game_->actors->count, 1);
}

// The partner goes while its conversation's box is open; the box closes on
// a later frame without it.
TEST_F(WorldActorsTest, RemovingTheTalkPartnerLeavesTheOpenBoxSafeToClose) {
  Actor& smith = AddActor(kSmith, 8, 8);
  game_->talkPartner = Actor_Ref(&smith);
  smith.talking = 1;
  datakit::ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(1))
      .Op(EV_REMOVE_ACTOR, {kSmith})
      .Say(datakit::SayBox{kWorldPictureA, 0, 0, -1, 0, 0, -1, 5, 0, 0, 0, 1})
      .SetVar(kRanVar, 1);
  Install(builder);
  // The script holds on the message box, which opens after the partner is removed.
  ASSERT_EQ(Start(1), 1);
  ASSERT_NE(game_->sayBoxSprite, nullptr);
  EXPECT_EQ(game_->talkPartner.actor, nullptr);
  // Each frame ticks the box, clicks, and resumes, for at most three frames until the box has
  // gone.
  for (int frame = 0; frame < 3 && game_->sayBoxSprite != nullptr; ++frame) {
    TickMessageBox(game_->sayBoxSprite);
    game_->inputBits = MB_LEFT_CLICK;
    Resume();
  }
  EXPECT_EQ(game_->sayBoxSprite, nullptr);
  EXPECT_EQ(g_ScriptVars[kRanVar], 1);
}

TEST_F(WorldActorsTest, RemoveActorRefusesTheLeader) {
  ASSERT_TRUE(RunsThrough({EV_REMOVE_ACTOR, 1, kLeaderId}));
  EXPECT_EQ(Find(kLeaderId), leader_);
  // The leader stays in the list, stays the game's leader and keeps its sprite drawn.
  EXPECT_EQ(game_->leader, leader_);
  EXPECT_TRUE(InDrawList(leader_->sprite));
}

// An actor's own script removing it while a walk of the list stands on it:
// the walk goes on from its predecessor.
TEST_F(WorldActorsTest, RemovingTheActorUnderTheListsCursorLeavesTheWalkOnItsPredecessor) {
  AddActor(kSmith, 8, 8);
  Actor& last = AddActor(kSmith + 1, 10, 10);
  // The list order is leader, smith, last, and the cursor stands on smith.
  ActorList_SetCursor(*game_->actors, Find(kSmith));
  ASSERT_TRUE(RunsThrough({EV_REMOVE_ACTOR, 1, kSmith}));
  // Removing the actor under the cursor steps the cursor back to the leader, so the next step of
  // the walk lands on the actor after the removed one.
  EXPECT_EQ(game_->actors->cursor, leader_);
  EXPECT_EQ(ActorList_Next(*game_->actors), &last);
}

TEST_F(WorldActorsTest, DirectionAndScheduleReachEveryActorWithTheId) {
  Actor& a = AddActor(kSmith, 8, 8);
  Actor& b = AddActor(kSmith, 12, 8);
  Actor& other = AddActor(kSmith + 1, 14, 8);
  ASSERT_TRUE(
      RunsThrough({EV_SET_ACTOR_DIRECTION, 2, kSmith, 6, EV_SET_ACTOR_SCHEDULE_OFF, 2, kSmith, 5}));
  EXPECT_EQ(a.direction, 6);
  EXPECT_EQ(b.direction, 6);
  // Only actors with id kSmith change. The actor with the other id keeps direction 0.
  EXPECT_EQ(other.direction, 0);
  // A schedule operand of 5 is stored as 1, and 0 clears it again.
  EXPECT_EQ(a.scheduleOff, 1);
  EXPECT_EQ(b.scheduleOff, 1);
  EXPECT_EQ(other.scheduleOff, 0);
  ASSERT_TRUE(RunsThrough({EV_SET_ACTOR_SCHEDULE_OFF, 2, kSmith, 0}));
  EXPECT_EQ(a.scheduleOff, 0);
}

TEST_F(WorldActorsTest, ActionTileAnimSetLabelFocusAndLeaderSpeed) {
  Actor& smith = AddActor(kSmith, 8, 8);
  smith.npcIndex = kNpcRow;
  auto* record = NewRecord(kSmith);
  smith.record = record;
  ASSERT_TRUE(RunsThrough({EV_SET_ACTOR_ACTION,
                           2,
                           kSmith,
                           5,
                           EV_SET_CHARACTER_ANIM_SET,
                           3,
                           kSmith,
                           0,
                           8,
                           EV_SET_CHARACTER_ANIM_SET,
                           3,
                           kSmith,
                           1,
                           9,
                           EV_SET_CHARACTER_ANIM_SET,
                           3,
                           kSmith,
                           2,
                           10,
                           EV_SHOW_ACTOR_LABEL,
                           2,
                           kSmith,
                           5,
                           EV_SET_FOCUS_ACTOR,
                           1,
                           kSmith,
                           EV_SET_LEADER_SPEED,
                           1,
                           6}));
  EXPECT_EQ(smith.action, 5);
  // Slot 0 sets the record's field animation set and slot 1 its other set.
  EXPECT_EQ(record->fieldAnimSet, 8);
  EXPECT_EQ(record->otherAnimSet, 9);
  EXPECT_EQ(smith.labelTextId, 5);
  EXPECT_NE(smith.labelSprite, nullptr);
  EXPECT_EQ(game_->focusActor, &smith);
  EXPECT_EQ(leader_->speed, 6);
  // Focusing on 99, an id no actor has, clears the focus, and hiding a label resets its text id to
  // -1.
  ASSERT_TRUE(RunsThrough({EV_HIDE_ACTOR_LABEL, 1, kSmith, EV_SET_FOCUS_ACTOR, 1, 99}));
  EXPECT_EQ(smith.labelTextId, -1);
  EXPECT_EQ(game_->focusActor, nullptr);
}

// A trigger under a walking leader: the glide under way ends on the new cell.
TEST_F(WorldActorsTest, SetTileDuringAStepLeavesTheSpriteOnTheNewCell) {
  leader_->speed = 0;
  // Speed 0 and a walk in direction 2 start a step, and a positive timer shows the glide is under
  // way.
  Actor_Move(*leader_, 2, ACTOR_GAIT_WALK, 0, 0);
  ASSERT_GT(leader_->timer, 0);
  ASSERT_TRUE(RunsThrough({EV_SET_ACTOR_TILE, 3, kLeaderId, 1, 2}));
  EXPECT_EQ(leader_->tileX, 1);
  EXPECT_EQ(leader_->tileY, 2);
  // The timer and the sprite's move frames are zeroed, so no leftover glide carries the sprite off
  // the new cell's 12,24.
  EXPECT_EQ(leader_->timer, 0);
  EXPECT_EQ(leader_->sprite->moveFrames, 0);
  EXPECT_EQ(leader_->sprite->x, 12);
  EXPECT_EQ(leader_->sprite->y, 24);
}

// The field walks paths; here the test empties them as the last step would.
TEST_F(WorldActorsTest, MoveGivesAPathThatTheWaitAndTheTestWatchEmpty) {
  Actor& smith = AddActor(kSmith, 2, 2);
  // The move's operands are goal 6,2 and an ignore-blocking flag of 1. The moving test jumps to
  // script 2 when the actor has stopped, otherwise it falls through to the wait.
  SetScript(1, {EV_MOVE_ACTOR, 4, kSmith, 6, 2, 1, EV_IF_ACTOR_MOVING, 2, kSmith, 2,
                EV_WAIT_ACTOR_STOPPED, 1, kSmith, EV_SET_VAR, 2, kRanVar, 1});
  SetScript(2, {EV_SET_VAR, 2, kRanVar, 2});
  ASSERT_EQ(Start(1), 1);
  ASSERT_NE(smith.path, nullptr);
  EXPECT_EQ(smith.pathGoalX, 6);
  EXPECT_EQ(smith.pathGoalY, 2);
  EXPECT_EQ(smith.ignoreBlocking, 1);
  std::int32_t steps = 0;
  // Counting the nodes except the last gives the cells moved: 2 to 6 along row 2 is 4 steps.
  for (const PathNode* node = smith.path; node->next != nullptr; node = node->next) {
    ++steps;
  }
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(game_->scriptWaiting, 1) << "moving: the test went on to the wait";
  EXPECT_EQ(Resume(), 1);
  // Freeing the path stands in for the actor arriving. The wait watches the path, so clearing it
  // ends the hold.
  FreePath(smith.path);
  smith.path = nullptr;
  EXPECT_EQ(Resume(), 0);
  EXPECT_EQ(game_->scriptWaiting, 0);
  EXPECT_EQ(g_ScriptVars[kRanVar], 1);

  ASSERT_EQ(Start(1), 1);
  FreePath(smith.path);
  smith.path = nullptr;
  SetScript(3, {EV_IF_ACTOR_MOVING, 2, kSmith, 2, EV_SET_VAR, 2, kRanVar, 3});
  EXPECT_EQ(Start(3), 0);
  EXPECT_EQ(g_ScriptVars[kRanVar], 2) << "stopped: the test jumps";
}

TEST_F(WorldActorsTest, WaitingOnAnActorThatIsNotThereGoesOn) {
  SetScript(1, {EV_WAIT_ACTOR_STOPPED, 1, 99, EV_SET_VAR, 2, kRanVar, 1});
  // Even with no actor 99, the wait holds for one call before it goes on.
  ASSERT_EQ(Start(1), 1);
  EXPECT_EQ(game_->scriptWaiting, 1);
  EXPECT_EQ(Resume(), 0);
  EXPECT_EQ(g_ScriptVars[kRanVar], 1);
}

TEST_F(WorldActorsTest, IfActorAtContinuesOnTheCellAndJumpsElsewhere) {
  SetScript(2, {EV_SET_VAR, 2, kRanVar, 2});
  // The leader stands on 3,4. Any other cell makes the test jump to script 2, which stores 2.
  for (auto [x, y, result] : {std::tuple{3, 4, 1}, {3, 5, 2}, {4, 4, 2}}) {
    SetScript(1, {EV_IF_ACTOR_AT, 4, kLeaderId, x, y, 2, EV_SET_VAR, 2, kRanVar, 1});
    g_ScriptVars[kRanVar] = 0;
    EXPECT_EQ(Start(1), 0);
    EXPECT_EQ(g_ScriptVars[kRanVar], result) << x << "," << y;
  }
  // With no actor 99, neither the position test nor the moving test stops the run.
  EXPECT_TRUE(RunsThrough({EV_IF_ACTOR_AT, 4, 99, 0, 0, 2, EV_IF_ACTOR_MOVING, 2, 99, 2}));
}

TEST_F(WorldActorsTest, LeaderAnimationHoldsUntilItsFlagsAreExactlyOne) {
  leader_->sprite->frameIndex = 3;
  leader_->sprite->flags = 0x4000;
  leader_->sprite->moveX = 2;
  datakit::ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(1))
      .Op(EV_PLAY_LEADER_ANIMATION, {40})
      .Say(datakit::SayBox{kWorldPictureA, 0, 0, -1, 0, 0, -1, 5, 0, 0, 0, 1});
  Install(builder);
  ASSERT_EQ(Start(1), 1);
  EXPECT_EQ(game_->scriptWaiting, 1);
  // Starting the animation sets action 3 and clears the sprite's frame, flags and horizontal
  // motion.
  EXPECT_EQ(leader_->action, 3);
  EXPECT_EQ(leader_->sprite->frameIndex, 0);
  EXPECT_EQ(leader_->sprite->flags, 0);
  EXPECT_EQ(leader_->sprite->moveX, 0);
  // 0x4001 has bit 0 set but is not exactly 1, so the hold continues.
  leader_->sprite->flags = 0x4001;
  EXPECT_EQ(Resume(), 1);
  EXPECT_EQ(leader_->action, 3) << "flags not exactly 1";
  // When the animation ends, the leader's cell comes from the sprite position divided by 12:
  // 100,61 gives 8,5.
  Sprite_SetPos(*leader_->sprite, 100, 61);
  leader_->sprite->frameIndex = 2;
  leader_->sprite->flags = 1;
  EXPECT_EQ(Resume(), 1) << "the message after it holds";
  EXPECT_EQ(leader_->action, ACTOR_ACTION_STAND);
  EXPECT_EQ(leader_->tileX, 8);
  EXPECT_EQ(leader_->tileY, 5);
  EXPECT_EQ(leader_->sprite->frameIndex, 0);
  EXPECT_EQ(game_->scriptWaiting, 0);
  EXPECT_EQ(game_->sayBoxSprite, nullptr) << "unchained, unclicked: the box stays shut";
}

TEST_F(WorldActorsTest, LeaderLayer) {
  ASSERT_TRUE(RunsThrough({EV_SET_LEADER_LAYER, 1, 3}));
  // A layer operand of 3 gives sprite layer 2, and 0 gives layer 1.
  EXPECT_EQ(leader_->sprite->layer, 2);
  ASSERT_TRUE(RunsThrough({EV_SET_LEADER_LAYER, 1, 0}));
  EXPECT_EQ(leader_->sprite->layer, 1);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
