// Crafting on the demo world, in process through WinMain with the program's
// handlers: a new game, the brewer and the merchant join in the village and
// the brewer again in the merchant's place, the menu; from the friend's status tab the forge (a
// bronze blade and a steel ingot, confirmed, named "Edge" with typed characters, accepted), then
// from the brewer's the brewing screen (a flask and a red petal, named 中文 through the input
// method and accepted with a click once it is off); the forged weapon goes on the friend on the
// equipment tab, the game is saved into slot 1 and loaded again. A recording wrapper around the
// crafting, menu and field handlers notes the game frame by frame; the runner captures the slide,
// the burst and the naming. The whole run twice gives the same captures.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/party/bag.h"
#include "game/save/save_body.h"
#include "game/tables/record_text.h"
#include "game/world/field_frame.h"
#include "in_process_e2e_support.h"
#include "menus/craft_globals.h"
#include "menus/craft_screens.h"
#include "menus/party_menu_frame.h"
#include "platform/file.h"
#include "support/built_program.h"
#include "village_e2e_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

struct Noted {
  std::int32_t state = 0;
  std::int32_t phase = 0;
  std::int32_t countdown = 0;
  std::int32_t materials[4] = {};
  std::int32_t itemHeld = 0;
  std::vector<std::string> crafted;  // "name attack" of each id -1 slot
  std::string friendWeapon;
  std::int32_t friendAttack = 0;
};

std::map<std::uint64_t, Noted> g_noted;

void Note(Game* game) {
  Noted noted;
  noted.state = game->state;
  noted.phase = game->craftPhase;
  noted.countdown = game->craftAnim[0];
  for (int s = 0; s < 4; ++s) {
    noted.materials[s] = game->craftMaterials[s];
  }
  noted.itemHeld = game->itemHeld;
  if (const CharacterRecord* friendly = game->party[1]) {
    noted.friendWeapon = std::to_string(friendly->equipment[1].id) + " " +
                         std::string(RecordText(friendly->equipment[1].customName));
    noted.friendAttack = friendly->attack;
  }
  for (int slot = 0; slot < BAG_SLOT_COUNT; ++slot) {
    const ItemRecord& item = game->bag[static_cast<std::size_t>(slot)];
    if (item.id == -1 && item.count > 0) {
      noted.crafted.push_back(std::string(RecordText(item.customName)) + " " +
                              std::to_string(item.attackBonus));
    }
  }
  g_noted[plat::headless::FrameCount() - 1] = noted;
}

// After the crafters joined (DEMO_CRAFTERS_JOIN_SESSION).
constexpr const char* kSession =
    "440 move 436 215\n441 tap right\n"  // the brewer again: he rejoins for the merchant
    "447 tap left\n"                     // after his line
    "455 move 710 8\n456 tap left\n"     // the menu
    "470 move 128 558\n471 tap left\n"   // the friend
    "480 move 680 106\n481 tap left\n"   // the forge
    "500 move 114 155\n501 tap left\n"   // slot 0, pick mode
    "510 move 500 266\n511 tap left\n"   // the list's first row: the bronze blade
    "520 move 114 375\n521 tap left\n"   // slot 1
    "530 move 500 266\n531 tap left\n"   // the steel ingot
    "540 capture\n"
    "550 move 130 486\n551 tap left\n"  // confirm
    "560 capture\n575 capture\n590 capture\n610 capture\n630 capture\n"
    "660 char E\n661 char d\n662 char g\n663 char e\n"
    "670 capture\n"
    "680 tap left\n"  // accept, where confirm was
    "700 capture\n"
    "710 move 290 486\n711 tap left\n"  // leave
    "725 move 256 558\n726 tap left\n"  // the brewer
    "735 move 680 106\n736 tap left\n"  // screen B
    "750 move 204 155\n751 tap left\n"  // slot 0
    "755 capture\n"                     // the pick list
    "760 move 500 266\n761 tap left\n"  // a flask
    "770 move 114 375\n771 tap left\n"  // slot 1
    "780 move 500 292\n781 tap left\n"  // a red petal
    "785 capture\n"
    "790 move 130 486\n791 tap left\n"  // confirm
    "800 capture\n"
    "900 ime on \xE6\xB3\xA8\xE9\x9F\xB3\n"  // 注音
    "903 ime comp \xE4\xB8\xAD\n"            // 中
    "904 capture\n"
    "905 ime result \xE4\xB8\xAD\xE6\x96\x87\n"  // 中文
    "910 tap left\n"                             // ignored while the input method is on
    "920 ime off\n"
    "925 tap left\n"  // accept
    "935 capture\n"
    "950 move 290 486\n951 tap left\n"  // leave
    "965 move 292 34\n966 tap left\n"   // equipment tab
    "975 move 298 102\n976 tap left\n"  // the friend
    "985 move 360 357\n986 tap left\n"  // the weapon's row
    "995 move 550 392\n996 tap left\n"  // Edge, the fourth candidate
    "1005 capture\n"
    "1015 move 708 34\n1016 tap left\n"   // system tab
    "1025 move 400 186\n1026 tap left\n"  // save
    "1040 move 665 109\n1041 tap left\n"  // slot 1
    "1055 move 665 465\n1056 tap left\n"
    "1070 capture\n"
    "1075 move 665 515\n1076 tap left\n"  // back
    "1090 move 708 34\n1091 tap left\n"   // system tab
    "1100 move 400 246\n1101 tap left\n"  // load
    "1115 move 665 109\n1116 tap left\n"  // slot 1
    "1130 move 665 465\n1131 tap left\n"
    "1200 capture\n"
    "1210 close\n";

