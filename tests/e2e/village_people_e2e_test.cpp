// The village's people as their stories leave them, each run a new game in
// process through WinMain with a wrapper around the field: the smith, once
// he took his errand, stands at his smithy's door in every village built
// after (here after a walk into the house and back out), and the summoner
// joins at the leader's level, not his own.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "demo-world/content/demo_battle_commands.h"
#include "demo-world/content/demo_dialogue.h"
#include "demo-world/content/demo_scenes.h"
#include "demo-world/content/demo_village.h"
#include "game/party/character_stats.h"
#include "game/script/event_script_ops.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/field_frame.h"
#include "in_process_e2e_support.h"
#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::uint64_t kSetUp = 20;  // the village is up and the field free

struct Noted {
  std::int32_t scene = 0;
  std::int32_t smithColumn = -1;
  std::int32_t smithRow = -1;
  std::int32_t summonerLevel = 0;  // 0 while he is not in the party
  std::int32_t leaderLevel = 0;
};

std::map<std::uint64_t, Noted> g_noted;
void (*g_setUp)(Game*) = nullptr;  // what the run changes at kSetUp

void Note(Game* game) {
  const std::uint64_t frame = plat::headless::FrameCount() - 1;
  if (frame == kSetUp && g_setUp != nullptr) {
    g_setUp(game);
  }
  Noted noted;
  noted.scene = g_CurrentScene;
  for (Actor* actor = game->actors != nullptr ? game->actors->head : nullptr; actor != nullptr;
       actor = actor->next) {
    if (actor->id == datakit::DEMO_SMITH_ID && actor != game->leader) {
      noted.smithColumn = actor->tileX;
      noted.smithRow = actor->tileY;
    }
  }
  for (const CharacterRecord* member : game->party) {
    if (member != nullptr && member->id == datakit::DEMO_SUMMONER_PERSON) {
      noted.summonerLevel = member->level;
    }
  }
  if (game->leader != nullptr && game->leader->record != nullptr) {
    noted.leaderLevel = game->leader->record->level;
  }
  g_noted[frame] = noted;
}

constexpr const char* kNewGame = "5 move 400 272\n10 down left\n11 up left\n";

// The smith took his errand ("Yes" sets the quest) and walked home; the
// leader walks into the house and back out: the village built anew has him
// at his smithy's door, not back by the start.
TEST(VillagePeopleEndToEnd, TheSmithStaysAtHisSmithy) {
  ASSERT_TRUE(CopyDemoWorldHere());
  g_noted.clear();
  g_setUp = [](Game*) { *FindScriptVar(datakit::DEMO_QUEST_VAR) = 1; };
  const std::string session = std::string(kNewGame) +
                              "25 move 258 78\n26 down left\n40 up left\n"  // into the house
                              "70 move 130 300\n71 down left\n94 up left\n"
                              "125 move 138 576\n126 down left\n185 up left\n"  // back out
                              "220 close\n";
  RunDemoInProcess(session.c_str(), "shots", {{GS_FIELD, NotingAfter<UpdateField, Note>}});
  g_setUp = nullptr;
  ASSERT_TRUE(g_noted.contains(kSetUp));
  EXPECT_EQ(g_noted[kSetUp].smithColumn, datakit::DEMO_SMITH_COLUMN) << "before the house";
  const auto house = FirstNotedFrom(
      g_noted, kSetUp, [](const Noted& n) { return n.scene == datakit::DEMO_HOUSE_SCENE; });
  ASSERT_NE(house, g_noted.end()) << "into the house";
  const auto back = FirstNotedFrom(g_noted, house->first, [](const Noted& n) {
    return n.scene == datakit::DEMO_VILLAGE_SCENE && n.smithColumn >= 0;
  });
  ASSERT_NE(back, g_noted.end()) << "back in the village";
  EXPECT_EQ(back->second.smithColumn, datakit::DEMO_SMITHY_DOOR_COLUMN);
  EXPECT_EQ(back->second.smithRow, datakit::DEMO_SMITHY_DOOR_ROW);
}

// With the leader a level up (as after the first won battle), the summoner
// joins at it.
TEST(VillagePeopleEndToEnd, TheSummonerJoinsAtTheLeadersLevel) {
  ASSERT_TRUE(CopyDemoWorldHere());
  g_noted.clear();
  g_setUp = [](Game* game) { RaiseCharacterLevel(*game->leader->record, 2); };
  const std::string session =
      std::string(kNewGame) +
      "60 move 216 188\n70 tap right\n130 tap left\n160 tap right\n190 tap right\n"  // the summoner
      "220 close\n";
  RunDemoInProcess(session.c_str(), "shots", {{GS_FIELD, NotingAfter<UpdateField, Note>}});
  g_setUp = nullptr;
  const auto joined =
      FirstNotedFrom(g_noted, kSetUp, [](const Noted& n) { return n.summonerLevel > 0; });
  ASSERT_NE(joined, g_noted.end()) << "the summoner joins";
  EXPECT_EQ(joined->second.leaderLevel, 2);
  EXPECT_EQ(joined->second.summonerLevel, 2);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
