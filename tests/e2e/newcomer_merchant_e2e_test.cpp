// The newcomer's road on from a victory, in process through WinMain with the
// program's handlers: the won encounter with the slime raises the hero to
// level 2; the travelling merchant, talked to in the village after it, gives
// his welcome (each of its boxes drawn whole in every frame it is open) and
// joins at the hero's level, which lifts his merchant tier; his craft button
// in the party menu calls him, the merchant of his tier walks up and his
// tier's shop row opens with its goods, and a great sword is bought at that
// row's price. A recording wrapper around the field, the party menu and the
// shop notes the party, the money and the shop frame by frame; the whole
// road twice gives the same captures.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>

#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_menu_tabs.h"
#include "demo-world/content/demo_tables.h"
#include "e2e/battle_road_e2e_support.h"
#include "engine/script_vars.h"
#include "game/party/bag.h"
#include "game/world/field_frame.h"
#include "in_process_e2e_support.h"
#include "menus/party_menu_frame.h"
#include "menus/shop_screen.h"
#include "menus/shop_stock.h"
#include "village_e2e_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

struct Noted {
  std::int32_t state = 0;
  std::int32_t stateArg = 0;
  std::int32_t heroLevel = 0;
  std::set<std::int32_t> party;  // character ids
  bool merchantWithParty = false;
  std::int32_t merchantLevel = 0;
  std::int32_t merchantTier = -1;
  std::int32_t trade = 0;  // script variable 7
  std::int32_t money = 0;
  std::int32_t greatSwords = 0;
  std::int32_t shopRate = 0;  // the open shop row's
  std::set<std::int32_t> shopGoods;
};

std::map<std::uint64_t, Noted> g_noted;

void Note(Game* game) {
  Noted noted;
  noted.state = game->state;
  noted.stateArg = game->stateArg;
  noted.money = game->money;
  noted.trade = g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE];
  const int swords = FindInventoryItem(game->bag, datakit::DEMO_ITEM_GREAT_SWORD);
  noted.greatSwords = swords < 0 ? 0 : game->bag[static_cast<std::size_t>(swords)].count;
  if (game->party[0] != nullptr) {
    noted.heroLevel = game->party[0]->level;
  }
  for (const CharacterRecord* member : game->party) {
    if (member == nullptr) {
      continue;
    }
    noted.party.insert(member->id);
    if (member->id == datakit::DEMO_PERSON_MERCHANT) {
      noted.merchantWithParty = true;
      noted.merchantLevel = member->level;
      noted.merchantTier = member->skillTier;
    }
  }
  if (game->state == GS_SHOP) {
    if (const ShopRecord* row = Shop_Row(game)) {
      noted.shopRate = row->priceRate;
      for (const std::int32_t item : row->items) {
        if (item >= 0) {
          noted.shopGoods.insert(item);
        }
      }
    }
  }
  g_noted[plat::headless::FrameCount() - 1] = noted;
}

// From the won encounter's field: up-right out of the zone and east along the
// shop merchant's south side, so that the travelling merchant stands within
// talking reach; his welcome (his line, three gift boxes), after which he
// joins; the party menu, the status tab, his member button (party slot 3),
// his craft button; his shop: one great sword, the checkout, OK, leave.
constexpr const char* kAfterTheVictory =
    "3300 move 384 185\n3301 down left\n3376 move 640 290\n3400 up left\n"
    "3404 move 453 262\n3406 tap right\n"                              // the travelling merchant
    "3425 tap left\n3440 tap right\n3455 tap right\n3470 tap right\n"  // his welcome
    "3480 move 710 8\n3481 tap left\n"                                 // the party menu
    "3520 move 84 34\n3521 tap left\n"                                 // status tab
    "3530 move 256 558\n3531 tap left\n"                               // his member button
    "3545 move 680 106\n3546 tap left\n"                               // his craft button
    "3615 move 314 182\n3616 tap left\n"                               // one great sword
    "3630 move 240 568\n3631 tap left\n"                               // checkout
    "3645 move 310 500\n3646 tap left\n"                               // OK
    "3665 move 520 568\n3666 tap left\n";                              // leave
constexpr int kRoadEnd = 3680;

