// The road a first-time player takes through the demo world, in process
// through WinMain with the program's handlers: a new game, the sign by the
// start that tells the controls (its box drawn whole in every frame it is
// open), the girl who joins (the party grows by one, with her), the game
// saved into slot 1 and loaded again with her, the smith's errand (each of
// his boxes drawn whole) with his gift and money, and a sword bought in the
// shop; the village's experts, one with the party at a time, so that the
// party keeps a formation place free; and a summon with the party a player
// has, into its one free place. A recording wrapper around the field, the
// party menu and the shop notes the party, the money and the bag frame by
// frame; the whole road twice gives the same captures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "demo-world/content/demo_battle_commands.h"
#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_village.h"
#include "game/save/save_body.h"
#include "game/world/field_frame.h"
#include "in_process_e2e_support.h"
#include "menus/party_menu_frame.h"
#include "menus/shop_screen.h"
#include "platform/file.h"
#include "support/built_program.h"
#include "support/capture_png.h"
#include "village_e2e_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

struct Noted {
  std::int32_t state = 0;
  std::set<std::int32_t> party;   // character ids
  std::set<std::int32_t> roster;  // character ids
  std::set<std::int32_t> formation;
  std::int32_t money = 0;
  std::int32_t swords = 0;
  std::int32_t items = 0;  // of every kind in the bag
};

std::map<std::uint64_t, Noted> g_noted;
constexpr std::int32_t kSword = 1;  // the shop's first row

void Note(Game* game) {
  Noted noted;
  noted.state = game->state;
  noted.money = game->money;
  for (const ItemRecord& item : game->bag) {
    noted.items += item.count > 0 ? item.count : 0;
    noted.swords += item.id == kSword && item.count > 0 ? item.count : 0;
  }
  for (const CharacterRecord* member : game->party) {
    if (member != nullptr) {
      noted.party.insert(member->id);
      noted.formation.insert(member->formationSlot);
    }
  }
  for (const CharacterRecord* member : game->roster) {
    if (member != nullptr) {
      noted.roster.insert(member->id);
    }
  }
  g_noted[plat::headless::FrameCount() - 1] = noted;
}

constexpr const char* kRoad =
    "5 move 400 272\n10 down left\n11 up left\n"  // New game
    "40 capture\n"
    "50 move 310 170\n51 down left\n70 up left\n"  // east to the sign
    "72 move 306 198\n74 tap right\n"              // its controls
    "78 capture\n79 capture\n80 capture\n81 capture\n95 capture\n108 capture\n"
    "112 tap right\n"  // closed
    "116 capture\n"
    "130 move 330 290\n131 down left\n170 up left\n"  // down to the girl
    "177 move 312 285\n179 tap right\n"               // her request
    "228 tap left\n"                                  // she joins and goes
    "240 capture\n"
    "250 move 258 150\n251 down left\n300 up left\n"  // back north-west, short of the house
    "260 capture\n270 capture\n280 capture\n"
    "305 capture\n"
    "320 move 710 8\n321 tap left\n"    // the party menu
    "335 move 708 34\n336 tap left\n"   // system tab
    "345 move 400 186\n346 tap left\n"  // save
    "360 move 665 109\n361 tap left\n"  // slot 1
    "375 move 665 465\n376 tap left\n"
    "390 capture\n"
    "395 move 665 515\n396 tap left\n"  // back
    "410 move 708 34\n411 tap left\n"   // system tab
    "420 move 400 246\n421 tap left\n"  // load
    "435 move 665 109\n436 tap left\n"  // slot 1
    "445 capture\n"
    "450 move 665 465\n451 tap left\n"
    "480 capture\n"
    "490 move 503 245\n491 down left\n515 up left\n"  // east, by the smith
    "520 capture\n"
    "525 move 412 172\n527 tap right\n"  // his greeting
    "540 capture\n"
    "553 tap left\n"  // his errand
    "600 capture\n"
    "613 move 230 512\n616 tap left\n"  // "Yes": his thanks
    "680 capture\n"
    "693 tap left\n"  // his gift
    "760 capture\n"
    "773 tap right\n"  // he walks home, the camera after him
    "800 capture\n850 capture\n920 capture\n"
    "925 move 470 250\n926 down left\n938 up left\n"  // to the shop's merchant
    "945 move 414 240\n947 tap right\n"               // his gifts
    "970 capture\n"
    "977 tap right\n"  // the shop
    "990 capture\n"
    "997 move 314 182\n998 tap left\n"  // one sword
    "1010 capture\n"
    "1027 move 240 568\n1028 tap left\n"  // checkout
    "1040 capture\n"
    "1047 move 310 500\n1048 tap left\n"  // OK
    "1065 capture\n"
    "1077 move 520 568\n1078 tap left\n"  // leave
    "1100 capture\n"
    "1110 close\n";

constexpr int kCaptures[] = {40,  78,  79,  80,  81,  95,  108, 116,  240,  390,  445, 480,
                             540, 600, 680, 760, 920, 970, 990, 1010, 1040, 1065, 1100};
