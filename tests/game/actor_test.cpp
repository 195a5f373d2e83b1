// Actors: construction and teardown, the step table, actions from the
// animation sets, facing, and footprint overlaps.
#include "game/world/actor.h"

#include <gtest/gtest.h>

#include "engine/game_script.h"
#include "game/actor_test_support.h"
#include "game/tables/character_record.h"
#include "game/world/path_node.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Directions count clockwise from 0 for up, so 2 is right, 4 down and 5 down-left.
constexpr std::int32_t kRight = 2;
constexpr std::int32_t kDownLeft = 5;
constexpr std::int32_t kDown = 4;

TEST_F(ActorTest, ConstructGivesTheDefaultsAndDestructFreesWhatTheActorOwns) {
  Actor actor;
  actor.tileX = 9;
  // tileX was set beforehand to show that Actor_Construct overwrites fields instead of relying on
  // a zeroed object.
  Actor_Construct(actor);
  EXPECT_EQ(actor.tileX, 0);
  EXPECT_EQ(actor.boxW, 0);
  EXPECT_EQ(actor.npcIndex, -1);
  EXPECT_EQ(actor.ownsRecord, 1);
  EXPECT_EQ(actor.scheduleOff, 0);
  EXPECT_EQ(actor.state, ACTOR_STATE_CHARGING);
  EXPECT_EQ(actor.action, -1);
  EXPECT_EQ(actor.restoreAction, -1);
  EXPECT_EQ(actor.labelTextId, -1);
  EXPECT_EQ(actor.direction, 0);
  EXPECT_EQ(actor.sprite, nullptr);
  EXPECT_EQ(actor.record, nullptr);
  EXPECT_EQ(actor.path, nullptr);
  EXPECT_EQ(actor.events.head, nullptr);
  EXPECT_TRUE(Actor_IsAlive(&actor));

  // The leak checker sees whatever is not freed.
  actor.path = new PathNode{1, 1, 2, nullptr, nullptr};
  // The second node links back to the first, so Actor_Destruct must free a chain of two nodes,
  // each once.
  actor.path->next = new PathNode{2, 1, -1, nullptr, actor.path};
  actor.record = new CharacterRecord{};
  IntStack_Push(actor.events, 7);
  // The sprite comes from the draw list; Actor_Destruct leaves it linked there, as the count after
  // it shows.
  Sprite* sprite = SpriteList_Append(*game_->drawList);
  actor.sprite = sprite;
  Actor_Destruct(actor);
  EXPECT_FALSE(Actor_IsAlive(&actor));
  EXPECT_EQ(actor.path, nullptr);
  EXPECT_EQ(actor.record, nullptr);
  EXPECT_EQ(game_->drawList->count, 1) << "the sprite stays in the draw list";
}

// An actor built at the address of a destructed one lives there, but a
// reference to the first names nothing.
TEST_F(ActorTest, AReferenceNamesOnlyTheActorItWasTakenOf) {
  Actor actor;
  Actor_Construct(actor);
  const ActorRef first = Actor_Ref(&actor);
  EXPECT_EQ(ActorRef_Get(first), &actor);
  Actor_Destruct(actor);
  // Actor_Destruct alone makes every earlier reference resolve to nothing.
  EXPECT_EQ(ActorRef_Get(first), nullptr);
  Actor_Construct(actor);
  EXPECT_TRUE(Actor_IsAlive(&actor));
  // Constructing again at the same address does not revive the old reference; only a reference
  // taken afterwards finds the new actor.
  EXPECT_EQ(ActorRef_Get(first), nullptr);
  EXPECT_EQ(ActorRef_Get(Actor_Ref(&actor)), &actor);
  EXPECT_EQ(ActorRef_Get(Actor_Ref(nullptr)), nullptr);
  Actor_Destruct(actor);
}

TEST_F(ActorTest, AnActorThatDoesNotOwnItsRecordLeavesIt) {
  CharacterRecord record{};
  record.id = 5;
  Actor actor;
  Actor_Construct(actor);
  actor.record = &record;
  actor.ownsRecord = 0;
  Actor_Destruct(actor);  // deleting a stack object would fail under the sanitizer
  EXPECT_EQ(record.id, 5);
}

