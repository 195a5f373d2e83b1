// The battles a player meets first, played by the built program with the
// debug switch on (F11, as the README says): the fighter's duel left to
// itself, where a slime gives its herb to the other, and the south-west
// encounter, where the hero gives the friend a herb and the slime heals
// itself with its own. In debug mode a draw that asks a picture for a frame
// it lacks stops the battle with a message box; the only box of either run
// is the switch's own.
#include <gtest/gtest.h>

#include <string>

#include "e2e/battle_road_e2e_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Each run closes mid-battle, before the field's scene is built again (in
// debug mode that build reports the map it loaded).
struct DebugRun {
  const char* what;
  std::string session;
  int switchedOn, closed;
};

TEST(BattleDebugEndToEnd, TheDuelAndTheEncounterThroughTheirHerbsShowNoBox) {
  constexpr const char* kSwitchBox = "headless: message box \"Quorvel\" \"除錯資訊開啟\"\n";
  for (const DebugRun& run : {DebugRun{"duel", DUEL_LEFT_TO_ITSELF, 180, 900},
                              DebugRun{"encounter", SlimeVictorySession(), 450, 3190}}) {
    SCOPED_TRACE(run.what);
    const RoadRun played =
        PlayRoadSession(run.what, run.session + std::to_string(run.switchedOn) + " key F11\n" +
                                      std::to_string(run.closed) + " close\n");
    EXPECT_EQ(played.exitCode, 0) << played.errors;
    EXPECT_NE(played.errors.find("frames " + std::to_string(run.closed)), std::string::npos)
        << played.errors;
    std::string boxes;
    for (std::size_t at = played.errors.find("headless: message box"); at != std::string::npos;
         at = played.errors.find("headless: message box", at + 1)) {
      boxes += played.errors.substr(at, played.errors.find('\n', at) + 1 - at);
    }
    EXPECT_EQ(boxes, kSwitchBox);
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
