// The built program on a copy of the demo world: the village's people at
// work, played headless. The walker goes to the well by the hour and back to
// the market an hour later; the smith, named while he talks, answers "Yes"
// with a gift and money and walks home with the camera after him, where a
// chest appears; the girl joins the party and is gone; the well's rim sets
// the hero back with a warning.
#include <gtest/gtest.h>

#include <string>

#include "e2e/village_e2e_support.h"
#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr const char* kSession =
    "5 move 400 272\n"  // "New game"; the village from about frame 20
    "10 down left\n"
    "11 up left\n"
    "240 capture\n"  // the first hour ends: the walker sets out for the well
    "260 capture\n"
    "460 capture\n"  // and an hour later for the market
    "480 capture\n"
    "520 move 410 170\n"  // east, within talking reach of the smith
    "521 down left\n"
    "545 up left\n"
    "550 capture\n"
    "552 move 432 175\n"  // right-click the smith: his greeting
    "554 tap right\n"
    "560 capture\n"
    "580 tap left\n"  // the question
    "640 capture\n"
    "642 move 230 512\n"  // "Yes"
    "645 tap left\n"
    "720 capture\n"
    "722 tap left\n"  // the thanks closed: the gift box
    "800 capture\n"
    "802 tap right\n"  // closed: the camera goes to the smithy, then after him
    "810 capture\n"
    "830 capture\n"
    "860 capture\n"
    "940 capture\n"       // home, the chest beside him, the camera back
    "950 move 330 290\n"  // down to the girl
    "951 down left\n"
    "990 up left\n"
    "995 capture\n"
    "997 move 312 285\n"  // her request, then she joins and goes
    "999 tap right\n"
    "1010 capture\n"
    "1040 tap left\n"
    "1050 capture\n"
    "1055 move 102 230\n"  // west to the well: its rim sets the hero back
    "1056 down left\n"
    "1090 capture\n"
    "1095 capture\n"
    "1096 up left\n"
    "1150 tap left\n"
    "1160 capture\n"
    "1170 close\n";

constexpr PixelBox kMarketAndWell{40, 150, 200, 600};
constexpr PixelBox kPlay{0, 30, 780, 440};
constexpr PixelBox kEastOfTheHouse{400, 30, 780, 440};  // where the smith walks
constexpr PixelBox kSayBox{160, 460, 540, 560};
constexpr PixelBox kGiftBox{352, 232, 588, 338};
constexpr PixelBox kMoney{140, 6, 260, 26};
constexpr PixelBox kSmithChest{648, 172, 684, 200};  // camera at (0, 0)
constexpr int kHeroLeft = 375;                       // the hero's coat, at the smith's

TEST(WorldEndToEnd, TheVillagersWalkTalkGiveJoinAndTheWellWarns) {
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", kSession);
  EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots"), 0);
  const std::string errors = ReadText("stderr.txt");
  EXPECT_EQ(errors.find("message box"), std::string::npos) << errors;

  // The walker: at the market, on the way north, at the well, on the way back.
  EXPECT_GT(BoxOf(Shot(240), IsWalkerCoat, kMarketAndWell).top, 500);
  EXPECT_LT(BoxOf(Shot(260), IsWalkerCoat, kMarketAndWell).top, 480);
  const PixelBox atWell = BoxOf(Shot(460), IsWalkerCoat, kMarketAndWell);
  EXPECT_LT(atWell.top, 300);
  EXPECT_GT(BoxOf(Shot(480), IsWalkerCoat, kMarketAndWell).top, atWell.top + 40);

  const CapturedPicture beforeTalk = Shot(550);
  EXPECT_EQ(BoxOf(beforeTalk, IsHeroCoat, kPlay).left, kHeroLeft);
  EXPECT_GT(DifferingPixels(beforeTalk, Shot(560), kSayBox), 30000) << "the greeting";
  EXPECT_GT(DifferingPixels(beforeTalk, Shot(640), kSayBox), 30000) << "the question";
  EXPECT_GT(DifferingPixels(beforeTalk, Shot(800), kGiftBox), 20000) << "the smith's gift";

  // The camera leaves the hero for the smithy and follows the smith.
  EXPECT_LT(BoxOf(Shot(830), IsHeroCoat, kPlay).left, kHeroLeft - 100);
  const CapturedPicture following = Shot(860);
  EXPECT_GT(BoxOf(following, IsSmithCoat, kEastOfTheHouse).right, 0);
  EXPECT_LT(BoxOf(following, IsHeroCoat, kPlay).left, kHeroLeft - 100);

  const CapturedPicture home = Shot(940);
  EXPECT_EQ(BoxOf(home, IsHeroCoat, kPlay).left, kHeroLeft) << "the camera is back";
  EXPECT_GT(BoxOf(home, IsSmithCoat, kEastOfTheHouse).left, 640) << "the smith at his smithy";
  EXPECT_EQ(CountIn(beforeTalk, kSmithChest, IsChestWood), 0);
  EXPECT_GT(CountIn(home, kSmithChest, IsChestWood), 100) << "his chest's marker";
  EXPECT_GT(DifferingPixels(beforeTalk, home, kMoney), 20) << "the money went up";

  EXPECT_GT(CountIn(Shot(995), kPlay, IsGirlCoat), 100);
  EXPECT_GT(DifferingPixels(Shot(995), Shot(1010), kSayBox), 20000) << "the girl's request";
  EXPECT_EQ(CountIn(Shot(1050), kPlay, IsGirlCoat), 0) << "she has gone with the party";

  // Stepping on the rim (column 11) puts the hero on column 13, warned.
  const CapturedPicture rim = Shot(1090);
  const CapturedPicture warned = Shot(1095);
  EXPECT_EQ(BoxOf(warned, IsHeroCoat, kPlay).left, 13 * 12 - 9);
  EXPECT_GT(DifferingPixels(rim, warned, kSayBox), 20000) << "the warning";
  EXPECT_EQ(DifferingPixels(rim, Shot(1160), kSayBox), 0) << "closed by a click";
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
