// The party menu's member tabs on the demo world, in process through WinMain
// with the program's handlers: a new game, the brewer and then the merchant
// join in the village, the brewer waiting on the roster once the merchant goes
// with the party (the merchant's hearty slap takes 40 HP from everyone), the
// menu; on the equipment tab the hero takes the great sword, on the items tab
// drinks a flask, on the magic tab the friend casts mend-all, and on the status
// tab the merchant's craft button closes the menu: a merchant walks up on the
// field and his shop opens. A recording wrapper around the field, menu and
// shop handlers notes the party frame by frame; the runner captures each tab,
// the merchant and the shop. The menu's bank holds every widget the tabs and
// the crafting screens read, and the crafters' gifts what each crafting screen
// needs. The whole run twice gives the same captures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_menu_tabs.h"
#include "engine/picture.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "game/party/bag.h"
#include "game/world/field_frame.h"
#include "in_process_e2e_support.h"
#include "menus/craft_results.h"
#include "menus/forge_materials.h"
#include "menus/party_menu_frame.h"
#include "menus/shop_screen.h"
#include "platform/headless/headless_runner.h"
#include "support/built_program.h"
#include "village_e2e_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

struct Noted {
  std::int32_t state = 0;
  std::int32_t stateArg = 0;
  std::int32_t members = 0;
  std::int32_t heroAttack = 0;
  std::int32_t heroHp = 0;
  std::int32_t heroMaxHp = 0;
  std::int32_t friendHp = 0;
  std::int32_t friendMaxHp = 0;
  std::int32_t friendMp = 0;
  std::int32_t flasks = 0;
  std::int32_t trade = 0;  // script variable 7
};

std::map<std::uint64_t, Noted> g_noted;
// What the menu's bank left out of the widgets the member tabs and the
// crafting screens read, as "pool number" lines, and the frames of the
// pictures whose frames they pick; filled on the menu's first frame.
std::vector<std::string> g_missingWidgets;
std::map<std::string, std::int32_t> g_pictureFrames;
bool g_widgetsLooked = false;
// What the crafters gave, by what each crafting screen's slots take: bag
// entries that may be chosen (forgeMaterial set) under each filter.
std::map<std::string, int> g_craftSupplies;
bool g_specialRecipeHeld = false;

template <typename Widget, std::size_t N>
void LookFor(const char* pool, Widget* const (&widgets)[N],
             std::initializer_list<std::int32_t> numbers) {
  for (const std::int32_t n : numbers) {
    if (widgets[n] == nullptr) {
      g_missingWidgets.push_back(std::string(pool) + " " + std::to_string(n));
    }
  }
}

std::int32_t FramesOf(const Sprite* sprite) {
  return sprite != nullptr && sprite->picture != nullptr ? Picture_FrameCount(*sprite->picture) : 0;
}

void LookAtMenuWidgets(Game* game) {
  g_widgetsLooked = true;
  LookFor("sprite", game->sprites, {0, 1, 2, 4, 5, 6, 10, 11});
  LookFor("label", game->labels, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19});
  LookFor("button", game->buttons, {0, 1, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 23, 24});
  LookFor("anim", game->anims, {14, 15, 16});
  LookFor("scroll bar", game->scrollBars, {0, 2});
  LookFor("toggle", game->toggles, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 26, 27, 28});
  g_pictureFrames["item"] = FramesOf(game->itemSprite);
  for (const std::int32_t label : {4, 5, 10, 15}) {
    g_pictureFrames["label " + std::to_string(label)] =
        game->labels[label] != nullptr ? FramesOf(game->labels[label]->sprite) : 0;
  }
}

int Choosable(const Bag& bag, std::int32_t mask) {
  return static_cast<int>(std::count_if(bag.begin(), bag.end(), [mask](const ItemRecord& slot) {
    return slot.count > 0 && (slot.type & mask) != 0 && slot.forgeMaterial != 0;
  }));
}

