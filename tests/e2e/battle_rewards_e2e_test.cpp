// The built program on a copy of the demo world, the whole road of a battle
// three ways. Won: from "New game" the hero takes the chest's herb and paces
// the encounter zone until a slime attacks; the battle is won with the herb on
// the friend, the third member's daze (a stun) on the slime, the hero's heal
// and attacks, and the reward panel and the three level-up panels are
// right-clicked; back on the field the hero walks on. Lost wounded: the
// fighter's duel, back to his message for a lost battle. Lost to the strong
// zone's ogre: the defeat pictures, then a click back to the title.
#include <gtest/gtest.h>

#include <string>

#include "e2e/battle_capture_support.h"
#include "e2e/battle_road_e2e_support.h"
#include "e2e/village_e2e_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr const char* kNewGame = "5 move 400 272\n10 down left\n11 up left\n";

// What a pixel of a capture shows.
bool IsRingAttack(const std::uint8_t* p) {
  return p[0] > 180 && p[1] < 90 && p[2] < 90;
}
bool IsRingMagic(const std::uint8_t* p) {
  return p[2] > 180 && p[0] < 90;
}
bool IsPanelText(const std::uint8_t* p) {
  return p[0] > 200 && p[1] > 200 && p[2] > 200;
}
bool IsBlack(const std::uint8_t* p) {
  return p[0] == 0 && p[1] == 0 && p[2] == 0;
}
// The second defeat picture's light band and its caption's dark words.
bool IsShowBand(const std::uint8_t* p) {
  return p[0] > 200 && p[1] > 200 && p[2] > 230;
}
bool IsShowWords(const std::uint8_t* p) {
  return p[0] < 55 && p[1] < 45 && p[2] > 65 && p[2] < 95;
}

constexpr int kSkyX = 700, kSkyY = 120;
constexpr PixelBox kSlimeSlot{372, 170, 402, 215};  // monster slot 0
constexpr PixelBox kPlay{0, 30, 780, 440};          // the field without HUD and box
constexpr PixelBox kMoney{140, 6, 260, 26};
constexpr PixelBox kRewardLines{280, 370, 420, 415};  // 220 and 245 px down
constexpr PixelBox kLevelUpPanel{162, 252, 638, 348};
constexpr PixelBox kSayBox{160, 460, 540, 560};

// A walk north out of the zone once the won encounter's panels are taken.
constexpr const char* kWalkNorth = "3320 move 400 100\n3321 down left\n3350 up left\n";

constexpr int kWalkedOn = 3360;
constexpr int kRoadEnd = 3370;

std::string RoadSession() {
  std::string session = SlimeVictorySession() + kWalkNorth;
  for (int frame : {SLIME_FIELD_BEFORE, SLIME_BATTLE_FIRST, SLIME_RING_OPEN, SLIME_REWARDS,
                    SLIME_LEVEL_UP, SLIME_FIELD_AFTER, kWalkedOn}) {
    session += std::to_string(frame) + " capture\n";
  }
  return session + std::to_string(kRoadEnd) + " close\n";
}

