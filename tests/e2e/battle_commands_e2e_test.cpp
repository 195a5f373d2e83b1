// The built program on a copy of the demo world, commanding the party. A new
// game talks to the summoner, who joins with items of every battle-menu
// category and a summon crystal, then takes the fighter's duel: the ring
// opens and is cancelled; the magic menu turns a page and back and is
// cancelled into the ring again; the item menu shows its three categories
// and a herb goes to the summoner (a blue marker over him); the hero's attack is cancelled while
// aiming (the pointer a red marker over the slime, a crosshair beside it)
// and his escape fails (the duel allows none); the third member
// attacks; the summoner's special row opens the summon list and the crystal's
// creature comes into a free slot; the window closes mid-battle. The same
// duel in process, the creature left with no one living in front of it: the
// monsters' first target, it stands its ground. A second run escapes from
// the village's encounter, played twice: it must capture the same pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/actor_update.h"
#include "battle/battle_death.h"
#include "battle/battle_targets.h"
#include "e2e/battle_capture_support.h"
#include "e2e/battle_road_e2e_support.h"
#include "e2e/in_process_e2e_support.h"
#include "e2e/village_e2e_support.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// "New game" hovered and clicked; the village follows.
constexpr const char* kNewGame = "5 move 400 272\n10 down left\n11 up left\n";

// The summoner south-east of the fighter: a right click on him opens his
// greeting, a left click closes it and he joins; a right click closes each
// of his two gift boxes. Then the fighter's "fight", his duel's message
// closed by a left click (as in the battle run).
constexpr const char* kJoinAndDuel =
    "50 capture\n"
    "60 move 216 188\n"
    "70 tap right\n"
    "120 capture\n"
    "130 tap left\n"
    "150 capture\n"
    "160 tap right\n"
    "180 capture\n"
    "190 tap right\n"
    "200 capture\n"
    "210 move 192 140\n"
    "220 tap right\n"
    "250 tap left\n"
    "275 move 205 513\n"
    "280 tap left\n"
    "300 capture\n"
    "320 tap left\n";

// The party in the duel: the friend (slot 0) fights on his own; the third
// member (slot 1), the summoner (slot 2) and the hero (slot 5) wait for the
// player. Ring buttons: magic, escape, item, attack; the magic and item
// lists' page buttons; the item menu's toggles.
constexpr const char* kCommands =
    // The summoner's ring slides in, a right click takes it away.
    "440 move 639 330\n442 tap left\n445 capture\n"
    "480 move 500 100\n481 capture\n482 tap right\n490 capture\n"
    // Again, and its magic: the special row and five magics on page 0,
    // two on page 1; the hovered magic's caption; back; a right click
    // closes the menu and the ring slides in again.
    "500 move 639 330\n502 tap left\n"
    "540 move 295 294\n541 capture\n542 tap left\n"
    "560 move 330 262\n565 capture\n"
    "575 move 420 397\n578 capture\n582 tap left\n595 capture\n"
    "600 move 330 240\n605 capture\n"
    "615 move 320 397\n618 capture\n622 tap left\n635 capture\n"
    "640 move 500 100\n642 tap right\n650 capture\n"
    // The item menu: support items first, then thrown, then medicine, each
    // with the hovered item's stat lines; the herb goes to the summoner.
    "680 move 421 293\n681 capture\n682 tap left\n690 move 416 210\n695 capture\n"
    "700 move 330 240\n705 capture\n"
    "720 move 300 210\n722 tap left\n728 capture\n"
    "730 move 330 240\n735 capture\n"
    "750 move 360 210\n752 tap left\n758 capture\n"
    "760 move 330 240\n765 capture\n"
    "782 tap left\n788 capture\n"
    "790 move 639 330\n795 capture\n802 tap left\n815 capture\n"
    // The hero: attack, aimed at the slime, cancelled back to the ring;
    // escape fails and the turn is lost.
    "850 move 745 410\n852 tap left\n"
    "890 move 359 237\n891 capture\n892 tap left\n900 capture\n"
    "905 move 390 200\n910 capture\n920 move 500 100\n921 capture\n922 tap right\n"
    "950 move 359 350\n951 capture\n952 tap left\n965 capture\n"
    // The third member attacks the slime.
    "1000 move 557 420\n1002 tap left\n"
    "1040 move 359 237\n1041 capture\n1042 tap left\n"
    "1060 move 387 195\n1062 tap left\n1065 capture\n"
    // The summoner's special row opens the summon list; the crystal's
    // creature goes to free slot 4.
    "1150 move 639 330\n1152 tap left\n"
    "1190 move 295 294\n1191 capture\n1192 tap left\n1200 capture\n"
    "1205 move 330 240\n1210 capture\n1222 tap left\n1228 capture\n"
    "1235 move 500 312\n1240 capture\n1252 tap left\n1258 capture\n"
    "1280 move 688 515\n1282 tap left\n1300 capture\n"
    "1400 close\n";

