// The battle's comparisons: the first battle actor whose record has the id,
// its HP or MP against a1 into variable 5 or 6; no battle or no such actor
// leaves the variable; the battle list's cursor stays where it was.
#include <vector>

#include "datakit/script_builder.h"
#include "game/event_script_test_support.h"
#include "game/script/event_script_opcodes.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class EventScriptBattleTest : public EventScriptTest {
 protected:
  void TearDown() override {
    if (game_->battleActors != nullptr) {
      ActorList_Clear(*game_->battleActors);
      delete game_->battleActors;
      game_->battleActors = nullptr;
    }
    EventScriptTest::TearDown();
  }

  Actor& AddBattleActor(std::int32_t id, std::int32_t hp, std::int32_t mp) {
    if (game_->battleActors == nullptr) {
      game_->battleActors = new ActorList;
      ActorList_Construct(*game_->battleActors);
    }
    auto* actor = new Actor;
    Actor_Construct(*actor);
    actor->record = new CharacterRecord{};
    actor->record->id = id;
    actor->record->hp = hp;
    actor->record->mp = mp;
    ActorList_Append(*game_->battleActors, actor);
    return *actor;
  }

  // Script 0: compare HP of `id` against `hp`, MP against `mp`, then set
  // variable 20 to show the script went on.
  void RunCompare(std::int32_t id, std::int32_t hp, std::int32_t mp) {
    datakit::ScriptBankBuilder builder;
    builder.Script(builder.ScriptAt(0))
        .Op(EV_COMPARE_HP, {id, hp})
        .Op(EV_COMPARE_MP, {id, mp})
        .SetVar(20, 1);
    Install(builder);
    g_ScriptVars[20] = 0;
    EXPECT_EQ(Start(0), 0);
    EXPECT_EQ(g_ScriptVars[20], 1);
  }
};

TEST_F(EventScriptBattleTest, ComparesTheFirstActorWithTheIdAndKeepsTheCursor) {
  AddBattleActor(3, 50, 9);
  Actor& second = AddBattleActor(7, 40, 10);
  AddBattleActor(7, 99, 99);  // a later actor with the same id is not asked
  ActorList_SetCursor(*game_->battleActors, &second);
  struct Case {
    std::int32_t hp, mp, hpResult, mpResult;
  };
  for (const Case& c : std::vector<Case>{{41, 9, -1, 1}, {40, 10, 0, 0}, {39, 11, 1, -1}}) {
    g_ScriptVars[5] = 77;
    g_ScriptVars[6] = 77;
    RunCompare(7, c.hp, c.mp);
    EXPECT_EQ(g_ScriptVars[5], c.hpResult) << c.hp;
    EXPECT_EQ(g_ScriptVars[6], c.mpResult) << c.mp;
    EXPECT_EQ(game_->battleActors->cursor, &second);
  }
}

TEST_F(EventScriptBattleTest, AnUnknownIdOrNoBattleLeavesTheVariables) {
  g_ScriptVars[5] = 77;
  g_ScriptVars[6] = 78;
  RunCompare(7, 1, 1);  // in the field: no battle list
  AddBattleActor(3, 50, 9);
  RunCompare(7, 1, 1);
  EXPECT_EQ(g_ScriptVars[5], 77);
  EXPECT_EQ(g_ScriptVars[6], 78);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
