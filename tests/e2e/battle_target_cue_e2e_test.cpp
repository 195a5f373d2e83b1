// A member who waits for the player to pick a target shows it at a glance:
// the plate under his feet is tinted, and lettered with the right click that
// takes the choice back. The built program plays the south-west encounter
// up to the hero's herb, aimed at nobody yet.
#include <gtest/gtest.h>

#include <string>

#include "demo-world/content/demo_battle_ui.h"
#include "e2e/battle_road_e2e_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The hero's herb is chosen at frame 544: he waits for its target (the run
// closes before the click that gives it to the friend).
constexpr int kAiming = 548;
constexpr int kClosed = kAiming + 3;

// The plate's face under the hero's feet, tinted while he is the one
// choosing; the third member, ready too, stands on a plain one.
bool IsTintedPlate(const std::uint8_t* p) {
  return p[0] > 190 && p[2] > 185 && p[1] + 12 < p[0];
}
bool IsPlainPlate(const std::uint8_t* p) {
  return p[0] > 150 && p[1] > 170 && p[2] > 150 && p[0] < p[1] && p[2] < p[1];
}
bool IsLetter(const std::uint8_t* p) {
  return p[0] < 90 && p[1] < 90 && p[2] < 100;
}

// The lettered band of the plate under feet at (x, y).
PixelBox WordsUnder(int x, int y) {
  return {x - datakit::kDemoSlotMarkerWidth / 2, y - 10 + datakit::kDemoSlotMarkerWordsTop,
          x + datakit::kDemoSlotMarkerWidth / 2, y - 10 + datakit::kDemoSlotMarkerHeight};
}

TEST(BattleTargetCueEndToEnd, TheMemberWaitingForATargetStandsOnATintedPlateThatSaysRightClick) {
  const std::string session = std::string(slime_victory::kToTheZone) + slime_victory::kCommands +
                              std::to_string(kAiming) + " capture\n" + std::to_string(kClosed) +
                              " close\n";
  const RoadRun run = PlayRoadSession("encounter", session);
  ExpectCleanRun(run, kClosed);
  const CapturedPicture shot = RoadShot(run, kAiming);
  const PixelBox hero = WordsUnder(745, 424);   // party slot 5
  const PixelBox third = WordsUnder(557, 434);  // party slot 1
  EXPECT_GT(CountIn(shot, hero, IsTintedPlate), 400);
  EXPECT_GT(CountIn(shot, hero, IsLetter), 60) << "the right click written under the hero";
  EXPECT_GT(CountIn(shot, third, IsPlainPlate), 400);
  EXPECT_EQ(CountIn(shot, third, IsTintedPlate), 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