// The zone: south down the path, west into it, east and west in it until the
// slime attacks (about frame 445); the button let go; the hero, ready, escapes.
constexpr const char* kZoneEscape =
    "60 move 240 590\n61 down left\n225 move 5 480\n"
    "305 move 790 480\n345 move 5 480\n385 move 790 480\n425 move 5 480\n"
    "450 up left\n460 capture\n"
    "598 move 745 410\n600 tap left\n630 capture\n"
    "638 move 359 350\n640 tap left\n645 capture\n660 capture\n"
    "700 close\n";

bool IsLabelYellow(const std::uint8_t* p) {
  return p[0] > 220 && p[1] > 200 && p[2] < 120;
}
bool IsPanelBlue(const std::uint8_t* p) {
  return p[0] < 60 && p[1] < 60 && p[2] > p[0] + 30;
}
// The battle pointers: the red target marker of an attack on a monster, the
// white crosshair over nothing to aim at.
bool IsMarkerRed(const std::uint8_t* p) {
  return p[0] > 200 && p[1] < 90 && p[2] < 90;
}
// The blue one of an item on a member.
bool IsMarkerBlue(const std::uint8_t* p) {
  return p[2] > 220 && p[0] < 140 && p[1] > 130 && p[1] < 210;
}
bool IsCrosshairWhite(const std::uint8_t* p) {
  return p[0] > 190 && p[1] > 190 && p[2] > 190;
}

// The ring's buttons at their final places, by a point up and left of their
// centres (where the pointer is about to click) and their colours.
struct RingButton {
  int x, y;
  std::uint8_t r, g, b;
};
constexpr RingButton kRing[] = {
    {283, 282, 57, 89, 222},    // magic
    {347, 338, 148, 150, 148},  // escape
    {409, 281, 57, 182, 82},    // item
    {347, 225, 214, 60, 49},    // attack
};

bool Near(std::uint8_t a, std::uint8_t b) {
  return a + 12 > b && b + 12 > a;
}

// How many of the four buttons show in place.
int RingButtonsShown(const CapturedPicture& shot) {
  int shown = 0;
  for (const RingButton& button : kRing) {
    const std::uint8_t* p = shot.Pixel(button.x, button.y);
    shown += Near(p[0], button.r) && Near(p[1], button.g) && Near(p[2], button.b) ? 1 : 0;
  }
  return shown;
}

constexpr PixelBox kSummonerCell{200, 150, 232, 210};
constexpr PixelBox kSayBox{160, 460, 540, 560};
constexpr PixelBox kGiftBox{352, 232, 588, 338};
constexpr PixelBox kListRows{290, 230, 450, 370};
constexpr PixelBox kDescription{455, 215, 655, 365};
constexpr PixelBox kSummonList{450, 270, 620, 450};
constexpr PixelBox kSummonRows{463, 300, 610, 330};
constexpr PixelBox kOverTheHero{690, 395, 800, 440};
constexpr PixelBox kAimedSlime{374, 184, 406, 216};     // the pointer at (390, 200)
constexpr PixelBox kAimedSummoner{623, 314, 655, 346};  // the pointer at (639, 330)
constexpr PixelBox kAimedSky{484, 84, 516, 116};        // the pointer at (500, 100)
constexpr PixelBox kFreeSlot3{520, 545, 580, 565};
constexpr PixelBox kFreeSlot4{658, 510, 718, 530};
constexpr PixelBox kSlot4Body{668, 470, 708, 520};

// Plays the session in a folder of its own; the checks then read its
// captures. A repeated session is played a second time from a fresh copy and
// must capture the same pictures.
enum class Repeat { No, Compared };

class CommandsRun : public ::testing::Test {
 protected:
  void Play(const std::string& session, int lastFrame, Repeat repeat = Repeat::No) {
    const RoadRun run = PlayRoadSession("first", session);
    ExpectCleanRun(run, lastFrame);
    if (repeat == Repeat::Compared) {
      const RoadRun again = PlayRoadSession("repeat", session);
      ExpectCleanRun(again, lastFrame);
      ExpectSameCaptures(run, again);
    }
    std::filesystem::current_path(run.folder);
  }
};

