// The built program on a copy of the demo world: the won encounter's first
// turns, every frame captured. Whoever acts (the friend's jab, the slime's
// poison, the third member's daze, the hero's heal and punch) plays the
// action on its own sprite; it stays drawn in its place all the while, and
// in the frame its action hands back to its idle pose.
#include <gtest/gtest.h>

#include <string>

#include "e2e/battle_capture_support.h"
#include "e2e/battle_road_e2e_support.h"
#include "e2e/village_e2e_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The hero's punch ends by this frame; the run closes after it.
constexpr int kActedUntil = 920;
constexpr int kRunEnd = kActedUntil + 10;

// The skin every figure's face has, whatever light its coat is in: not the
// grass, the sky, an effect's ring nor a strike's flash.
bool IsFace(const std::uint8_t* p) {
  const int reddish = p[0] - p[1];
  const int yellowish = p[1] - p[2];
  return p[0] > 150 && reddish >= 15 && reddish <= 60 && yellowish >= 15 && yellowish <= 60;
}

// The battle's sky and grass, shadows and all.
bool IsBattleField(const std::uint8_t* p) {
  return IsBattleSky(p) || (p[1] > p[0] + 30 && p[0] > p[2] + 12);
}

TEST(BattleActionsEndToEnd, WhoeverActsStaysDrawnInItsPlace) {
  std::string session = SlimeVictorySession();
  for (int frame = SLIME_BATTLE_FIRST + 1; frame < kActedUntil; ++frame) {
    session += std::to_string(frame) + " capture\n";
  }
  const RoadRun run = PlayRoadSession("first", session + std::to_string(kRunEnd) + " close\n");
  ExpectCleanRun(run, kRunEnd);
  const struct {
    const char* who;
    PixelBox place;
  } members[] = {
      {"the friend", {389, 445, 449, 503}},
      {"the third member", {527, 384, 587, 442}},
      {"the hero", {715, 375, 775, 433}},
  };
  // A face is some 135 pixels; the command ring's buttons cover part of a
  // figure while it is open. The slime's jelly, standing or acting, is some
  // 200 to 380 pixels, and an open menu may hide it whole: no sky nor grass
  // left where its jelly sits.
  constexpr PixelBox kSlimePlace{362, 150, 412, 215};
  constexpr PixelBox kJellyMiddle{378, 195, 396, 207};
  std::string missing;
  for (int frame = SLIME_BATTLE_FIRST + 1; frame < kActedUntil; ++frame) {
    const CapturedPicture shot = RoadShot(run, frame);
    for (const auto& member : members) {
      if (CountIn(shot, member.place, IsFace) < 60) {
        missing += std::to_string(frame) + ": " + member.who + "\n";
      }
    }
    const bool slimeSeen = CountIn(shot, kSlimePlace, IsSlime) >= 100 ||
                           CountIn(shot, kJellyMiddle, IsBattleField) < 10;
    if (!slimeSeen) {
      missing += std::to_string(frame) + ": the slime\n";
    }
  }
  EXPECT_EQ(missing, "");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