TEST_F(ActorTest, TilePositionPlacesTheSpriteAndTickSortsByItsY) {
  Actor& actor = MakeActor();
  Actor_SetTilePos(actor, 3, 4);
  EXPECT_EQ(actor.tileX, 3);
  EXPECT_EQ(actor.tileY, 4);
  // Cells are 12 pixels: (3, 4) puts the sprite at (36, 48).
  EXPECT_EQ(actor.sprite->x, 36);
  EXPECT_EQ(actor.sprite->y, 48);

  actor.sprite->y = 0x9001;  // the key is computed unsigned
  actor.timer = 2;
  Actor_Tick(actor);
  // The sprite's y fills both 16-bit halves of the key: 0x9001 gives 0x90019001.
  EXPECT_EQ(static_cast<std::uint32_t>(actor.sprite->depthKey), 0x90019001U);
  // Each tick takes one from the timer, and at 0 it stays there rather than going negative.
  EXPECT_EQ(actor.timer, 1);
  Actor_Tick(actor);
  Actor_Tick(actor);
  EXPECT_EQ(actor.timer, 0);
}

// pixels is the sprite's move per frame and frames the step's length; for the rows with frames
// they multiply to 12, one cell.
struct StepCase {
  std::int32_t speed;
  std::int32_t change;
  std::int32_t pixels;
  std::int32_t frames;
};

TEST_F(ActorTest, StepRowIsSpeedPlusChangeWithinTheTable) {
  // Traced: speed 4 with change -1 reads row 3, 4 pixels over 3 frames; speed 0 with change -1
  // reads row 0, 1 pixel over 12 frames; speeds 6 and 9 both give 8 pixels and 0 frames.
  const StepCase cases[] = {
      {5, 0, 12, 1}, {4, -1, 4, 3}, {0, -1, 1, 12}, {1, 0, 2, 6},
      {2, 0, 3, 4},  {4, 0, 6, 2},  {6, 0, 8, 0},   {9, 0, 8, 0},  // above the table: its last row
  };
  for (const StepCase& c : cases) {
    Actor& actor = MakeActor();
    Actor_SetTilePos(actor, 10, 10);
    actor.speed = c.speed;
    Actor_Move(actor, kRight, ACTOR_GAIT_WALK, 1, c.change);
    EXPECT_EQ(actor.sprite->moveX, c.pixels) << c.speed << " " << c.change;
    EXPECT_EQ(actor.sprite->moveY, 0);
    EXPECT_EQ(actor.sprite->moveFrames, c.frames);
    // The timer starts at the step's frame count, so a new move is refused until the step ends.
    EXPECT_EQ(actor.timer, c.frames);
    EXPECT_EQ(actor.tileX, 11) << "the cell changes at once";
    EXPECT_EQ(actor.direction, kRight);
    EXPECT_EQ(actor.action, ACTOR_ACTION_WALK);
  }
}

TEST_F(ActorTest, ADiagonalRunStepsBothAxes) {
  Actor& actor = MakeActor();
  Actor_SetTilePos(actor, 10, 10);
  actor.speed = 2;
  // Speed 2 reads row 2, 3 pixels, applied on both axes: left is -3 and down is +3.
  Actor_Move(actor, kDownLeft, ACTOR_GAIT_RUN, 1, 0);
  EXPECT_EQ(actor.sprite->moveX, -3);
  EXPECT_EQ(actor.sprite->moveY, 3);
  EXPECT_EQ(actor.tileX, 9);
  EXPECT_EQ(actor.tileY, 11);
  EXPECT_EQ(actor.action, ACTOR_ACTION_RUN);
}

TEST_F(ActorTest, MoveRequestsThatCannotStartChangeNothing) {
  struct Request {
    std::int32_t timer;
    std::int32_t d;
    std::int32_t gait;
  };
  // Each request fails one check: a step still running, gait 0 or 3, or a direction outside 0..7.
  const Request requests[] = {
      {1, kRight, ACTOR_GAIT_WALK},  // a step is running
      {0, kRight, 0},
      {0, kRight, 3},
      {0, 8, ACTOR_GAIT_WALK},
      {0, 9, ACTOR_GAIT_WALK},
      {0, -1, ACTOR_GAIT_WALK},
  };
  for (const Request& r : requests) {
    Actor& actor = MakeActor();
    Actor_SetTilePos(actor, 10, 10);
    actor.timer = r.timer;
    // Facing down first shows that a refused request does not turn the actor either.
    actor.direction = kDown;
    Actor_Move(actor, r.d, r.gait, 1, 0);
    EXPECT_EQ(actor.action, -1) << r.d << " " << r.gait;
    EXPECT_EQ(actor.tileX, 10);
    EXPECT_EQ(actor.tileY, 10);
    EXPECT_EQ(actor.timer, r.timer);
    EXPECT_EQ(actor.direction, kDown);
    EXPECT_EQ(actor.sprite->moveFrames, 0);
  }
}