TEST_F(CommandsRun, TheSummonerJoinsAndEveryCommandPlaysInTheDuelUntilTheWindowCloses) {
  Play(std::string(kNewGame) + kJoinAndDuel + kCommands, 1400);

  // He stands by the fighter, talks, gives two boxes of items and is gone.
  const CapturedPicture village = Shot(50);
  EXPECT_GT(CountIn(village, kSummonerCell, IsWalkerCoat), 100);
  EXPECT_GT(DifferingPixels(village, Shot(120), kSayBox), 30000) << "his greeting";
  EXPECT_GT(DifferingPixels(village, Shot(150), kGiftBox), 20000) << "the first gifts";
  EXPECT_GT(DifferingPixels(Shot(150), Shot(180), kGiftBox), 200) << "the second gifts";
  EXPECT_EQ(CountIn(Shot(200), kSummonerCell, IsWalkerCoat), 0) << "he went with the party";
  EXPECT_TRUE(IsBattleSky(Shot(300).Pixel(400, 150))) << "the duel";

  // The ring and the panels slide in; a right click takes them away.
  EXPECT_EQ(RingButtonsShown(Shot(445)), 0);
  const CapturedPicture ring = Shot(481);
  EXPECT_EQ(RingButtonsShown(ring), 4);
  EXPECT_TRUE(IsPanelBlue(ring.Pixel(400, 50))) << "the top panels";
  EXPECT_TRUE(IsPanelBlue(ring.Pixel(300, 560))) << "the hero's panel";
  const CapturedPicture cancelled = Shot(490);
  EXPECT_EQ(RingButtonsShown(cancelled), 0);
  EXPECT_FALSE(IsPanelBlue(cancelled.Pixel(400, 50)));

  // The magic list: page 0, page 1, page 0 again; captions while hovered.
  EXPECT_EQ(RingButtonsShown(Shot(541)), 4);
  const CapturedPicture firstPage = Shot(578);
  EXPECT_GT(DifferingPixels(firstPage, Shot(595), kListRows), 300) << "page 1";
  EXPECT_EQ(DifferingPixels(Shot(595), Shot(618), kListRows), 0);
  EXPECT_EQ(DifferingPixels(firstPage, Shot(635), kListRows), 0) << "back on page 0";
  EXPECT_GT(DifferingPixels(firstPage, Shot(565), kDescription), 1000) << "a caption";
  EXPECT_GT(DifferingPixels(Shot(565), Shot(605), kDescription), 100) << "another caption";
  EXPECT_GT(DifferingPixels(firstPage, Shot(650), kListRows), 1000) << "the menu closed";
  EXPECT_EQ(RingButtonsShown(Shot(681)), 4) << "the ring again";

  // The item menu's three categories differ, each hovered item shows its lines.
  const CapturedPicture support = Shot(695);
  const CapturedPicture thrown = Shot(728);
  const CapturedPicture medicine = Shot(758);
  EXPECT_GT(DifferingPixels(support, thrown, kListRows), 200);
  EXPECT_GT(DifferingPixels(thrown, medicine, kListRows), 200);
  EXPECT_GT(DifferingPixels(support, medicine, kListRows), 200);
  for (const auto& [listed, hovered] : {std::pair{695, 705}, {728, 735}, {758, 765}}) {
    EXPECT_GT(DifferingPixels(Shot(listed), Shot(hovered), kDescription), 1000) << hovered;
  }
  EXPECT_GT(DifferingPixels(medicine, Shot(788), kListRows), 1000) << "the herb chosen";
  EXPECT_GT(CountIn(Shot(795), kAimedSummoner, IsMarkerBlue), 40) << "the herb aimed at him";
  EXPECT_EQ(RingButtonsShown(Shot(815)), 0);

  // The hero's attack aims: over the slime the pointer is a red target
  // marker, beside it a white crosshair; a right click brings the ring back;
  // escape fails.
  EXPECT_EQ(RingButtonsShown(Shot(891)), 4);
  EXPECT_EQ(RingButtonsShown(Shot(900)), 0) << "aiming";
  EXPECT_GT(CountIn(Shot(910), kAimedSlime, IsMarkerRed), 40) << "the slime aimed at";
  EXPECT_EQ(CountIn(Shot(921), kAimedSky, IsMarkerRed), 0);
  EXPECT_GT(CountIn(Shot(921), kAimedSky, IsCrosshairWhite), 20) << "nothing aimed at";
  EXPECT_EQ(RingButtonsShown(Shot(951)), 4) << "the aim cancelled";
  const CapturedPicture failed = Shot(965);
  EXPECT_EQ(RingButtonsShown(failed), 0);
  EXPECT_GT(CountIn(failed, kOverTheHero, IsLabelYellow), 50) << "the escape failed";

  // The third member's attack.
  EXPECT_EQ(RingButtonsShown(Shot(1041)), 4);
  EXPECT_EQ(RingButtonsShown(Shot(1065)), 0);

  // The summoner's special row, the summon list, the free slots, the creature.
  EXPECT_EQ(RingButtonsShown(Shot(1191)), 4);
  const CapturedPicture specialHovered = Shot(1210);
  const CapturedPicture summons = Shot(1228);
  EXPECT_GT(DifferingPixels(specialHovered, summons, kSummonList), 5000) << "the summon list";
  const CapturedPicture crystalHovered = Shot(1240);
  EXPECT_GT(DifferingPixels(summons, crystalHovered, kSummonRows), 20) << "the crystal hovered";
  const CapturedPicture slots = Shot(1258);
  EXPECT_GT(DifferingPixels(crystalHovered, slots, kFreeSlot3), 300) << "free slot 3";
  EXPECT_GT(DifferingPixels(crystalHovered, slots, kFreeSlot4), 300) << "free slot 4";
  EXPECT_EQ(CountIn(crystalHovered, kSlot4Body, IsWalkerCoat), 0);
  EXPECT_GT(CountIn(Shot(1300), kSlot4Body, IsWalkerCoat), 100) << "the creature";
}

