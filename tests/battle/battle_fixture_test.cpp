// The kit's battle fixture: the rules it holds action scripts to, and a real
// battle built from it whose entry animations finish, lower the entry count
// once per actor and leave every actor idle on its own picture.
#include "datakit/battle_fixture.h"

#include <string>
#include <vector>

#include "battle/battle_test_support.h"
#include "datakit/anim_script_assembler.h"
#include "engine/anim_script.h"

namespace {
namespace QUORVEL_UNITY_FILE {

TEST(BattleFixtureRules, ActionScriptsEndFlaggedAndPosesSendTheEntryMessageOnce) {
  struct Case {
    std::int32_t action;
    const char* source;
    bool accepted;
  };
  // Each case assembles its source, then asks CheckBattleActionScript about it for that action
  // number, where an empty result means accepted. The table shows that End, SetFlag 0 or no flag
  // is refused, and Clear or Change after SetFlag 1 is accepted. Action 13 passes only with Play,
  // Message 6 and a closing Change. Poses 14 and 20 loop back with Jump, and action 21 is refused
  // both with and without a message in its loop.
  const Case cases[] = {
      {0, "Play 0 0 0 4 2\nSetFlag 1\nClear", true},
      {0, "Play 0 0 0 4 2\nSetFlag 1\nChange 30000", true},
      {0, "Play 0 0 0 4 2\nSetFlag 1\nEnd", false},
      {0, "Play 0 0 0 4 2\nSetFlag 0\nClear", false},
      {0, "Play 0 0 0 4 2\nClear", false},
      {0, "Message 6\nSetFlag 1\nClear", false},
      {13, "Play 0 0 0 4 2\nMessage 6\nSetFlag 1\nChange 30000", true},
      {13, "Play 0 0 0 4 2\nMessage 6\nSetFlag 1\nClear", false},
      {13, "Play 0 0 0 4 2\nSetFlag 1\nChange 30000", false},
      {13, "Message 6\nMessage 6\nSetFlag 1\nChange 30000", false},
      {14, "Label 1\nPlay 0 0 0 4 4\nJump", true},
      {20, "Message 6\nLabel 1\nPlay 0 0 3 1 8\nJump", true},
      {21, "Label 1\nMessage 6\nPlay 0 0 3 1 8\nJump", false},
      {21, "Label 1\nPlay 0 0 3 1 8\nJump", false},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> words;
    std::string error;
    // Assembly must succeed so that any refusal comes from the battle rules, not from a syntax
    // error in the source.
    ASSERT_TRUE(datakit::AssembleAnimScript(c.source, words, error)) << error;
    EXPECT_EQ(datakit::CheckBattleActionScript(c.action, words).empty(), c.accepted)
        << c.action << ": " << c.source;
  }
  // A hand-built script that stops after AOP_PLAY and two operands is refused as well; the
  // assembled Play lines above carry five.
  const std::int32_t cut[] = {AOP_PLAY, 0, 0};
  EXPECT_FALSE(datakit::CheckBattleActionScript(0, cut).empty());
}

TEST(BattleFixtureRules, ARefusedScriptChangesNothingAndMonstersAreSideOne) {
  datakit::BattleFixture fixture;
  const std::int32_t member = fixture.AddMember(CharacterRecord{});
  CharacterRecord monster{};
  // The monster is handed in with side 0, yet the fixture reports side 1 and an animation set
  // equal to its own row.
  monster.side = 0;
  const std::int32_t slime = fixture.AddMonster(monster, 2);
  EXPECT_EQ(fixture.Person(member).side, 0);
  EXPECT_EQ(fixture.Person(slime).side, 1);
  EXPECT_EQ(fixture.Person(slime).fieldAnimSet, slime);
  std::string error;
  // These are refused for three reasons: End in place of Clear, action number 56, and a source
  // that does not assemble. The first refusal also fills the error text.
  EXPECT_FALSE(fixture.SetActionScript(member, 0, "Play 0 0 0 4 2\nEnd", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fixture.SetActionScript(member, 56, "SetFlag 1\nClear", error));
  EXPECT_FALSE(fixture.SetActionScript(member, 0, "Nonsense", error));
  EXPECT_TRUE(fixture.SetActionScript(member, 0, "SetFlag 1\nClear", error)) << error;
}

class BattleFixtureTest : public BattleTest {};

TEST_F(BattleFixtureTest, EntriesFinishOncePerActorAndLeaveEveryoneIdle) {
  datakit::BattleFixture fixture;
  CharacterRecord hero{};
  hero.id = 1;
  hero.hp = hero.maxHp = 100;
  hero.level = 3;
  CharacterRecord weak = hero;
  weak.id = 2;
  // Five HP of a hundred puts this second member in the weak pose, which the asserts on actors[1]
  // expect.
  weak.hp = 5;
  CharacterRecord slime{};
  slime.id = 3;
  slime.hp = slime.maxHp = 30;
  const std::int32_t heroRow = fixture.AddMember(hero);
  const std::int32_t weakRow = fixture.AddMember(weak);
  fixture.AddMonster(slime, 0);
  fixture.AddMonster(slime, 4);
  LoadFixture(fixture);
  AddFixtureMember(0, heroRow);
  AddFixtureMember(1, weakRow);
  ASSERT_TRUE(Enter());
  // After Enter there is one pending entry per actor: two members and two monsters.
  EXPECT_EQ(g_AniEventCounter, 4);
  const std::vector<Actor*> actors = BattleActors();
  ASSERT_EQ(actors.size(), 4U);
  EXPECT_EQ(actors[1]->action, datakit::BATTLE_POSE_WEAK);
  for (const Actor* actor : actors) {
    ASSERT_NE(actor->sprite, nullptr);
    EXPECT_NE(actor->sprite->picture, nullptr);
  }
  // Four frames of two ticks each; the message goes on the frame after.
  for (int frame = 0; frame <= 2 * datakit::BATTLE_FIXTURE_FRAMES; ++frame) {
    EXPECT_GE(g_AniEventCounter, 1) << frame;
    ASSERT_TRUE(UpdateBattle(game_));
  }
  // Every entry animation has now sent its message, so the count is back at zero.
  EXPECT_EQ(g_AniEventCounter, 0);
  // Thirty more frames leave the count at zero, so each actor lowered it only once.
  for (int frame = 0; frame < 30; ++frame) {
    ASSERT_TRUE(UpdateBattle(game_));
  }
  EXPECT_EQ(g_AniEventCounter, 0);
  for (const Actor* actor : actors) {
    // Each sprite is compared by script pointer with its own animation set's pose: weak for the
    // hurt member, idle for the rest.
    const std::int32_t pose =
        actor == actors[1] ? datakit::BATTLE_POSE_WEAK : datakit::BATTLE_POSE_IDLE;
    const AniSetRecord* set = FindAniSet(actor->record->fieldAnimSet);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(actor->sprite->script, GameScript_Get(set->actions[pose].script));
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