constexpr const char* kCaptures[] = {"frame_000540.png", "frame_000560.png", "frame_000575.png",
                                     "frame_000590.png", "frame_000610.png", "frame_000630.png",
                                     "frame_000670.png", "frame_000700.png", "frame_000785.png",
                                     "frame_000800.png", "frame_000904.png", "frame_000935.png",
                                     "frame_001005.png", "frame_001070.png", "frame_001200.png"};

void RunSession(const std::string& shots) {
  g_noted.clear();
  ResetCraftGlobals();  // as a fresh program has them
  const std::string session = std::string(DEMO_CRAFTERS_JOIN_SESSION) + kSession;
  RunDemoInProcess(session.c_str(), shots,
                   {{GS_FIELD, NotingAfter<UpdateField, Note>},
                    {GS_PARTY_MENU, NotingAfter<RunPartyMenu, Note>},
                    {GS_FORGE, NotingAfter<RunForgeScreen, Note>},
                    {GS_CRAFT_B, NotingAfter<RunCraftScreenB, Note>}});
}

// The first noted frame from `from` on that passes `test`, or the end.
template <typename Test>
std::map<std::uint64_t, Noted>::const_iterator FirstFrom(std::uint64_t from, Test test) {
  return FirstNotedFrom(g_noted, from, test);
}

// The crafted items (id -1) of a saved bag, as Note writes them.
std::vector<std::string> SavedCrafted(std::span<const std::uint8_t> bag) {
  std::vector<std::string> crafted;
  for (std::size_t at = 0; at + sizeof(ItemRecord) <= bag.size(); at += sizeof(ItemRecord)) {
    ItemRecord item;
    std::memcpy(&item, bag.data() + at, sizeof item);
    if (item.id == -1 && item.count > 0) {
      crafted.push_back(std::string(RecordText(item.customName)) + " " +
                        std::to_string(item.attackBonus));
    }
  }
  return crafted;
}

const std::string kChineseName = "\xA4\xA4\xA4\xE5";  // 中文

