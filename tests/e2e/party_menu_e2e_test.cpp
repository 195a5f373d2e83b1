// The built program on a copy of the demo world: a new game, the party menu
// from the HUD, two members swapped on the formation tab, the journal, the
// options with the gamma slider dragged down and OK, a save into slot 1,
// closing, the menu again, slot 1 loaded, the menu once more, the title, and
// Quit there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/text_res.h"
#include "game/save/save_body.h"
#include "platform/file.h"
#include "support/built_program.h"

namespace {

// Each click is held five frames. Captures: the status tab (130), the
// formation before and after the swap (170, 220), the journal (260), the
// system tab (300), the options (340, 380), the menu back (415), the save page
// (450, 500, 530), the field after closing (580), the menu again (640), the
// load page (710), the loaded field (790), the title (940).
constexpr const char* kSession =
    "0 move 400 272\n"
    "10 down left\n"
    "11 up left\n"
    "80 capture\n"
    "90 move 710 8\n"
    "95 down left\n"
    "100 up left\n"
    "130 capture\n"
    "140 move 500 34\n"
    "145 down left\n"
    "150 up left\n"
    "170 capture\n"
    "180 move 569 305\n"
    "185 down left\n"
    "190 up left\n"
    "200 move 258 402\n"
    "205 down left\n"
    "210 up left\n"
    "220 capture\n"
    "230 move 604 34\n"
    "235 down left\n"
    "240 up left\n"
    "260 capture\n"
    "270 move 708 34\n"
    "275 down left\n"
    "280 up left\n"
    "300 capture\n"
    "310 move 400 306\n"
    "315 down left\n"
    "320 up left\n"
    "340 capture\n"
    "350 move 550 121\n"
    "355 down left\n"
    "360 move 430 121\n"
    "365 up left\n"
    "380 capture\n"
    "390 move 285 488\n"
    "395 down left\n"
    "400 up left\n"
    "415 capture\n"
    "420 move 400 186\n"
    "425 down left\n"
    "430 up left\n"
    "450 capture\n"
    "460 move 665 109\n"
    "465 down left\n"
    "470 up left\n"
    "480 move 665 465\n"
    "485 down left\n"
    "490 up left\n"
    "500 capture\n"
    "510 move 665 515\n"
    "515 down left\n"
    "520 up left\n"
    "530 capture\n"
    "540 move 710 564\n"
    "545 down left\n"
    "550 up left\n"
    "580 capture\n"
    "600 move 710 8\n"
    "605 down left\n"
    "610 up left\n"
    "640 capture\n"
    "650 move 708 34\n"
    "655 down left\n"
    "660 up left\n"
    "680 move 400 246\n"
    "685 down left\n"
    "690 up left\n"
    "710 capture\n"
    "720 move 665 109\n"
    "725 down left\n"
    "730 up left\n"
    "740 move 665 465\n"
    "745 down left\n"
    "750 up left\n"
    "790 capture\n"
    "820 move 710 8\n"
    "825 down left\n"
    "830 up left\n"
    "860 move 708 34\n"
    "865 down left\n"
    "870 up left\n"
    "880 move 400 426\n"
    "885 down left\n"
    "890 up left\n"
    "940 capture\n"
    "950 move 400 452\n"
    "955 down left\n"
    "960 up left\n"
    "1100 close\n";

// The party menu's item picture (text 10) comes with the shop's content;
// until then each opening of the menu reports its missing file name.
bool ItemPictureMissing() {
  TextRes texts;
  TextRes_Construct(&texts);
  const bool loaded = TextRes_Load(&texts, "StrRes.bin");
  const char* name = loaded ? TextRes_GetString(&texts, 10) : nullptr;
  const bool missing = name == nullptr || name[0] == '\0';
  TextRes_Destruct(&texts);
  return missing;
}

TEST(PartyMenuEndToEnd, SwapJournalOptionsSaveLoadTitleQuit) {
  ASSERT_TRUE(CopyDemoWorldHere());
  WriteText("input.txt", kSession);
  EXPECT_EQ(RunBuiltProgram("QUORVEL_HEADLESS=1 QUORVEL_INPUT=input.txt QUORVEL_CAPTURE=shots"), 0);

  const std::string config = ReadText("zefconfig.ini");
  EXPECT_NE(config.find("Gamma=0A0000000A"), std::string::npos) << config;
  const std::string errors = ReadText("stderr.txt");
  // Quit on the title ended the run before the script's close.
  EXPECT_EQ(errors.find("frames 1100"), std::string::npos) << errors;
  if (!ItemPictureMissing()) {
    EXPECT_EQ(errors.find("message box"), std::string::npos) << errors;
  }
  for (const char* shot :
       {"frame_000130.png", "frame_000220.png", "frame_000260.png", "frame_000300.png",
        "frame_000380.png", "frame_000450.png", "frame_000710.png", "frame_000940.png"}) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("shots") / shot)) << shot;
  }

  // Slot 1 holds the party as the swap left it: the hero at place 0, the
  // member who stood there at the hero's place 5.
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("save\\Save01.Dat", bytes)) << errors;
  SaveBody body;
  ASSERT_TRUE(ParseSaveBody(bytes, body));
  ASSERT_EQ(body.party.size(), 3u);
  EXPECT_EQ(body.party[0].id, 1);
  EXPECT_EQ(body.party[0].formationSlot, 0);
  int atFive = 0;
  for (const CharacterRecord& member : body.party) {
    atFive += member.formationSlot == 5 ? 1 : 0;
  }
  EXPECT_EQ(atFive, 1);
}

}  // namespace