constexpr int kBeforeTheBattle = SLIME_FIELD_BEFORE - 1;
constexpr int kTalk = 3406;
constexpr int kSayOpen[] = {3410, 3414, 3418, 3422, 3424};
constexpr int kGiftsOpen[] = {3430, 3438, 3446, 3453, 3461, 3468};
constexpr int kJoined = 3478;
constexpr int kStatusTab = 3540;
constexpr int kCraftButton = 3546;
constexpr int kWalkUp[] = {3555, 3565, 3575};
constexpr int kShopList = 3600;
constexpr int kBought = 3660;

std::string MerchantRoad() {
  std::string session = SlimeVictorySession() + kAfterTheVictory;
  for (const int frame : {SLIME_REWARDS, kStatusTab, kShopList}) {
    session += std::to_string(frame) + " capture\n";
  }
  for (const auto& frames : {std::span<const int>(kSayOpen), std::span<const int>(kGiftsOpen),
                             std::span<const int>(kWalkUp)}) {
    for (const int frame : frames) {
      session += std::to_string(frame) + " capture\n";
    }
  }
  return session + std::to_string(kRoadEnd) + " close\n";
}

void RunRoad(const std::string& session, const std::string& folder) {
  g_noted.clear();
  std::filesystem::create_directories(folder);
  RunDemoInProcess(session.c_str(), folder + "/shots",
                   {{GS_FIELD, NotingAfter<UpdateField, Note>},
                    {GS_PARTY_MENU, NotingAfter<RunPartyMenu, Note>},
                    {GS_SHOP, NotingAfter<RunShopScreen, Note>}});
}

// A run played here, into `folder`.
RoadRun PlayedInto(const std::string& folder) {
  RoadRun run;
  run.folder = std::filesystem::absolute(folder);
  return run;
}

CapturedPicture ShotOf(int frame) {
  return RoadShot(PlayedInto("first"), frame);
}

constexpr PixelBox kSayBoxLeft{160, 460, 400, 560};
constexpr PixelBox kSayBoxRight{420, 460, 640, 560};
constexpr PixelBox kGiftBox{352, 260, 586, 336};
constexpr PixelBox kNearTheHero{380, 160, 600, 320};
constexpr PixelBox kTierLine{315, 240, 380, 262};
constexpr PixelBox kCraftButtonFace{630, 96, 730, 118};
// The list's rows, 30 pixels apart: the item's name and its price.
constexpr int kListRowTop = 172;
constexpr int kListRowStep = 30;
constexpr PixelBox ListCell(int row, bool price) {
  const int top = kListRowTop + row * kListRowStep;
  return price ? PixelBox{190, top, 300, top + 22} : PixelBox{60, top, 190, top + 22};
}

// The gift box's light paper, the status tab's red tier words and the craft
// button's dark ones, the called merchant's golden coat, the list's dark and
// red words on its parchment.
bool IsGiftBoxPaper(const std::uint8_t* p) {
  return p[0] > 230 && p[1] > 220 && p[2] > 195;
}
bool IsTierWords(const std::uint8_t* p) {
  return p[0] > 180 && p[1] < 80;
}
bool IsButtonWords(const std::uint8_t* p) {
  return p[0] + p[1] + p[2] < 200;
}
bool IsListWords(const std::uint8_t* p) {
  return p[0] + p[1] + p[2] < 300;
}