TEST(BattleRewardsEndToEnd, TheEncounterIsWonPaidAndLeftOnFoot) {
  const RoadRun run = PlayRoadSession("first", RoadSession());
  ExpectCleanRun(run, kRoadEnd);

  const CapturedPicture before = RoadShot(run, SLIME_FIELD_BEFORE);
  EXPECT_FALSE(IsBattleSky(before.Pixel(kSkyX, kSkyY)));
  EXPECT_GT(CountIn(before, kPlay, IsHeroCoat), 50) << "the hero in the zone";

  EXPECT_TRUE(IsBattleSky(RoadShot(run, SLIME_BATTLE_FIRST).Pixel(kSkyX, kSkyY)));

  const CapturedPicture ring = RoadShot(run, SLIME_RING_OPEN);
  EXPECT_GT(CountIn(ring, kSlimeSlot, IsSlime), 50) << "the slime in slot 0";
  // Beside each button's word, which fills its middle.
  EXPECT_TRUE(IsRingAttack(ring.Pixel(339, 237))) << "the ring's attack button";
  EXPECT_TRUE(IsRingMagic(ring.Pixel(275, 294))) << "the ring's magic button";

  // The reward panel with its money and experience lines; then the level-up
  // panel instead.
  const CapturedPicture rewards = RoadShot(run, SLIME_REWARDS);
  EXPECT_GT(CountIn(rewards, SLIME_REWARD_PANEL, IsVictoryPanel), 50000) << "the reward panel";
  EXPECT_GT(CountIn(rewards, kRewardLines, IsPanelText), 100) << "money and experience";
  EXPECT_EQ(CountIn(rewards, kSlimeSlot, IsSlime), 0) << "the slime has left";
  const CapturedPicture levelUp = RoadShot(run, SLIME_LEVEL_UP);
  EXPECT_GT(CountIn(levelUp, kLevelUpPanel, IsVictoryPanel), 30000) << "the level-up panel";
  EXPECT_LT(CountIn(levelUp, {272, 360, 528, 428}, IsVictoryPanel), 1000) << "rewards taken";

  // Back on the field with five more coins; then the hero walks on.
  const CapturedPicture after = RoadShot(run, SLIME_FIELD_AFTER);
  EXPECT_FALSE(IsBattleSky(after.Pixel(kSkyX, kSkyY)));
  const PixelBox hero = BoxOf(after, IsHeroCoat, kPlay);
  ASSERT_GT(hero.right, 0) << "the hero on the field";
  EXPECT_GT(DifferingPixels(before, after, kMoney), 10) << "the money went up";
  const PixelBox walked = BoxOf(RoadShot(run, kWalkedOn), IsHeroCoat, kPlay);
  EXPECT_NE(walked.top, hero.top) << "the hero walks on";
  EXPECT_FALSE(IsBattleSky(RoadShot(run, kWalkedOn).Pixel(kSkyX, kSkyY)));
}

// The fighter's greeting (a right click), his question (a left click),
// "fight wounded": every member's HP goes, the duel is lost at once and his
// script tells so, under the field's pointer again. The battle shows at 133,
// his message has typed by 170.
constexpr const char* kWoundedDuel =
    "60 move 192 140\n70 tap right\n100 tap left\n125 move 215 536\n130 tap left\n"
    "133 capture\n136 capture\n170 capture\n200 close\n";

TEST(BattleRewardsEndToEnd, TheWoundedDuelIsLostBackToTheFightersMessage) {
  const std::string session = std::string(kNewGame) + kWoundedDuel;
  const RoadRun run = PlayRoadSession("first", session);
  ExpectCleanRun(run, 200);
  EXPECT_TRUE(IsBattleSky(RoadShot(run, 133).Pixel(kSkyX, kSkyY)));
  const CapturedPicture opened = RoadShot(run, 136);
  const CapturedPicture told = RoadShot(run, 170);
  EXPECT_FALSE(IsBattleSky(told.Pixel(kSkyX, kSkyY))) << "back on the field";
  EXPECT_GT(CountIn(told, kSayBox, IsSayBoxParchment), 20000) << "his message box";
  EXPECT_GT(DifferingPixels(opened, told, kSayBox), 300) << "the lost battle's words";
  EXPECT_TRUE(ShowsBattleCrosshairAt(opened, 215, 536));
  EXPECT_FALSE(ShowsBattleCrosshairAt(told, 215, 536)) << "the field's own pointer over his words";
}

// Down-right to the south-east corner and to and fro in the ogre's zone: the
// battle from 375; the party falls and, within the one frame that leaves the
// battle (about frame 550), the screen fades to black and cross-fades from
// picture 5 to picture 6; a click shows the title.
constexpr int kFallFrom = 500;
constexpr int kFallTo = 620;

std::string StrongZoneSession() {
  std::string session = std::string(kNewGame) + "60 move 790 590\n61 down left\n";
  session += "330 move 712 536\n350 move 770 572\n370 move 712 536\n390 move 770 572\n";
  session += "400 up left\n401 move 600 250\n700 tap left\n";
  for (int frame = kFallFrom; frame < kFallTo; ++frame) {
    session += std::to_string(frame) + " capture\n";
  }
  for (int frame : {375, 690, 720}) {
    session += std::to_string(frame) + " capture\n";
  }
  return session + "740 close\n";
}