TEST_F(ActorTest, OverlapsTestsTheOtherFootprintPlacedAtTheCell) {
  Actor& actor = MakeActor();
  actor.tileX = 10;
  actor.tileY = 10;
  actor.boxW = 2;
  actor.boxH = 2;
  Actor& other = MakeActor();
  other.boxW = 2;
  other.boxH = 2;
  struct Case {
    std::int32_t x;
    std::int32_t y;
    bool overlaps;
  };
  // The other's 2 x 2 box placed at (x, y) is tested against the actor's cells 10-11 on each axis:
  // at 12 or 8 the boxes only touch, at 11 or 9 they share one cell.
  const Case cases[] = {
      {12, 10, false}, {8, 10, false}, {10, 12, false}, {10, 8, false},  // side by side
      {12, 12, false}, {8, 8, false},                                    // diagonal
      {11, 11, true},  {9, 9, true},   {11, 9, true},                    // one shared cell
      {10, 10, true},                                                    // the same cells
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Actor_Overlaps(actor, other, c.x, c.y), c.overlaps) << c.x << " " << c.y;
  }
}

// Sets in the table: the record's outdoor set 1 and other set 2, and the
// NPC row 5 on set 3.
class ActorActionTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    // Every action of a set gets the same entry: picture, start frame, frames per direction,
    // directional flag, ticks per frame and script, with -1 for no script.
    for (AniActionEntry& entry : g_AniTable[1].actions) {
      entry = {kPictureA, 8, 4, 1, 3, -1, {}};
    }
    for (AniActionEntry& entry : g_AniTable[2].actions) {
      entry = {kPictureB, 40, 2, 1, 5, -1, {}};
    }
    for (AniActionEntry& entry : g_AniTable[3].actions) {
      entry = {kPictureB, 80, 3, 1, 7, -1, {}};
    }
    // NPC row 5 points at set 3, so an actor with npcIndex 5 reads set 3 whichever variant is
    // asked.
    g_NPCTable[5].aniSet = 3;
    record_.fieldAnimSet = 1;
    record_.otherAnimSet = 2;
    // A single End word makes script 900 non-empty; 901 is never set and stays empty.
    const std::uint8_t words[] = {1, 0, 0, 0};  // End
    ASSERT_TRUE(GameScript_Set(900, words));
  }

  Actor& Hero() {
    Actor& actor = MakeActor();
    actor.record = &record_;
    // Not owned, so destructing the hero leaves the fixture's record_ alone.
    actor.ownsRecord = 0;
    return actor;
  }

  CharacterRecord record_{};
  // The script handed in when a test checks what a missing entry script falls back to.
  const GameScript* const defaultScript_ = &g_GameScript[901];
};

TEST_F(ActorActionTest, TheVariantPicksTheRecordsSetAndAnNpcHasOneSet) {
  Actor& hero = Hero();
  hero.direction = 2;
  // Variant 1 reads the record's field set: 8 plus 4 frames per direction times direction 2 gives
  // 16.
  Actor_SetAction(hero, 1, 1, nullptr);
  EXPECT_EQ(hero.sprite->pictureId, kPictureA);
  EXPECT_EQ(hero.sprite->frameBase, 4 * 2 + 8);
  EXPECT_EQ(hero.sprite->frameCount, 4);
  EXPECT_EQ(hero.sprite->ticksPerFrame, 3);
  // Variant 0 reads the other set instead: 40 + 2 * 2 = 44.
  Actor_SetActionRaw(hero, 0, 1, nullptr);
  EXPECT_EQ(hero.sprite->pictureId, kPictureB);
  EXPECT_EQ(hero.sprite->frameBase, 2 * 2 + 40);
  EXPECT_EQ(hero.sprite->ticksPerFrame, 5);

  for (std::int32_t variant : {0, 1}) {
    Actor& villager = MakeActor();
    villager.npcIndex = 5;
    villager.direction = 1;
    // Direction 1 with set 3's three frames per direction gives 80 + 3 = 83, for both variants.
    Actor_SetAction(villager, variant, 4, nullptr);
    EXPECT_EQ(villager.sprite->pictureId, kPictureB);
    EXPECT_EQ(villager.sprite->frameBase, 3 + 80);
    EXPECT_EQ(villager.sprite->ticksPerFrame, 7);
  }
}