constexpr int kSmithTalks[] = {540, 600, 680};  // greeting, errand, thanks
constexpr int kBoxOpen[] = {78, 79, 80, 81, 95, 108};

constexpr PixelBox kSayBoxLeft{160, 460, 400, 560};
constexpr PixelBox kSayBoxRight{420, 460, 640, 560};  // the part that once came and went
constexpr PixelBox kSlotAction{590, 450, 660, 480};   // the slot pages' action button
constexpr PixelBox kHudButton{700, 0, 800, 30};
// The HUD button's dark words on its sand face.
bool IsHudWords(const std::uint8_t* p) {
  return p[0] < 80 && p[1] < 50 && p[2] < 30;
}

void RunRoad(const char* session, const std::string& shots) {
  g_noted.clear();
  RunDemoInProcess(session, shots,
                   {{GS_FIELD, NotingAfter<UpdateField, Note>},
                    {GS_PARTY_MENU, NotingAfter<RunPartyMenu, Note>},
                    {GS_SHOP, NotingAfter<RunShopScreen, Note>}});
}

TEST(NewcomerRoadEndToEnd, TheControlsAndTheGirl) {
  ASSERT_TRUE(CopyDemoWorldHere());
  RunRoad(kRoad, "shots");

  // The HUD button says what it opens.
  const CapturedPicture start = Shot(40);
  EXPECT_GT(CountIn(start, kHudButton, IsHudWords), 40) << "the HUD button's words";
  // The sign's box, one picture, drawn whole in every frame it is open, and
  // gone once closed.
  for (const int frame : kBoxOpen) {
    const CapturedPicture open = Shot(frame);
    EXPECT_GT(CountIn(open, kSayBoxLeft, IsSayBoxParchment), 16000) << frame;
    EXPECT_GT(CountIn(open, kSayBoxRight, IsSayBoxParchment), 14000) << frame;
    EXPECT_EQ(DifferingPixels(open, Shot(kBoxOpen[0]), {150, 450, 650, 570}), 0) << frame;
  }
  EXPECT_EQ(CountIn(Shot(116), kSayBoxRight, IsSayBoxParchment), 0) << "closed";

  // The girl is a person of her own: the party grows by one, with her.
  ASSERT_TRUE(g_noted.contains(178) && g_noted.contains(240));
  const Noted before = g_noted[178];
  const Noted after = g_noted[240];
  EXPECT_FALSE(before.party.contains(datakit::DEMO_GIRL_PERSON));
  EXPECT_EQ(after.party.size(), before.party.size() + 1);
  EXPECT_TRUE(after.party.contains(datakit::DEMO_GIRL_PERSON));

  // Saved into slot 1 with her, and loaded again: the field's party is the
  // one saved, her with it.
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("save\\Save01.Dat", bytes));
  SaveBody body;
  ASSERT_TRUE(ParseSaveBody(bytes, body));
  std::set<std::int32_t> saved;
  for (const CharacterRecord& member : body.party) {
    saved.insert(member.id);
  }
  EXPECT_EQ(saved, after.party);
  const auto menu =
      FirstNotedFrom(g_noted, 321, [](const Noted& n) { return n.state == GS_PARTY_MENU; });
  ASSERT_NE(menu, g_noted.end());
  const auto loaded =
      FirstNotedFrom(g_noted, 451, [](const Noted& n) { return n.state == GS_FIELD; });
  ASSERT_NE(loaded, g_noted.end());
  EXPECT_EQ(loaded->second.party, after.party);

  // The smith: each of his boxes drawn whole; his gift and money.
  for (const int frame : kSmithTalks) {
    const CapturedPicture open = Shot(frame);
    EXPECT_GT(CountIn(open, kSayBoxLeft, IsSayBoxParchment), 20000) << frame;
    EXPECT_GT(CountIn(open, kSayBoxRight, IsSayBoxParchment), 20000) << frame;
  }
  ASSERT_TRUE(g_noted.contains(520) && g_noted.contains(920));
  const Noted smith = g_noted[920];
  EXPECT_GT(smith.money, g_noted[520].money);
  EXPECT_GT(smith.items, g_noted[520].items);
  // The shop: opened from his merchant, a sword bought, back on the field.
  const auto shop = FirstNotedFrom(g_noted, 947, [](const Noted& n) { return n.state == GS_SHOP; });
  ASSERT_NE(shop, g_noted.end());
  ASSERT_TRUE(g_noted.contains(1100));
  const Noted bought = g_noted[1100];
  EXPECT_EQ(bought.state, GS_FIELD);
  EXPECT_EQ(bought.money, shop->second.money - 110);
  EXPECT_EQ(bought.swords, shop->second.swords + 1);

  // Again: the same frames.
  RunRoad(kRoad, "again");
  for (const int frame : kCaptures) {
    EXPECT_EQ(ReadText(CapturedFramePath("shots", frame)),
              ReadText(CapturedFramePath("again", frame)))
        << frame;
  }
}

