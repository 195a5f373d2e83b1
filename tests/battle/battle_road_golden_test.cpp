// The demo world's three battles of the end-to-end runs, replayed in process
// against golden traces (tests/battle/golden/road_*.txt): the village's
// encounter won with an attack, an item, a magic and a status, its reward and
// level-up panels right-clicked; the fighter's duel lost wounded back to his
// waiting script; the strong zone's ogre beating the party to the defeat
// pictures. When a change is meant, regenerate them:
//   QUORVEL_UPDATE_GOLDEN=1 ctest --preset asan -R battle.BattleRoadTest
// and review the difference before committing it.
#include "battle/battle_road_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kZoneFight = 0;
constexpr std::int32_t kDuelFight = 2;
constexpr std::int32_t kStrongFight = 20;
constexpr std::int32_t kStrongGroup = 20;
constexpr std::int32_t kHerbRow = 0;

// Frames from the battle's start. The hero (slot 5) and the third member
// (slot 1) are played by hand; the friend (slot 0) fights on its own.
constexpr const char* kEncounterLines =
    "90 move 745 424\n"  // the hero: the ring, the item menu, the usable items, the herb
    "91 tap left\n"
    "165 move 421 293\n"
    "166 tap left\n"
    "172 move 372 212\n"
    "173 tap left\n"
    "179 move 365 245\n"
    "180 tap left\n"
    "186 move 419 495\n"  // on the friend
    "187 tap left\n"
    "205 move 557 434\n"  // the third member: the ring, the magic menu, the daze
    "206 tap left\n"
    "242 move 295 294\n"
    "243 tap left\n"
    "249 move 367 245\n"
    "250 tap left\n"
    "256 move 387 215\n"  // on the slime
    "257 tap left\n"
    "325 move 745 424\n"  // the hero: the ring, the magic menu, the heal (its second row)
    "326 tap left\n"
    "352 move 295 294\n"
    "353 tap left\n"
    "359 move 367 267\n"
    "360 tap left\n"
    "366 move 557 434\n"  // on the third member
    "367 tap left\n"
    "392 move 557 434\n"  // the third member attacks
    "393 tap left\n"
    "428 move 359 237\n"
    "429 tap left\n"
    "435 move 387 215\n"
    "436 tap left\n"
    "511 move 745 424\n"  // the hero attacks
    "512 tap left\n"
    "540 move 359 237\n"
    "541 tap left\n"
    "547 move 387 215\n"
    "548 tap left\n"
    "1770 tap right\n"  // the reward panel, then the three level-up panels
    "1780 tap right\n"
    "1790 tap right\n"
    "1800 tap right\n";

TEST_F(BattleRoadTest, TheVillageEncounterIsWonAndPays) {
  AddInventoryItem(game_->bag, g_ToolTable[kHerbRow], 1);
  Encounter(kZoneFight, g_FightTable[kZoneFight].groups[0]);
  const std::string trace = PlayBattle(kEncounterLines);
  ExpectGoldenTrace(trace, "tests/battle/golden/road_encounter.txt");
}

TEST_F(BattleRoadTest, TheFightersWoundedDuelIsLostBackToHisScript) {
  datakit::ScriptBankBuilder duel;
  duel.Script(duel.ScriptAt(0)).Op(EV_CHANGE_HP_ALL, {-9999}).Op(EV_BATTLE, {kDuelFight});
  RunScript(duel);
  ASSERT_EQ(game_->state, GS_BATTLE_START);
  const std::string trace = PlayBattle("");
  EXPECT_EQ(game_->state, GS_BATTLE_END);
  EXPECT_EQ(g_ScriptVars[1], -1);
  ExpectGoldenTrace(trace, "tests/battle/golden/road_duel_wounded.txt");
}

TEST_F(BattleRoadTest, TheStrongZoneBeatsThePartyToTheDefeatPictures) {
  Encounter(kStrongFight, kStrongGroup);
  const std::string trace = PlayBattle("");
  EXPECT_EQ(game_->state, GS_PICTURE_SHOW);
  EXPECT_EQ(g_ScriptVars[1], -1);
  ExpectGoldenTrace(trace, "tests/battle/golden/road_strong_zone.txt");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