TEST_F(ActorActionTest, EntryFramesAndScripts) {
  struct Case {
    std::int32_t startFrame;
    std::int32_t directional;
    std::int32_t script;
    std::int32_t frameBase;
    const GameScript* expectedScript;
  };
  const GameScript* const own = &g_GameScript[900];
  // Traced for direction 3: a directional entry starts at 8 + 4 * 3 = 20, directional 0 or -1
  // keeps 8, and a negative start gives 0 aimed or not; script -1 or past the table falls back to
  // the given one, while 901, in range but empty, gives no script even when one is given.
  const Case cases[] = {
      {8, 1, -1, 4 * 3 + 8, nullptr},  // directional; no script: the default
      {8, 7, 900, 4 * 3 + 8, own},
      {8, 0, 900, 8, own},  // one strip for every direction
      {8, -1, 900, 8, own},
      {-20, 0, 900, 0, own},  // a negative base is 0
      {-20, 1, 900, 0, own},
      {8, 1, GAME_SCRIPT_COUNT, 4 * 3 + 8, nullptr},  // beyond the table: the default
      {8, 1, 901, 4 * 3 + 8, nullptr},                // an empty script is none
  };
  for (const Case& c : cases) {
    g_AniTable[1].actions[6] = {kPictureA, c.startFrame, 4, c.directional, 3, c.script, {}};
    // Each case runs with no given script and with defaultScript_, so a fallback shows as exactly
    // the pointer passed.
    for (const GameScript* given : {static_cast<const GameScript*>(nullptr), defaultScript_}) {
      Actor& hero = Hero();
      hero.direction = 3;
      Actor_SetAction(hero, 1, 6, given);
      EXPECT_EQ(hero.sprite->frameBase, c.frameBase) << c.startFrame << " " << c.directional;
      const bool takesDefault = c.script < 0 || c.script >= GAME_SCRIPT_COUNT;
      EXPECT_EQ(hero.sprite->script, takesDefault ? given : c.expectedScript) << c.script;
    }
  }
}

TEST_F(ActorActionTest, AStunnedActorLooksWeakOrFallenInstead) {
  struct Case {
    std::int32_t side;
    bool stunned;
    std::int32_t asked;
    std::int32_t taken;
  };
  // A stunned actor asking for 14 or 20 gets 20 on side 1 and 21 on side 0; other actions, and
  // actors without a stun icon, keep what they asked for.
  const Case cases[] = {
      {1, true, 14, 20}, {1, true, 20, 20},  {0, true, 14, 21},  {0, true, 20, 21},
      {0, true, 15, 15}, {0, false, 14, 14}, {1, false, 20, 20},
  };
  for (const Case& c : cases) {
    Actor& hero = Hero();
    hero.side = c.side;
    // Only a non-null stun icon counts; the hero's own sprite serves as one.
    hero.stunIcon = c.stunned ? hero.sprite : nullptr;
    Actor_SetAction(hero, 1, c.asked, nullptr);
    EXPECT_EQ(hero.action, c.taken) << c.side << " " << c.asked;
  }
  Actor& hero = Hero();
  hero.stunIcon = hero.sprite;
  Actor_SetActionRaw(hero, 1, 14, nullptr);
  EXPECT_EQ(hero.action, 14) << "the raw call takes the action as asked";
}

TEST_F(ActorActionTest, TheCurrentActionOnlyReAimsItsFrames) {
  g_AniTable[1].actions[0] = {kPictureA, 8, 4, 0, 3, 900, {}};  // one strip for all directions
  Actor& hero = Hero();
  Actor_SetAction(hero, 1, 0, nullptr);
  EXPECT_EQ(hero.sprite->frameBase, 8);
  hero.sprite->frameIndex = 2;
  hero.sprite->script = nullptr;
  hero.direction = 5;
  // Asking again for the current action with direction 5 gives 8 + 4 * 5 = 28, though the entry is
  // not directional; frame index and script stay as they were.
  Actor_SetAction(hero, 1, 0, nullptr);
  EXPECT_EQ(hero.sprite->frameBase, 4 * 5 + 8) << "aimed even for a one-strip entry";
  EXPECT_EQ(hero.sprite->frameIndex, 2);
  EXPECT_EQ(hero.sprite->script, nullptr) << "nothing restarted";

  // The raw call restarts the action: base 8 unaimed, frame index 0, and the entry's script 900.
  Actor_SetActionRaw(hero, 1, 0, nullptr);
  EXPECT_EQ(hero.sprite->frameBase, 8);
  EXPECT_EQ(hero.sprite->frameIndex, 0);
  EXPECT_EQ(hero.sprite->script, &g_GameScript[900]);

  Actor_SetAction(hero, 1, -1, nullptr);
  EXPECT_EQ(hero.action, 0) << "-1 asks for nothing";
}