TEST(BattleRewardsEndToEnd, TheStrongZoneBeatsThePartyToThePicturesAndTheTitle) {
  const RoadRun run = PlayRoadSession("first", StrongZoneSession());
  ExpectCleanRun(run, 740);
  constexpr PixelBox kBand{130, 270, 670, 330};
  constexpr PixelBox kScreen{0, 0, 800, 600};
  EXPECT_TRUE(IsBattleSky(RoadShot(run, 375).Pixel(kSkyX, kSkyY)));
  EXPECT_TRUE(IsBattleSky(RoadShot(run, kFallFrom).Pixel(kSkyX, kSkyY))) << "still fighting";
  int shown = -1;
  for (int frame = kFallFrom; frame < kFallTo && shown < 0; ++frame) {
    if (CountIn(RoadShot(run, frame), kBand, IsShowBand) > 15000) {
      shown = frame;
    }
  }
  ASSERT_GT(shown, kFallFrom) << "the defeat's pictures";
  // The fade to black and the cross-fade from the first picture run within
  // the frame that leaves the battle, whose last picture is the second one:
  // the frame before still shows the battle, and no frame ends black.
  EXPECT_TRUE(IsBattleSky(RoadShot(run, shown - 1).Pixel(kSkyX, kSkyY))) << shown - 1;
  for (int frame = kFallFrom; frame < shown; ++frame) {
    EXPECT_LT(CountIn(RoadShot(run, frame), kScreen, IsBlack), 800 * 600) << frame;
  }
  for (int frame : {shown, 690}) {
    const CapturedPicture shown = RoadShot(run, frame);
    EXPECT_GT(CountIn(shown, kBand, IsShowBand), 15000) << frame;
    EXPECT_GT(CountIn(shown, kBand, IsShowWords), 1500) << frame << ": the caption";
  }
  const CapturedPicture title = RoadShot(run, 720);
  EXPECT_LT(CountIn(title, kBand, IsShowBand), 1000) << "the title after the click";
  EXPECT_FALSE(IsBattleSky(title.Pixel(kSkyX, kSkyY)));
}

// Anything bluer than the grass: a member's coat, legs and face, not the
// grass nor the shadows on it.
bool IsFigure(const std::uint8_t* p) {
  return 100 * p[2] > 42 * p[1];
}

// Whoever has fallen lies on the ground, well wider than high, in the same
// run: the third member (slot 1) falls first, the friend (slot 0) still
// stands when the fall begins and lies too by frame 530. Both are drawn in
// every frame on the way: where the friend's hurt pose ends (frame 518) the
// fall follows without an empty frame between them.
TEST(FallenMemberEndToEnd, TheFallenLieOnTheGroundBesideTheStanding) {
  const RoadRun run = PlayRoadSession("first", StrongZoneSession());
  ExpectCleanRun(run, 740);
  constexpr PixelBox kFriendSlot{389, 445, 449, 503};
  constexpr PixelBox kThirdSlot{527, 384, 587, 442};
  constexpr int kLying = 530;
  for (int frame = kFallFrom; frame <= kLying; ++frame) {
    const CapturedPicture shot = RoadShot(run, frame);
    EXPECT_GT(CountIn(shot, kFriendSlot, IsFigure), 100) << frame << ": the friend";
    EXPECT_GT(CountIn(shot, kThirdSlot, IsFigure), 100) << frame << ": the third member";
  }
  const struct {
    int frame;
    PixelBox slot;
    bool lying;
  } cases[] = {
      {kFallFrom, kFriendSlot, false},
      {kFallFrom, kThirdSlot, true},
      {kLying, kFriendSlot, true},
      {kLying, kThirdSlot, true},
  };
  for (const auto& c : cases) {
    const PixelBox figure = BoxOf(RoadShot(run, c.frame), IsFigure, c.slot);
    const int width = figure.right - figure.left;
    const int height = figure.bottom - figure.top;
    ASSERT_GT(width, 0) << c.frame << ": a member at " << c.slot.left;
    if (c.lying) {
      EXPECT_GE(width, 2 * height) << c.frame << ": lying at " << c.slot.left;
    } else {
      EXPECT_GT(height, width) << c.frame << ": standing at " << c.slot.left;
    }
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