TEST(CraftingEndToEnd, ForgeAndBrewNamedItemsThatEquipAndSurviveASave) {
  ASSERT_TRUE(CopyDemoWorldHere());
  RunSession("shots");

  // The forge from the friend's craft button; the bronze blade (bag slot 3)
  // and a steel ingot (4) placed through pick mode, one of each taken.
  const auto forge = FirstFrom(481, [](const Noted& n) { return n.state == GS_FORGE; });
  ASSERT_NE(forge, g_noted.end());
  ASSERT_TRUE(g_noted.contains(540));
  EXPECT_EQ(std::vector<std::int32_t>(g_noted[540].materials, g_noted[540].materials + 4),
            (std::vector<std::int32_t>{3, 4, -1, -1}));
  EXPECT_EQ(g_noted[540].itemHeld, 1);
  // Confirm turns the forge's pick mode off; naming follows the animation.
  const auto confirmed = FirstFrom(551, [](const Noted& n) { return n.countdown > 0; });
  ASSERT_NE(confirmed, g_noted.end());
  EXPECT_EQ(confirmed->second.itemHeld, 0);
  const auto naming = FirstFrom(551, [](const Noted& n) { return n.phase == 1; });
  ASSERT_NE(naming, g_noted.end());
  EXPECT_LT(naming->first, 610u);
  // Typed "Edge", accepted: blade 6 + ingot 5 attack, the two items used up.
  const auto forged = FirstFrom(680, [](const Noted& n) { return !n.crafted.empty(); });
  ASSERT_NE(forged, g_noted.end());
  EXPECT_EQ(forged->second.crafted, std::vector<std::string>{"Edge 11"});
  EXPECT_EQ(forged->second.phase, 0);
  EXPECT_EQ(forged->second.state, GS_FORGE);

  // The slots slide together, the burst plays over the dimmed picture, the
  // name is written on the naming screen.
  const PixelBox slots{40, 60, 340, 460};
  EXPECT_GT(DifferingPixels(Shot(540), Shot(560), slots), 1000);
  EXPECT_GT(DifferingPixels(Shot(560), Shot(590), slots), 1000);
  EXPECT_LT(Brightness(Shot(630), PixelBox{340, 40, 800, 440}),
            Brightness(Shot(590), PixelBox{340, 40, 800, 440}));
  EXPECT_GT(DifferingPixels(Shot(630), Shot(670), PixelBox{60, 336, 200, 364}), 20);

  // The pick list's scroll bar runs beside all of its nine rows (the last
  // from y 461 to 487), down to the list's frame.
  const auto isBar = [](const std::uint8_t* p) { return p[2] > p[0] + 8; };  // bluish
  EXPECT_GT(CountIn(Shot(755), PixelBox{670, 461, 682, 487}, isBar), 250) << "the scroll bar";

  // Screen B from the brewer's: a flask and a red petal, named through the
  // input method. The click while it is on does nothing; once it is off,
  // Accept bags the brew.
  const auto brewing = FirstFrom(736, [](const Noted& n) { return n.state == GS_CRAFT_B; });
  ASSERT_NE(brewing, g_noted.end());
  ASSERT_TRUE(g_noted.contains(785));
  EXPECT_EQ(std::vector<std::int32_t>(g_noted[785].materials, g_noted[785].materials + 4),
            (std::vector<std::int32_t>{0, 1, -1, -1}));
  EXPECT_EQ(g_noted[800].itemHeld, 1) << "B keeps pick mode across the confirm";
  ASSERT_TRUE(g_noted.contains(918));
  EXPECT_EQ(g_noted[918].phase, 1) << "the click at 910 came while the input method was on";
  const auto brewed = FirstFrom(920, [](const Noted& n) { return n.crafted.size() == 2; });
  ASSERT_NE(brewed, g_noted.end());
  EXPECT_EQ(brewed->second.crafted[1], kChineseName + " 0");
  EXPECT_LT(brewed->first, 935u);

  // Edge goes on the friend: the attack rises by its 11.
  const auto equipped = FirstFrom(990, [](const Noted& n) { return n.friendWeapon == "-1 Edge"; });
  ASSERT_NE(equipped, g_noted.end());
  EXPECT_EQ(equipped->second.friendAttack, g_noted[990].friendAttack + 11);
  EXPECT_EQ(equipped->second.crafted, std::vector<std::string>{kChineseName + " 0"});

  // Slot 1 holds both named items, and the field after loading it has them.
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(plat::ReadWholeFile("save\\Save01.Dat", bytes));
  SaveBody body;
  ASSERT_TRUE(ParseSaveBody(bytes, body));
  EXPECT_EQ(SavedCrafted(body.bag), std::vector<std::string>{kChineseName + " 0"});
  const CharacterRecord* savedFriend = nullptr;
  for (const CharacterRecord& member : body.party) {
    savedFriend = member.id == 2 ? &member : savedFriend;
  }
  ASSERT_NE(savedFriend, nullptr);
  EXPECT_EQ(savedFriend->equipment[1].id, -1);
  EXPECT_EQ(RecordText(savedFriend->equipment[1].customName), "Edge");
  EXPECT_EQ(savedFriend->equipment[1].attackBonus, 11);
  const auto loaded = FirstFrom(1131, [](const Noted& n) { return n.state == GS_FIELD; });
  ASSERT_NE(loaded, g_noted.end());
  EXPECT_EQ(loaded->second.friendWeapon, "-1 Edge");
  EXPECT_EQ(loaded->second.friendAttack, equipped->second.friendAttack);
  EXPECT_EQ(loaded->second.crafted, std::vector<std::string>{kChineseName + " 0"});

  // Again: the same frames.
  RunSession("again");
  for (const char* shot : kCaptures) {
    const std::filesystem::path first = std::filesystem::path("shots") / shot;
    const std::filesystem::path second = std::filesystem::path("again") / shot;
    ASSERT_TRUE(std::filesystem::exists(first)) << shot;
    EXPECT_TRUE(ReadText(first) == ReadText(second)) << shot;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
