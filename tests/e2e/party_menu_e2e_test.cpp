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
namespace QUORVEL_UNITY_FILE {

// Each click is held five frames. Captures: the status, magic, equipment and
// items tabs (130, 165, 195, 225), the formation before and after the swap
// (260, 310), the journal (350), the system tab (390), the options (430,
// 470), the menu back (505), the save page (540, 590, 620), the field after
// closing (670), the menu again (730), the load page (800), the loaded field
// (880), the title (1030).
constexpr const char* kSession =
    "0 move 400 272\n"
    "10 down left\n"
    "11 up left\n"
    "80 capture\n"
    "90 move 710 8\n"
    "95 down left\n"
    "100 up left\n"
    "130 capture\n"
    "140 move 188 34\n"
    "145 down left\n"
    "150 up left\n"
    "165 capture\n"
    "170 move 292 34\n"
    "175 down left\n"
    "180 up left\n"
    "195 capture\n"
    "200 move 396 34\n"
    "205 down left\n"
    "210 up left\n"
    "225 capture\n"
    "230 move 500 34\n"
    "235 down left\n"
    "240 up left\n"
    "260 capture\n"
    "270 move 569 305\n"
    "275 down left\n"
    "280 up left\n"
    "290 move 258 402\n"
    "295 down left\n"
    "300 up left\n"
    "310 capture\n"
    "320 move 604 34\n"
    "325 down left\n"
    "330 up left\n"
    "350 capture\n"
    "360 move 708 34\n"
    "365 down left\n"
    "370 up left\n"
    "390 capture\n"
    "400 move 400 306\n"
    "405 down left\n"
    "410 up left\n"
    "430 capture\n"
    "440 move 550 121\n"
    "445 down left\n"
    "450 move 430 121\n"
    "455 up left\n"
    "470 capture\n"
    "480 move 285 488\n"
    "485 down left\n"
    "490 up left\n"
    "505 capture\n"
    "510 move 400 186\n"
    "515 down left\n"
    "520 up left\n"
    "540 capture\n"
    "550 move 665 109\n"
    "555 down left\n"
    "560 up left\n"
    "570 move 665 465\n"
    "575 down left\n"
    "580 up left\n"
    "590 capture\n"
    "600 move 665 515\n"
    "605 down left\n"
    "610 up left\n"
    "620 capture\n"
    "630 move 710 564\n"
    "635 down left\n"
    "640 up left\n"
    "670 capture\n"
    "690 move 710 8\n"
    "695 down left\n"
    "700 up left\n"
    "730 capture\n"
    "740 move 708 34\n"
    "745 down left\n"
    "750 up left\n"
    "770 move 400 246\n"
    "775 down left\n"
    "780 up left\n"
    "800 capture\n"
    "810 move 665 109\n"
    "815 down left\n"
    "820 up left\n"
    "830 move 665 465\n"
    "835 down left\n"
    "840 up left\n"
    "880 capture\n"
    "910 move 710 8\n"
    "915 down left\n"
    "920 up left\n"
    "950 move 708 34\n"
    "955 down left\n"
    "960 up left\n"
    "970 move 400 426\n"
    "975 down left\n"
    "980 up left\n"
    "1030 capture\n"
    "1040 move 400 452\n"
    "1045 down left\n"
    "1050 up left\n"
    "1190 close\n";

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
  EXPECT_EQ(errors.find("frames 1190"), std::string::npos) << errors;
  if (!ItemPictureMissing()) {
    EXPECT_EQ(errors.find("message box"), std::string::npos) << errors;
  }
  for (const char* shot :
       {"frame_000130.png", "frame_000165.png", "frame_000195.png", "frame_000225.png",
        "frame_000260.png", "frame_000310.png", "frame_000350.png", "frame_000390.png",
        "frame_000470.png", "frame_000540.png", "frame_000800.png", "frame_001030.png"}) {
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

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