// The brewer, then the merchant: the merchant goes with the party and the
// brewer back to his place, his record on the roster; talked to again, the
// brewer says a line of his own, not a second welcome (no gifts), and comes
// back in the merchant's place. The party never fills the formation.
TEST(NewcomerRoadEndToEnd, OneExpertGoesWithTheParty) {
  ASSERT_TRUE(CopyDemoWorldHere());
  const std::string session = std::string(DEMO_CRAFTERS_JOIN_SESSION) +
                              "440 move 436 215\n441 tap right\n"  // the brewer again
                              "445 capture\n447 tap left\n"        // his line
                              "470 close\n";
  RunRoad(session.c_str(), "shots");
  EXPECT_GT(CountIn(Shot(445), kSayBoxLeft, IsSayBoxParchment), 16000) << "his line";
  ASSERT_TRUE(g_noted.contains(440));
  EXPECT_EQ(g_noted[460].items, g_noted[440].items) << "no second welcome";
  ASSERT_TRUE(g_noted.contains(438) && g_noted.contains(460));
  const Noted merchant = g_noted[438];
  EXPECT_TRUE(merchant.party.contains(datakit::DEMO_PERSON_MERCHANT));
  EXPECT_FALSE(merchant.party.contains(datakit::DEMO_PERSON_BREWER));
  EXPECT_TRUE(merchant.roster.contains(datakit::DEMO_PERSON_BREWER));
  const Noted brewer = g_noted[460];
  EXPECT_TRUE(brewer.party.contains(datakit::DEMO_PERSON_BREWER));
  EXPECT_TRUE(brewer.roster.contains(datakit::DEMO_PERSON_MERCHANT));
  EXPECT_EQ(brewer.party.size(), merchant.party.size());
  for (const auto& [frame, noted] : g_noted) {
    EXPECT_LT(noted.formation.size(), 5u) << frame;
  }
}

// A new game: the summoner joins by the start, then the girl; back by the
// fighter, his duel; in it the summoner's special row, the summon list, the
// crystal and the one free place, where the creature comes.
constexpr const char* kSummonRoad =
    "5 move 400 272\n10 down left\n11 up left\n"
    "60 move 216 188\n70 tap right\n130 tap left\n160 tap right\n190 tap right\n"  // the summoner
    "201 move 310 170\n202 down left\n221 up left\n"
    "230 move 330 290\n231 down left\n270 up left\n"
    "277 move 312 285\n279 tap right\n328 tap left\n"  // the girl
    "350 move 200 150\n351 down left\n375 up left\n"   // back by the fighter
    "410 move 192 140\n420 tap right\n450 tap left\n"  // his question
    "475 move 205 513\n480 tap left\n520 tap left\n"   // the duel, its words closed
    "650 move 639 330\n652 tap left\n"                 // the summoner
    "690 move 295 294\n692 tap left\n700 capture\n"    // magic
    "705 move 330 240\n722 tap left\n728 capture\n"    // the special row
    "735 move 500 312\n752 tap left\n758 capture\n"    // the crystal
    "780 move 688 515\n782 tap left\n850 capture\n"    // the free place
    "860 close\n";

constexpr PixelBox kSummonList{450, 270, 620, 450};
constexpr PixelBox kFreePlace{658, 510, 718, 530};   // formation place 4
constexpr PixelBox kTakenPlace{520, 545, 580, 565};  // place 3, the girl's
constexpr PixelBox kFreePlaceBody{668, 470, 708, 520};

TEST(NewcomerRoadEndToEnd, TheNaturalPartySummonsIntoItsFreePlace) {
  ASSERT_TRUE(CopyDemoWorldHere());
  RunRoad(kSummonRoad, "shots");
  // The hero, the friend, the third member, the summoner and the girl: five
  // of the six places taken.
  ASSERT_TRUE(g_noted.contains(400));
  const Noted party = g_noted[400];
  EXPECT_TRUE(party.party.contains(datakit::DEMO_SUMMONER_PERSON));
  EXPECT_TRUE(party.party.contains(datakit::DEMO_GIRL_PERSON));
  EXPECT_EQ(party.formation.size(), 5u);
  // The summon list opens; the crystal shows the one free place, and its
  // creature comes there.
  EXPECT_GT(DifferingPixels(Shot(700), Shot(728), kSummonList), 5000) << "the summon list";
  EXPECT_GT(DifferingPixels(Shot(728), Shot(758), kFreePlace), 300) << "the free place";
  EXPECT_LT(DifferingPixels(Shot(728), Shot(758), kTakenPlace), 300) << "the girl's place";
  EXPECT_EQ(CountIn(Shot(758), kFreePlaceBody, IsWalkerCoat), 0);
  EXPECT_GT(CountIn(Shot(850), kFreePlaceBody, IsWalkerCoat), 100) << "the creature";

  // Again: the same frames.
  RunRoad(kSummonRoad, "again");
  for (const int frame : {700, 728, 758, 850}) {
    EXPECT_TRUE(ReadText(CapturedFramePath("shots", frame)) ==
                ReadText(CapturedFramePath("again", frame)))
        << frame;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
