// The demo world's battle sets keep the battle's rules: every battle action
// of the members' and the slime's sets has a script that ends its action as
// the battle expects, the poses send the entry message once, and the entry
// and idle poses draw one picture; and the exchange never waits for good: a
// counter strikes back, the idle counts each round as a finished animation
// (so an attacker left idling by a counter ends its action), and a fallen
// monster leaves the battle while a fallen member stays.
#include "demo-world/content/demo_battle.h"

#include <gtest/gtest.h>

#include "datakit/battle_fixture.h"
#include "demo-world/content/demo_tables.h"
#include "engine/anim_script.h"
#include "engine/game_script.h"
#include "game/tables/game_tables.h"
#include "game/tables/table_loaders.h"
#include "game/tables/tables_fixture.h"

namespace {

class DemoBattleTest : public GameTablesTest {};

TEST_F(DemoBattleTest, EveryBattleActionOfTheFightersFollowsTheBattleRules) {
  datakit::WriteDemoTables(".");
  ASSERT_TRUE(LoadAniTable("_Debug\\anitable.txt"));
  ASSERT_TRUE(LoadGameScript("_Debug\\GameScript.txt"));
  const std::vector<CharacterRecord> people = datakit::DemoPeople();
  ASSERT_FALSE(people.empty());
  for (const CharacterRecord& person : people) {
    const AniSetRecord* set = FindAniSet(person.fieldAnimSet);
    ASSERT_NE(set, nullptr) << person.id;
    EXPECT_EQ(set->actions[datakit::BATTLE_POSE_ENTRY].picture,
              set->actions[datakit::BATTLE_POSE_IDLE].picture);
    for (std::int32_t action = datakit::BATTLE_POSE_ENTRY; action < ANI_ACTION_COUNT; ++action) {
      const GameScript* script = GameScript_Get(set->actions[action].script);
      ASSERT_NE(script, nullptr) << person.id << " " << action;
      const std::span words(script->words.get(), static_cast<std::size_t>(script->wordCount));
      EXPECT_EQ(datakit::CheckBattleActionScript(action, words), "") << person.id << " " << action;
    }
  }
}

// The events a script's Message operations send, in order; SetFlag 1 reads as
// -1 among them.
std::vector<std::int32_t> SentOf(const GameScript& script) {
  std::vector<std::int32_t> sent;
  const std::int32_t* words = script.words.get();
  for (std::int32_t pc = 0; pc < script.wordCount;) {
    const std::int32_t length = AnimOpcodeWords(words[pc]);
    if (length < 1 || pc + length > script.wordCount) {
      ADD_FAILURE() << "a cut instruction at " << pc;
      break;
    }
    if (words[pc] == AOP_MESSAGE) {
      sent.push_back(words[pc + 1]);
    } else if (words[pc] == AOP_SET_FLAG && words[pc + 1] == 1) {
      sent.push_back(-1);
    }
    pc += length;
  }
  return sent;
}

TEST_F(DemoBattleTest, CountersStrikeBackIdlesFinishAndFallenMonstersLeave) {
  datakit::WriteDemoTables(".");
  ASSERT_TRUE(LoadAniTable("_Debug\\anitable.txt"));
  ASSERT_TRUE(LoadGameScript("_Debug\\GameScript.txt"));
  const std::vector<CharacterRecord> people = datakit::DemoPeople();
  constexpr std::int32_t kFinished = -1;
  struct Case {
    std::size_t person;  // people row: 0 the hero, 1 the friend, 2 the slime
    std::int32_t action;
    std::vector<std::int32_t> sent;
  };
  const Case cases[] = {
      {0, 24, {BEV_HURT, BEV_HIT_CHECK, kFinished}},
      {2, 24, {BEV_HURT, BEV_HIT_CHECK, kFinished}},
      {0, 14, {kFinished}},
      {2, 14, {kFinished}},
      {1, 21, {BEV_INTRO_DONE}},
      {2, 21, {BEV_INTRO_DONE, BEV_REMOVE}},
  };
  for (const Case& c : cases) {
    const AniSetRecord* set = FindAniSet(people[c.person].fieldAnimSet);
    ASSERT_NE(set, nullptr) << c.person;
    const GameScript* script = GameScript_Get(set->actions[c.action].script);
    ASSERT_NE(script, nullptr) << c.person << " " << c.action;
    EXPECT_EQ(SentOf(*script), c.sent) << "person row " << c.person << ", action " << c.action;
  }
}

}  // namespace
