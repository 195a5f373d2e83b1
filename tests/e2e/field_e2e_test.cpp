// The built program on a copy of the demo world, played headless through the
// village and the house: "New game", a walk, the sign, a run, the chest's
// gift, the tree crown over the hero, into the house, out and in again, the
// book's picture show, a click back to the title. Also a HUD click that
// comes back to the field, and night falling on an idle hero.
#include <gtest/gtest.h>

#include <string>

#include "e2e/village_e2e_support.h"
#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Frame by frame (the village is on screen from about frame 20; the hero
// steps a cell in two frames outdoors, one running, four indoors).
constexpr const char* kSession =
    "5 move 400 272\n"  // "New game"
    "10 down left\n"
    "11 up left\n"
    "40 capture\n"
    "50 move 310 170\n"  // walk east to the sign
    "51 down left\n"
    "52 capture\n"
    "53 capture\n"
    "70 up left\n"
    "72 move 306 198\n"  // the sign, right-clicked, speaks until right-clicked
    "74 tap right\n"
    "110 capture\n"
    "112 tap right\n"
    "114 capture\n"
    "120 move 370 210\n"  // a double click runs to the chest
    "121 down left\n"
    "122 up left\n"
    "124 down left\n"
    "126 capture\n"
    "127 capture\n"
    "145 up left\n"
    "150 move 366 246\n"  // the chest: its gift box, closed by a right click
    "152 tap right\n"
    "190 capture\n"
    "192 tap right\n"
    "196 capture\n"
    "200 move 390 210\n"  // down under the tree crown
    "201 down left\n"
    "208 move 396 500\n"
    "230 up left\n"
    "235 capture\n"
    "240 move 270 170\n"  // back north, in through the house's door
    "241 down left\n"
    "276 move 210 60\n"
    "294 up left\n"
    "305 capture\n"
    "310 move 126 576\n"  // out again by the door at the foot of the house: the village
    "311 down left\n"
    "324 up left\n"
    "330 capture\n"
    "340 move 250 2\n"  // and in
    "341 down left\n"
    "345 up left\n"
    "355 capture\n"
    "360 move 430 250\n"  // to the table; the book starts the picture show
    "361 down left\n"
    "481 up left\n"
    "485 move 426 246\n"
    "487 tap right\n"
    "500 capture\n"
    "530 tap left\n"  // a click ends it on the title
    "540 capture\n"
    "600 close\n";

constexpr PixelBox kPlay{0, 30, 780, 440};         // the map without HUD and box
constexpr PixelBox kChest{348, 228, 372, 252};     // the chest, camera at (0, 0)
constexpr PixelBox kSayBox{160, 460, 540, 560};    // inside the message box
constexpr PixelBox kGiftBox{352, 232, 588, 338};   // inside the gift box
constexpr PixelBox kCrown{332, 280, 412, 344};     // the crown, camera at (0, 60)
constexpr PixelBox kShowBand{120, 260, 680, 340};  // the second picture's band
constexpr PixelBox kFloor{40, 400, 760, 560};      // the house's floor

bool IsCrownLeaf(const std::uint8_t* p) {
  return p[0] < 75 && p[1] > 95 && p[1] < 150 && p[2] < 70;
}
bool IsHouseFloor(const std::uint8_t* p) {
  return p[0] > 165 && p[0] < 190 && p[1] > 120 && p[1] < 145 && p[2] > 75 && p[2] < 100;
}
// The book's last picture: its pale band and the caption's green words in
// it; the defeat's light blue band.
bool IsShowBand(const std::uint8_t* p) {
  return p[0] > 225 && p[1] > 215 && p[2] > 175 && p[2] < 205;
}
bool IsShowWords(const std::uint8_t* p) {
  return p[0] < 60 && p[1] > 45 && p[1] < 80 && p[2] < 45;
}
bool IsDefeatBand(const std::uint8_t* p) {
  return p[0] > 210 && p[1] > 210 && p[2] > 245;
}

class FieldEndToEnd : public testing::Test {
 protected:
  void Run(const std::string& session) {
    ASSERT_TRUE(CopyDemoWorldHere());
    WriteText("input.txt", session);
    EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots"),
              0);
    const std::string errors = ReadText("stderr.txt");
    EXPECT_EQ(errors.find("message box"), std::string::npos) << errors;
  }
};

