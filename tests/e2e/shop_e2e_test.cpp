// The shop on the demo world, in process through WinMain with the program's
// handlers: a new game, a walk east to the merchant, his gifts, two kinds
// bought, one sold, and back to the field. A recording wrapper around the
// field and shop handlers notes the money and the bag frame by frame; the
// runner captures a frame of each mode and of the checkout.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "demo-world/content/demo_shop.h"
#include "e2e/village_e2e_support.h"
#include "game/party/bag.h"
#include "game/world/field_frame.h"
#include "in_process_e2e_support.h"
#include "menus/shop_screen.h"
#include "platform/headless/headless_runner.h"
#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

struct Noted {
  std::int32_t state;
  std::int32_t money;
  std::int32_t swords;
  std::int32_t spears;
  std::int32_t gems;
};

std::map<std::uint64_t, Noted> g_noted;

std::int32_t CountOf(const Game* game, std::int32_t id) {
  const int slot = FindInventoryItem(game->bag, id);
  return slot < 0 ? 0 : game->bag[static_cast<std::size_t>(slot)].count;
}

void Note(Game* game) {
  g_noted[plat::headless::FrameCount() - 1] =
      Noted{game->state, game->money, CountOf(game, 1), CountOf(game, datakit::DEMO_ITEM_SPEAR),
            CountOf(game, datakit::DEMO_ITEM_GEM)};
}

// Centres of the demo shop's widgets.
constexpr const char* kSession =
    "5 move 400 272\n10 down left\n11 up left\n"        // New game
    "60 move 498 270\n61 down left\n97 up left\n"       // east, near the merchant
    "110 move 448 245\n111 down right\n112 up right\n"  // talk to the merchant
    "140 down right\n141 up right\n"                    // his gifts' box closes
    "160 move 314 182\n161 tap left\n"                  // one sword
    "170 move 314 212\n171 tap left\n175 tap left\n"    // two spears
    "185 capture\n"                                     //
    "190 move 240 568\n191 tap left\n"                  // checkout
    "205 capture\n"                                     //
    "210 move 310 500\n211 tap left\n"                  // OK
    "230 move 188 30\n231 tap left\n"                   // sell mode
    "240 move 288 98\n241 tap left\n"                   // the gems
    "250 move 314 182\n251 tap left\n"                  // one gem
    "260 capture\n"                                     //
    "270 move 240 568\n271 tap left\n"                  // checkout
    "290 move 310 500\n291 tap left\n"                  // OK
    "310 move 520 568\n311 tap left\n"                  // leave
    "340 close\n";

TEST(ShopEndToEnd, BuysTwoKindsSellsOneAndLeaves) {
  g_noted.clear();
  ASSERT_TRUE(CopyDemoWorldHere());
  RunDemoInProcess(
      kSession, "shots",
      {{GS_FIELD, NotingAfter<UpdateField, Note>}, {GS_SHOP, NotingAfter<RunShopScreen, Note>}});

  ASSERT_TRUE(g_noted.contains(150));
  const Noted opened = g_noted[150];
  EXPECT_EQ(opened.state, GS_SHOP);
  EXPECT_EQ(opened.gems, 2);  // the merchant's gift
  const std::int32_t money = opened.money;
  // Bought: a sword at 110 and two spears at 165 (rate 110).
  const Noted bought = g_noted[225];
  EXPECT_EQ(bought.money, money - 440);
  EXPECT_EQ(bought.swords, opened.swords + 1);
  EXPECT_EQ(bought.spears, 2);
  // Sold: one gem at 150 x 110 %.
  const Noted sold = g_noted[305];
  EXPECT_EQ(sold.money, money - 440 + 165);
  EXPECT_EQ(sold.gems, 1);
  // Left: the field again with all of it.
  const Noted back = g_noted[330];
  EXPECT_EQ(back.state, GS_FIELD);
  EXPECT_EQ(back.money, sold.money);
  EXPECT_EQ(back.spears, 2);
  for (const char* shot :
       {"shots/frame_000185.png", "shots/frame_000205.png", "shots/frame_000260.png"}) {
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
  }
  // The buttons' captions are drawn at their top-left corner: the shop's
  // buttons, the checkout's too, have a light strip across their top for
  // them, seen here right of the two-character caption.
  struct Strip {
    int frame, x, y;
  };
  for (const Strip& strip : {Strip{185, 40, 552}, Strip{185, 180, 552}, Strip{185, 320, 552},
                             Strip{185, 460, 552}, Strip{205, 250, 484}, Strip{205, 420, 484}}) {
    EXPECT_GT(
        Brightness(Shot(strip.frame), {strip.x + 40, strip.y + 4, strip.x + 110, strip.y + 14}),
        3 * 180)
        << "the button at (" << strip.x << ", " << strip.y << ") in frame " << strip.frame;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