void LookAtCraftSupplies(const Bag& bag) {
  g_craftSupplies = {{"forge bases", CountForgeMaterials(bag, FORGE_MASK_BASES)},
                     {"forge materials", CountForgeMaterials(bag, FORGE_MASK_MATERIALS)},
                     {"B bases", Choosable(bag, 0x280000)},
                     {"B materials", Choosable(bag, 0x4280000)},
                     {"C bases", Choosable(bag, 0x800000)},
                     {"C materials", Choosable(bag, 0x400000)}};
  // The special recipe: its base among the forge's bases, its three shards
  // among its materials.
  const auto idsOf = [&bag](std::int32_t mask) {
    std::vector<std::int32_t> ids;
    for (int n = 0, i = FindNthForgeMaterial(bag, mask, 0); i >= 0;
         i = FindNthForgeMaterial(bag, mask, ++n)) {
      ids.push_back(bag[static_cast<std::size_t>(i)].id);
    }
    return ids;
  };
  const std::vector<std::int32_t> bases = idsOf(FORGE_MASK_BASES);
  const std::vector<std::int32_t> materials = idsOf(FORGE_MASK_MATERIALS);
  const auto among = [](const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end() ? id : -1;
  };
  const std::int32_t special[CRAFT_SLOT_COUNT] = {among(bases, datakit::DEMO_ITEM_OLD_HILT),
                                                  among(materials, datakit::DEMO_ITEM_STAR_SHARD),
                                                  among(materials, datakit::DEMO_ITEM_MOON_SHARD),
                                                  among(materials, datakit::DEMO_ITEM_SUN_SHARD)};
  g_specialRecipeHeld = IsSpecialForgeRecipe(special);
}

void Note(Game* game) {
  if (game->state == GS_PARTY_MENU && !g_widgetsLooked) {
    LookAtMenuWidgets(game);
    LookAtCraftSupplies(game->bag);
  }
  Noted noted{game->state, game->stateArg};
  for (const CharacterRecord* member : game->party) {
    noted.members += member != nullptr ? 1 : 0;
  }
  if (const CharacterRecord* hero = game->party[0]) {
    noted.heroAttack = hero->attack;
    noted.heroHp = hero->hp;
    noted.heroMaxHp = hero->maxHp;
  }
  if (const CharacterRecord* friendly = game->party[1]) {
    noted.friendHp = friendly->hp;
    noted.friendMaxHp = friendly->maxHp;
    noted.friendMp = friendly->mp;
  }
  const int flasks = FindInventoryItem(game->bag, datakit::DEMO_ITEM_FLASK);
  noted.flasks = flasks < 0 ? 0 : game->bag[static_cast<std::size_t>(flasks)].count;
  noted.trade = g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE];
  g_noted[plat::headless::FrameCount() - 1] = noted;
}

// After the crafters joined (DEMO_CRAFTERS_JOIN_SESSION).
constexpr const char* kSession =
    "455 move 710 8\n456 tap left\n"  // the menu
    "490 capture\n"
    "500 move 292 34\n501 tap left\n"  // equipment tab
    "505 capture\n"
    "510 move 360 357\n511 tap left\n"  // the weapon's row
    "520 move 550 340\n521 tap left\n"  // the great sword, second candidate
    "530 capture\n"
    "540 move 396 34\n541 tap left\n"   // items tab
    "550 move 520 330\n551 tap left\n"  // a flask, on the hero
    "560 capture\n"
    "570 move 188 34\n571 tap left\n"   // magic tab
    "580 move 298 102\n581 tap left\n"  // the friend
    "590 move 520 316\n591 tap left\n"  // mend-all
    "600 capture\n"
    "610 move 84 34\n611 tap left\n"    // status tab
    "620 move 256 558\n621 tap left\n"  // the merchant, party slot 3
    "630 capture\n"
    "640 move 680 106\n641 tap left\n"  // his craft button
    "650 capture\n"
    "700 capture\n"
    "720 close\n";

constexpr const char* kCaptures[] = {"frame_000490.png", "frame_000505.png", "frame_000530.png",
                                     "frame_000560.png", "frame_000600.png", "frame_000630.png",
                                     "frame_000650.png", "frame_000700.png"};

void RunSession(const std::string& shots) {
  g_noted.clear();
  g_missingWidgets.clear();
  g_pictureFrames.clear();
  g_widgetsLooked = false;
  g_craftSupplies.clear();
  g_specialRecipeHeld = false;
  const std::string session = std::string(DEMO_CRAFTERS_JOIN_SESSION) + kSession;
  RunDemoInProcess(session.c_str(), shots,
                   {{GS_FIELD, NotingAfter<UpdateField, Note>},
                    {GS_PARTY_MENU, NotingAfter<RunPartyMenu, Note>},
                    {GS_SHOP, NotingAfter<RunShopScreen, Note>}});
}