TEST_F(FieldEndToEnd, VillageHouseBookAndBackToTheTitle) {
  Run(kSession);
  const CapturedPicture start = Shot(40);
  const PixelBox hero = BoxOf(start, IsHeroCoat, kPlay);
  ASSERT_GT(hero.right, 0) << "the hero stands in the village";
  EXPECT_GT(CountIn(start, kChest, IsChestWood), 100) << "the chest lies on the ground";

  // Walking moves the hero half a cell a frame, running a whole cell.
  const PixelBox walk1 = BoxOf(Shot(52), IsHeroCoat, kPlay);
  const PixelBox walk2 = BoxOf(Shot(53), IsHeroCoat, kPlay);
  EXPECT_EQ(walk2.left - walk1.left, 6);
  const PixelBox run1 = BoxOf(Shot(126), IsHeroCoat, kPlay);
  const PixelBox run2 = BoxOf(Shot(127), IsHeroCoat, kPlay);
  EXPECT_EQ(run2.left - run1.left, 12);

  const CapturedPicture sign = Shot(110);
  EXPECT_GT(DifferingPixels(start, sign, kSayBox), 30000) << "the sign's message is open";
  EXPECT_EQ(DifferingPixels(start, Shot(114), kSayBox), 0) << "and closed again";

  const CapturedPicture gift = Shot(190);
  EXPECT_GT(DifferingPixels(start, gift, kGiftBox), 20000) << "the gift box is open";
  const CapturedPicture taken = Shot(196);
  EXPECT_EQ(DifferingPixels(start, taken, kGiftBox) < 2000, true) << "the box is closed";
  EXPECT_EQ(CountIn(taken, kChest, IsChestWood), 0) << "the chest's marker is gone";

  EXPECT_EQ(CountIn(start, {332, 340, 412, 404}, IsCrownLeaf), 0) << "no one under the crown";
  EXPECT_GT(CountIn(Shot(235), kCrown, IsCrownLeaf), 1000) << "the crown covers the hero";

  EXPECT_GT(CountIn(Shot(305), kFloor, IsHouseFloor), 100000) << "inside the house";
  const CapturedPicture back = Shot(330);
  EXPECT_EQ(CountIn(back, kFloor, IsHouseFloor), 0) << "back in the village";
  EXPECT_EQ(BoxOf(back, IsHeroCoat, kPlay).left, hero.left) << "at the village's start";
  EXPECT_GT(CountIn(Shot(355), kFloor, IsHouseFloor), 100000) << "in the house again";

  // The book's own pictures, not the defeat's, with their caption.
  const CapturedPicture show = Shot(500);
  EXPECT_GT(CountIn(show, kShowBand, IsShowBand), 25000) << "the book's picture show";
  EXPECT_GT(CountIn(show, kShowBand, IsShowWords), 1500) << "its caption";
  EXPECT_EQ(CountIn(show, kShowBand, IsDefeatBand), 0) << "not the defeat's";
  const CapturedPicture title = Shot(540);
  EXPECT_LT(CountIn(title, kShowBand, IsShowBand), 1000) << "the title after the click";
  EXPECT_EQ(CountIn(title, kFloor, IsHouseFloor), 0);
}

// The party menu's button, clicked, the menu's "Close", and the field again:
// the hero and the chest are on screen afterwards.
TEST_F(FieldEndToEnd, TheHudButtonComesBackToTheField) {
  Run("5 move 400 272\n10 down left\n11 up left\n40 move 746 15\n45 down left\n46 up left\n"
      "70 capture\n80 move 709 563\n85 down left\n86 up left\n120 capture\n130 close\n");
  EXPECT_EQ(BoxOf(Shot(70), IsHeroCoat, kPlay).right, 0) << "the party menu covers the field";
  const CapturedPicture after = Shot(120);
  EXPECT_GT(BoxOf(after, IsHeroCoat, kPlay).right, 0);
  EXPECT_GT(CountIn(after, kChest, IsChestWood), 100);
}

// Standing still, the day turns to evening: the map is darker at frame
// 3,600 than at frame 100.
TEST_F(FieldEndToEnd, NightFallsOnAnIdleHero) {
  Run("5 move 400 272\n10 down left\n11 up left\n100 capture\n3600 capture\n3610 close\n");
  constexpr PixelBox kGrass{420, 300, 760, 440};
  EXPECT_LT(Brightness(Shot(3600), kGrass), 0.8 * Brightness(Shot(100), kGrass));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
