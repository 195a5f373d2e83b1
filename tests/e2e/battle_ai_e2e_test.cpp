// The built program on a copy of the demo world: a new game talks to the
// fighter, answers "fight" and closes the duel's warning; from then on nobody
// clicks. The monsters and the friend on auto-battle play by their scripts:
// a slime's poison spell leaves its icon over the member it hit, and once
// the friend has worn the slime in slot 2 below half HP, its partner in
// slot 0 gives it its herb. The window closes mid-battle; a second run gives
// the same captures.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "e2e/battle_capture_support.h"
#include "e2e/battle_road_e2e_support.h"
#include "e2e/village_e2e_support.h"
#include "support/built_program.h"
#include "support/capture_png.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr int kFirstShot = 180;
constexpr int kShotStep = 5;
constexpr int kLastFrame = 900;

std::string DuelSession() {
  std::string session = DUEL_LEFT_TO_ITSELF;
  for (int frame = kFirstShot; frame < kLastFrame; frame += kShotStep) {
    session += std::to_string(frame) + " capture\n";
  }
  return session + std::to_string(kLastFrame) + " close\n";
}

// The poison icon's two frames.
bool IsPoisonIcon(const std::uint8_t* p) {
  return p[0] >= 130 && p[0] <= 200 && p[1] >= 50 && p[1] <= 115 && p[2] >= 190;
}
// The effect picture's yellow ring over the field's green.
bool IsEffectRing(const std::uint8_t* p) {
  return p[0] >= 80 && p[0] < 200 && p[1] >= 140 && p[2] <= 60;
}

// The party's slot centres; the status icons float above the figure's head.
constexpr std::array<std::array<int, 2>, 6> kPartySlots = {
    {{419, 495}, {557, 434}, {639, 341}, {550, 555}, {688, 520}, {745, 424}}};
constexpr int kIconRise = 54;

// Monster slot 2 and the slime's body just above its centre.
constexpr PixelBox kSlot2Ring{100, 296, 196, 392};
constexpr int kSlot2BodyX = 148, kSlot2BodyY = 330;
// More ring pixels than the slime's own action shows (its sprite turns into
// the small ring): the larger heal ring drawn over the standing slime.
constexpr int kHealRingPixels = 600;

bool ShowsPoisonIcon(const CapturedPicture& shot) {
  for (const auto& [x, y] : kPartySlots) {
    if (CountIn(shot, {x - 8, y - kIconRise - 8, x + 8, y - kIconRise + 8}, IsPoisonIcon) > 20) {
      return true;
    }
  }
  return false;
}

bool ShowsHerbOnSlot2(const CapturedPicture& shot) {
  return CountIn(shot, kSlot2Ring, IsEffectRing) > kHealRingPixels &&
         IsSlime(shot.Pixel(kSlot2BodyX, kSlot2BodyY));
}

// Runs the session in the current folder.
void RunDuel() {
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", DuelSession());
  EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots"), 0);
  const std::string errors = ReadText("stderr.txt");
  EXPECT_EQ(errors.find("message box"), std::string::npos) << errors;
  EXPECT_NE(errors.find("frames " + std::to_string(kLastFrame)), std::string::npos) << errors;
}

TEST(BattleAiEndToEnd, TheDuelPlaysOnItsOwnWithPoisonAndAHerbForTheWoundedSlime) {
  ASSERT_NO_FATAL_FAILURE(RunDuel());
  int firstPoisoned = -1;
  int herbGiven = -1;
  for (int frame = kFirstShot; frame < kLastFrame; frame += kShotStep) {
    const CapturedPicture shot = Shot(frame);
    ASSERT_FALSE(shot.rgb.empty()) << frame;
    EXPECT_TRUE(IsBattleSky(shot.Pixel(400, 50))) << "the battle ended by " << frame;
    if (firstPoisoned < 0 && ShowsPoisonIcon(shot)) {
      firstPoisoned = frame;
    }
    if (herbGiven < 0 && ShowsHerbOnSlot2(shot)) {
      herbGiven = frame;
    }
  }
  // Nobody enters poisoned: the icon comes with a slime's spell.
  EXPECT_GT(firstPoisoned, kFirstShot) << "no poison icon after the battle began";
  EXPECT_GT(herbGiven, kFirstShot) << "no herb for the slime in slot 2";

  // The same session again from a fresh copy: the same pictures.
  std::filesystem::create_directory("repeat");
  std::filesystem::current_path("repeat");
  RunDuel();
  std::filesystem::current_path("..");
  for (int frame = kFirstShot; frame < kLastFrame; frame += kShotStep) {
    const std::string path = CapturedFramePath("shots", frame);
    const std::string first = ReadText(path);
    ASSERT_FALSE(first.empty()) << path;
    EXPECT_EQ(first, ReadText("repeat/" + path)) << path;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
