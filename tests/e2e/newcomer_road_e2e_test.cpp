// The road a first-time player takes through the demo world, in process
// through WinMain with the program's handlers: a new game, the sign by the
// start that tells the controls (its box drawn whole in every frame it is
// open) and the girl who joins (the party grows by one, with her); and the
// village's experts, one with the party at a time, so that the party keeps a
// formation place free. A recording wrapper around the field notes the party
// frame by frame; the whole road twice gives the same captures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_village.h"
#include "game/world/field_frame.h"
#include "in_process_e2e_support.h"
#include "support/built_program.h"
#include "village_e2e_support.h"

namespace {

struct Noted {
  std::set<std::int32_t> party;   // character ids
  std::set<std::int32_t> roster;  // character ids
  std::set<std::int32_t> formation;
};

std::map<std::uint64_t, Noted> g_noted;

void Note(Game* game) {
  Noted noted;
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
    "250 move 258 150\n251 down left\n300 up left\n"  // into the door from the south-east
    "260 capture\n270 capture\n280 capture\n"
    "305 capture\n"
    "320 close\n";

constexpr int kCaptures[] = {40, 78, 79, 80, 81, 95, 108, 116, 240};
constexpr int kBoxOpen[] = {78, 79, 80, 81, 95, 108};

constexpr PixelBox kSayBoxLeft{160, 460, 400, 560};
constexpr PixelBox kSayBoxRight{420, 460, 640, 560};  // the part that once came and went
constexpr PixelBox kHudButton{700, 0, 800, 30};
// The HUD button's dark words on its sand face.
bool IsHudWords(const std::uint8_t* p) {
  return p[0] < 80 && p[1] < 50 && p[2] < 30;
}

void RunRoad(const char* session, const std::string& shots) {
  g_noted.clear();
  RunDemoInProcess(session, shots, {{GS_FIELD, NotingAfter<UpdateField, Note>}});
}

std::string ShotName(const std::string& folder, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "/frame_%06d.png", frame);
  return folder + name;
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

  // Again: the same frames.
  RunRoad(kRoad, "again");
  for (const int frame : kCaptures) {
    EXPECT_EQ(ReadText(ShotName("shots", frame)), ReadText(ShotName("again", frame))) << frame;
  }
}

// The brewer, then the merchant: the merchant goes with the party and the
// brewer back to his place, his record on the roster; talked to again, the
// brewer comes back in the merchant's place without a second welcome. The
// party never fills the formation.
TEST(NewcomerRoadEndToEnd, OneExpertGoesWithTheParty) {
  ASSERT_TRUE(CopyDemoWorldHere());
  const std::string session = std::string(DEMO_CRAFTERS_JOIN_SESSION) +
                              "440 move 436 215\n441 tap right\n"  // the brewer again
                              "470 close\n";
  RunRoad(session.c_str(), "shots");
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

}  // namespace