// The summoned creature's HP frame by frame, from the frame it came. As it
// comes, the member in front of its place falls: the monsters count only the
// living as shields, so the creature, the party's weakest, is what they
// reach first.
std::map<std::uint64_t, std::int32_t> g_creatureHp;
bool g_frontFell = false;

void ExposeTheCreature(Game* game) {
  if (game->battleActors == nullptr) {
    return;
  }
  const Actor* creature = nullptr;
  for (const Actor* a = game->battleActors->head; a != nullptr; a = a->next) {
    if (a->side == BATTLE_SIDE_PARTY && a->record != nullptr && a->record->id < 0) {
      creature = a;
    }
  }
  if (creature == nullptr) {
    return;
  }
  if (g_creatureHp.empty()) {
    for (Actor* a = game->battleActors->head; a != nullptr; a = a->next) {
      if (a->side == BATTLE_SIDE_PARTY && a->record != nullptr && a->record->hp > 0 &&
          a->record->formationSlot == creature->record->formationSlot - 3) {
        a->record->hp = 0;
        CountBattleDeath(game, *a);
        Actor_SetAction(*a, 0, BATTLE_ACTION_FALLEN, nullptr);
        g_frontFell = true;
      }
    }
  }
  g_creatureHp[plat::headless::FrameCount() - 1] = creature->record->hp;
}

TEST(CommandsInProcess, TheCrystalsCreatureStandsWithNoOneLivingInFrontOfIt) {
  ASSERT_TRUE(CopyDemoWorldHere());
  g_creatureHp.clear();
  g_frontFell = false;
  std::string session = std::string(kNewGame) + kJoinAndDuel + kCommands;
  session.replace(session.find("1400 close"), 10, "2200 close");
  RunDemoInProcess(session.c_str(), "shots",
                   {{GS_BATTLE, NotingAfter<UpdateBattle, ExposeTheCreature>}});
  ASSERT_FALSE(g_creatureHp.empty()) << "the creature came";
  EXPECT_TRUE(g_frontFell) << "no one living in front of it";
  const std::uint64_t came = g_creatureHp.begin()->first;
  EXPECT_GT(g_creatureHp.rbegin()->first, came + 900);
  for (const auto& [frame, hp] : g_creatureHp) {
    if (frame <= came + 900) {
      ASSERT_GT(hp, 0) << "it fell at frame " << frame << ", " << frame - came << " after it came";
    }
  }
}

TEST_F(CommandsRun, TheHeroEscapesFromTheEncounter) {
  // The computer's turns and the escape are decided by draws: played twice.
  Play(std::string(kNewGame) + kZoneEscape, 700, Repeat::Compared);
  EXPECT_TRUE(IsBattleSky(Shot(460).Pixel(400, 150))) << "the slime attacked";
  EXPECT_EQ(RingButtonsShown(Shot(630)), 4);
  EXPECT_TRUE(IsBattleSky(Shot(645).Pixel(400, 150)));
  EXPECT_FALSE(IsBattleSky(Shot(660).Pixel(400, 150))) << "back in the village";
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