TEST_F(ActorActionTest, WithoutAnEntryTheSpriteKeepsItsPictureScriptAndFrames) {
  g_AniTable[1].actions[9].picture = -1;
  struct Case {
    const char* what;
    std::int32_t fieldSet;
    std::int32_t npcIndex;
    bool withRecord;
    std::int32_t action;
  };
  // Each case leaves no usable entry: a picture of -1, an action or set row outside its table, or
  // neither a record nor an NPC row.
  const Case cases[] = {
      {"a record's entry without a picture", 1, -1, true, 9},
      {"an action beyond the set", 1, -1, true, ANI_ACTION_COUNT},
      {"no action", 1, -1, true, -1},
      {"a set row beyond the table", ANI_TABLE_CAPACITY, -1, true, 1},
      {"a negative set row", -3, -1, true, 1},
      {"an NPC row beyond the table", 1, NPC_TABLE_CAPACITY, false, 1},
      {"neither a record nor an NPC row", 1, -1, false, 1},
  };
  for (const Case& c : cases) {
    Actor& actor = MakeActor();
    ASSERT_TRUE(Sprite_Load(*actor.sprite, kPictureA, defaultScript_));
    actor.sprite->frameBase = 33;
    actor.sprite->frameCount = 2;
    actor.sprite->ticksPerFrame = 9;
    actor.sprite->frameIndex = 1;
    CharacterRecord record{};
    record.fieldAnimSet = c.fieldSet;
    actor.record = c.withRecord ? &record : nullptr;
    actor.ownsRecord = 0;
    actor.npcIndex = c.npcIndex;
    // The action is still recorded and the frame index reset; picture, script and frame fields
    // keep the values set above.
    Actor_SetActionRaw(actor, 1, c.action, nullptr);
    EXPECT_EQ(actor.action, c.action) << c.what;
    EXPECT_EQ(actor.sprite->frameIndex, 0) << c.what;
    EXPECT_EQ(actor.sprite->pictureId, kPictureA) << c.what;
    EXPECT_EQ(actor.sprite->script, defaultScript_) << c.what;
    EXPECT_EQ(actor.sprite->frameBase, 33) << c.what;
    EXPECT_EQ(actor.sprite->frameCount, 2) << c.what;
    EXPECT_EQ(actor.sprite->ticksPerFrame, 9) << c.what;
    // Facing reads the entry whatever its picture; without one it only turns.
    Actor_SetDirection(actor, 1, 3);
    EXPECT_EQ(actor.direction, 3) << c.what;
    // Action 9's entry still has start 8 and 4 frames per direction, so facing 3 aims it to 20;
    // the other cases keep 33.
    EXPECT_EQ(actor.sprite->frameBase, c.action == 9 ? 4 * 3 + 8 : 33) << c.what;
    // Dropped before the loop's record goes out of scope.
    actor.record = nullptr;
  }

  Actor bare;  // no sprite: only the action is recorded
  Actor_Construct(bare);
  bare.record = &record_;
  bare.ownsRecord = 0;
  Actor_SetAction(bare, 1, 1, nullptr);
  Actor_SetDirection(bare, 1, 2);
  EXPECT_EQ(bare.action, 1);
  EXPECT_EQ(bare.direction, 2);
  Actor_Destruct(bare);
}

TEST_F(ActorActionTest, SetDirectionAimsTheCurrentActionAndIgnoresOtherValues) {
  Actor& hero = Hero();
  Actor_SetAction(hero, 1, 1, nullptr);
  Actor_SetDirection(hero, 1, 6);
  EXPECT_EQ(Actor_GetDirection(hero), 6);
  EXPECT_EQ(hero.sprite->frameBase, 4 * 6 + 8);
  Actor_SetDirection(hero, 0, 1);
  // Variant 0 reads set 2's entry for action 1: 40 + 2 * 1 = 42 for facing 1.
  EXPECT_EQ(hero.sprite->frameBase, 2 * 1 + 40) << "the other set's entry";
  // Out-of-range directions change neither the facing nor the frames.
  for (std::int32_t d : {8, 9, -1}) {
    Actor_SetDirection(hero, 1, d);
    EXPECT_EQ(hero.direction, 1) << d;
    EXPECT_EQ(hero.sprite->frameBase, 2 * 1 + 40) << d;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