TEST(NewcomerRoadEndToEnd, AfterAVictoryTheMerchantJoinsAndHisTiersShopOpens) {
  ASSERT_TRUE(CopyDemoWorldHere());
  const std::string road = MerchantRoad();
  RunRoad(road, "first");

  // The victory raised the hero to level 2.
  ASSERT_TRUE(g_noted.contains(kBeforeTheBattle) && g_noted.contains(kTalk));
  EXPECT_EQ(g_noted[kBeforeTheBattle].heroLevel, 1);
  EXPECT_EQ(g_noted[kTalk].heroLevel, 2);
  EXPECT_GT(CountIn(ShotOf(SLIME_REWARDS), SLIME_REWARD_PANEL, IsVictoryPanel), 50000)
      << "the reward panel";

  // His welcome: his line's box, then each gift box, drawn whole in every
  // frame it is open.
  for (const int frame : kSayOpen) {
    const CapturedPicture open = ShotOf(frame);
    EXPECT_GT(CountIn(open, kSayBoxLeft, IsSayBoxParchment), 16000) << frame;
    EXPECT_GT(CountIn(open, kSayBoxRight, IsSayBoxParchment), 14000) << frame;
  }
  for (const int frame : kGiftsOpen) {
    EXPECT_GT(CountIn(ShotOf(frame), kGiftBox, IsGiftBoxPaper), 15000) << frame;
  }
  // He joins at the hero's level: the party grows by one, with him at level
  // 2, whose skill lifts him a merchant tier above his table row's.
  const Noted before = g_noted[kTalk];
  ASSERT_TRUE(g_noted.contains(kJoined));
  const Noted joined = g_noted[kJoined];
  EXPECT_FALSE(before.merchantWithParty);
  EXPECT_EQ(joined.party.size(), before.party.size() + 1);
  ASSERT_TRUE(joined.merchantWithParty);
  EXPECT_EQ(joined.merchantLevel, 2);
  const std::int32_t tableTier = datakit::DemoPeople()[datakit::DEMO_PERSON_MERCHANT - 1].skillTier;
  EXPECT_EQ(joined.merchantTier, tableTier + 1);

  // His status tab: his tier's line, and the craft button his skill gives,
  // with its words. The button closes the menu and calls him; the merchant
  // walks up to the hero from the east and his tier's shop row opens.
  const CapturedPicture status = ShotOf(kStatusTab);
  EXPECT_GT(CountIn(status, kTierLine, IsTierWords), 60) << "his tier";
  EXPECT_GT(CountIn(status, kCraftButtonFace, IsButtonWords), 40) << "the craft button's words";
  const auto called =
      FirstNotedFrom(g_noted, kCraftButton, [](const Noted& n) { return n.state == GS_FIELD; });
  ASSERT_NE(called, g_noted.end());
  EXPECT_EQ(called->second.trade, 1);
  int lastLeft = kNearTheHero.right;
  for (const int frame : kWalkUp) {
    const PixelBox coat = BoxOf(ShotOf(frame), IsMerchantCoat, kNearTheHero);
    ASSERT_GT(coat.right, 0) << frame << ": the merchant";
    EXPECT_LE(coat.left, lastLeft) << frame;
    lastLeft = coat.left;
  }
  EXPECT_LT(lastLeft, BoxOf(ShotOf(kWalkUp[0]), IsMerchantCoat, kNearTheHero).left)
      << "he walks west";
  const auto shop =
      FirstNotedFrom(g_noted, kCraftButton, [](const Noted& n) { return n.state == GS_SHOP; });
  ASSERT_NE(shop, g_noted.end());
  EXPECT_LT(shop->first, static_cast<std::uint64_t>(kShopList));
  EXPECT_EQ(shop->second.stateArg, datakit::DEMO_MERCHANT_MEMBER_SHOP + joined.merchantTier);
  std::set<std::int32_t> gear;
  for (std::int32_t id = datakit::DEMO_ITEM_GREAT_SWORD; id <= datakit::DEMO_ITEM_ELIXIR; ++id) {
    gear.insert(id);
  }
  EXPECT_EQ(shop->second.shopGoods, gear);
  // The list opens on his weapons: three rows, each with its name and its
  // price, and no fourth.
  const CapturedPicture list = ShotOf(kShopList);
  for (int row = 0; row < 4; ++row) {
    for (const bool price : {false, true}) {
      const int words = CountIn(list, ListCell(row, price), IsListWords);
      if (row < 3) {
        EXPECT_GT(words, 60) << row << (price ? " price" : " name");
      } else {
        EXPECT_EQ(words, 0) << (price ? "price" : "name");
      }
    }
  }
  // A great sword (400 in the item table) at his row's rate, 95 %.
  ASSERT_TRUE(g_noted.contains(kBought));
  EXPECT_EQ(g_noted[kBought].greatSwords, shop->second.greatSwords + 1);
  EXPECT_EQ(g_noted[kBought].money, shop->second.money - 380);
  EXPECT_EQ(shop->second.shopRate, 95);

  // Again: the same captures.
  RunRoad(road, "again");
  ExpectSameCaptures(PlayedInto("first"), PlayedInto("again"));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
