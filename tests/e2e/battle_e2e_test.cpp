// The built program on a copy of the demo world: a new game walks south and
// paces the village's encounter zone until a slime attacks; and the fighter
// villager's two duels, "fight wounded" lost back to his message, then
// "fight" with the duel's own message in the battle. Both runs close the
// window mid-battle and end with exit code 0.
#include <gtest/gtest.h>

#include <string>

#include "e2e/battle_capture_support.h"
#include "support/built_program.h"
#include "support/capture_png.h"
#include "village_e2e_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// "New game" hovered and clicked; the village follows.
constexpr const char* kNewGame = "5 move 400 272\n10 down left\n11 up left\n";

// What a pixel of a capture shows.
bool IsHpBar(const std::uint8_t* p) {
  return p[0] > 180 && p[1] < 90 && p[2] < 90;
}
bool IsMpBar(const std::uint8_t* p) {
  return p[2] > 180 && p[0] < 90 && p[1] < 140;
}

CapturedPicture Shot(int frame) {
  CapturedPicture picture;
  const std::string path = CapturedFramePath("shots", frame);
  EXPECT_TRUE(ReadCapturedPng(path, picture)) << path;
  if (picture.rgb.empty()) {
    picture.width = picture.height = 1;
    picture.rgb.assign(3, 0);
  }
  return picture;
}

constexpr int kSkyX = 400, kSkyY = 50;
constexpr int kBoxX = 200, kBoxY = 540;                   // in the box, below its words
constexpr int kHpBarX = 374, kMpBarX = 384, kBarY = 460;  // over the leader

// The slime's jelly in monster slot 0: some 200 to 380 pixels whether it
// squashes, bites or flinches, more than 100 with a damage number over it.
bool ShowsSlime(const CapturedPicture& shot) {
  return CountIn(shot, PixelBox{370, 185, 405, 212}, IsSlime) > 100;
}

// South down the path, west into the zone, then east and west in it; a
// capture every 20 frames from 200 on
// (the closing frame's picture is not the battle's).
std::string ZoneSession(int lastFrame) {
  std::string session = kNewGame;
  session += "60 move 240 590\n61 down left\n225 move 5 480\n";
  for (int frame = 305; frame < lastFrame; frame += 80) {
    session += std::to_string(frame) + " move 790 480\n";
    session += std::to_string(frame + 40) + " move 5 480\n";
  }
  for (int frame = 200; frame < lastFrame; frame += 20) {
    session += std::to_string(frame) + " capture\n";
  }
  return session + std::to_string(lastFrame) + " close\n";
}

TEST(BattleEndToEnd, TheZoneStartsABattleThatRunsUntilTheWindowCloses) {
  constexpr int kLastFrame = 1200;
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", ZoneSession(kLastFrame));
  EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots"), 0);
  const std::string errors = ReadText("stderr.txt");
  EXPECT_EQ(errors.find("message box"), std::string::npos) << errors;
  EXPECT_NE(errors.find("frames " + std::to_string(kLastFrame)), std::string::npos) << errors;

  // The walk there stays in the field; once the slime attacks, every later
  // frame is the battle, its slime in slot 0, biting and casting as its own
  // jelly too. The leader's HP and MP bars stand over him while the clock
  // runs (they go while an action plays).
  int first = -1;
  for (int frame = 200; frame < kLastFrame && first < 0; frame += 20) {
    if (IsBattleSky(Shot(frame).Pixel(kSkyX, kSkyY))) {
      first = frame;
    }
  }
  ASSERT_GT(first, 240) << "no encounter";
  int barsShown = 0;
  for (int frame = first; frame < kLastFrame; frame += 20) {
    const CapturedPicture shot = Shot(frame);
    EXPECT_TRUE(IsBattleSky(shot.Pixel(kSkyX, kSkyY))) << frame;
    EXPECT_TRUE(ShowsSlime(shot)) << "no slime in slot 0 at " << frame;
    if (IsHpBar(shot.Pixel(kHpBarX, kBarY)) && IsMpBar(shot.Pixel(kMpBarX, kBarY))) {
      ++barsShown;
    }
  }
  EXPECT_GT(barsShown, 0) << "no gauges over the leader";
}

// Talk to the fighter (a right click on him opens the greeting, a left
// click the question), answer "fight wounded"; the lost battle returns to his
// message, which a left click closes. Talk again and answer "fight": the
// duel's message shows over the battle until a left click closes it. The
// window closes before the friend, who fights on his own, reaches the slime.
constexpr const char* kDuelSession =
    "60 move 192 140\n"
    "70 tap right\n"
    "100 tap left\n"
    "125 move 215 536\n"
    "130 tap left\n"
    "170 capture\n"
    "180 tap left\n"
    "190 move 192 140\n"
    "200 tap right\n"
    "230 tap left\n"
    "255 move 205 513\n"
    "260 tap left\n"
    "290 capture\n"
    "300 tap left\n"
    "320 capture\n"
    "340 capture\n"
    "350 close\n";

TEST(BattleEndToEnd, TheFightersDuelsLostWoundedThenFoughtUntilTheWindowCloses) {
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", std::string(kNewGame) + kDuelSession);
  EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots"), 0);
  const std::string errors = ReadText("stderr.txt");
  EXPECT_EQ(errors.find("message box"), std::string::npos) << errors;
  EXPECT_NE(errors.find("frames 350"), std::string::npos) << errors;

  const CapturedPicture lost = Shot(170);
  EXPECT_FALSE(IsBattleSky(lost.Pixel(kSkyX, kSkyY)));
  EXPECT_TRUE(IsSayBoxParchment(lost.Pixel(kBoxX, kBoxY)));
  const CapturedPicture warned = Shot(290);
  EXPECT_TRUE(IsBattleSky(warned.Pixel(kSkyX, kSkyY)));
  EXPECT_TRUE(IsSayBoxParchment(warned.Pixel(kBoxX, kBoxY)));
  EXPECT_TRUE(ShowsSlime(warned));
  for (int frame : {320, 340}) {
    const CapturedPicture shot = Shot(frame);
    EXPECT_TRUE(IsBattleSky(shot.Pixel(kSkyX, kSkyY))) << frame;
    EXPECT_FALSE(IsSayBoxParchment(shot.Pixel(kBoxX, kBoxY))) << frame;
    EXPECT_TRUE(ShowsSlime(shot)) << frame;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