// The first noted frame from `from` on that passes `test`, or the end.
template <typename Test>
std::map<std::uint64_t, Noted>::const_iterator FirstFrom(std::uint64_t from, Test test) {
  return FirstNotedFrom(g_noted, from, test);
}

TEST(MemberTabsEndToEnd, EquipDrinkCastAndCallTheMerchant) {
  ASSERT_TRUE(CopyDemoWorldHere());
  RunSession("shots");

  // The bank made every widget the tabs and the crafting screens read; the
  // item picture has every item's and every craft result's frame (up to
  // 318), the magic icons one for each magic's icon frame (0-3), the
  // crafting title one for each screen.
  EXPECT_TRUE(g_widgetsLooked);
  EXPECT_EQ(g_missingWidgets, std::vector<std::string>{});
  const std::map<std::string, std::int32_t> frames = {
      {"item", 319}, {"label 4", 4}, {"label 5", 3}, {"label 10", 319}, {"label 15", 319}};
  EXPECT_EQ(g_pictureFrames, frames);
  // The crafters' gifts fill every screen's base slot and more, and hold
  // the forge's special recipe.
  for (const auto& [filter, count] : g_craftSupplies) {
    EXPECT_GE(count, filter.ends_with("bases") ? 1 : 2) << filter;
  }
  EXPECT_EQ(g_craftSupplies.size(), 6u);
  EXPECT_TRUE(g_specialRecipeHeld);
  // In the menu with the party and the merchant (the brewer, the specialist
  // before him, waits in the village), hit by the merchant's slap.
  ASSERT_TRUE(g_noted.contains(495));
  const Noted opened = g_noted[495];
  EXPECT_EQ(opened.state, GS_PARTY_MENU);
  EXPECT_EQ(opened.members, 4);
  EXPECT_EQ(opened.flasks, 2);
  // The great sword goes on: the attack rises by its bonus, and the panel
  // row that shows it changes between the captures before and after.
  const Noted beforeEquip = g_noted[508];
  const Noted equipped = g_noted[525];
  EXPECT_EQ(equipped.heroAttack, beforeEquip.heroAttack + datakit::DEMO_GREAT_SWORD_ATTACK);
  EXPECT_GT(DifferingPixels(Shot(505), Shot(530), PixelBox{128, 372, 240, 392}), 0);
  // The flask heals the hero by its 10 HP and is used once.
  const Noted drunk = g_noted[555];
  EXPECT_EQ(drunk.heroHp, equipped.heroHp + 10);
  EXPECT_EQ(drunk.flasks, 1);
  // Mend-all heals everyone (by 50: both to full) and charges the friend
  // once.
  const Noted mended = g_noted[595];
  EXPECT_EQ(mended.friendMp, drunk.friendMp - datakit::DEMO_MEND_ALL_COST);
  EXPECT_LT(drunk.friendHp, drunk.friendMaxHp);
  EXPECT_EQ(mended.friendHp, mended.friendMaxHp);
  EXPECT_LT(drunk.heroHp, drunk.heroMaxHp);
  EXPECT_EQ(mended.heroHp, mended.heroMaxHp);
  // The craft button closes the menu in the frame it is released and asks
  // for a trade; the merchant walks up and his shop (row 5) opens.
  const auto closed = FirstFrom(641, [](const Noted& n) { return n.state != GS_PARTY_MENU; });
  ASSERT_NE(closed, g_noted.end());
  EXPECT_EQ(closed->second.state, GS_FIELD);
  EXPECT_EQ(closed->second.trade, 1);
  EXPECT_EQ(FirstFrom(closed->first, [](const Noted& n) { return n.state == GS_PARTY_MENU; }),
            g_noted.end());
  EXPECT_GT(CountIn(Shot(650), PixelBox{380, 160, 560, 300}, IsMerchantCoat), 40);
  const auto shop = FirstFrom(641, [](const Noted& n) { return n.state == GS_SHOP; });
  ASSERT_NE(shop, g_noted.end());
  EXPECT_LT(shop->first, 700u);
  EXPECT_EQ(shop->second.stateArg, datakit::DEMO_MERCHANT_MEMBER_SHOP);

  // Again: the same frames.
  RunSession("again");
  for (const char* shot : kCaptures) {
    const std::filesystem::path first = std::filesystem::path("shots") / shot;
    const std::filesystem::path second = std::filesystem::path("again") / shot;
    ASSERT_TRUE(std::filesystem::exists(first)) << shot;
    EXPECT_EQ(ReadText(first), ReadText(second)) << shot;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
