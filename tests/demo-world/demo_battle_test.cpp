// The demo world's battle sets keep the battle's rules: every battle action
// of the members' and the slime's sets has a script that ends its action as
// the battle expects, the poses send the entry message once, and the entry
// and idle poses draw one picture.
#include "demo-world/content/demo_battle.h"

#include <gtest/gtest.h>

#include "datakit/battle_fixture.h"
#include "demo-world/content/demo_tables.h"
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

}  // namespace
