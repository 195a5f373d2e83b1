// The checkout panel: opening over the darkened frame, its entries and total,
// OK for buying and selling, cancel, a full bag and money that does not cover
// the order.
#include "menus/shop_checkout.h"

#include <algorithm>

#include "engine/anim_widget.h"
#include "engine/scroll_bar.h"
#include "engine/surface.h"
#include "menus/shop_stock.h"
#include "menus/shop_test_support.h"
#include "menus/shop_widgets.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The item type that every good in these tests is given.
constexpr std::int32_t kWeapon = 0x10000;

class ShopCheckoutTest : public ShopTest {
 protected:
  // A shop of `kinds` weapons at price 10, rate 100, with one of each chosen.
  void OpenWithChosen(int kinds) {
    std::vector<std::int32_t> items;
    for (int id = 1; id <= kinds; ++id) {
      Item(id, kWeapon, 10);
      items.push_back(id);
    }
    Shop(0, 100, items);
    Open(0);
    for (int id = 1; id <= kinds; ++id) {
      g_ToolTable[static_cast<std::size_t>(id)].count = 1;
    }
  }

  void OpenCheckout() {
    Release(SHOP_BUTTON_CHECKOUT);
    // Releasing the checkout button must open the panel before the tests go on.
    ASSERT_EQ(game_->checkoutOpen, 1);
  }
  // Presses OK (or cancel) and runs frames until the panel closes.
  void Confirm(int button = SHOP_BUTTON_OK) { Release(button); }

  std::int32_t CheckoutRange() const { return game_->scrollBars[SHOP_SCROLL_CHECKOUT]->range; }
};

// The panel shows 10 rows of two, and each extra row adds one to the range: 20 entries give 0, 21
// give 1 and 23 (12 rows) give 2. The shop list's own range is left at 0.
TEST_F(ShopCheckoutTest, RangeFollowsTheEntriesChosenAtEachOpening) {
  for (const auto& [kinds, range] : {std::pair{20, 0}, {21, 1}, {23, 2}}) {
    SCOPED_TRACE(kinds);
    OpenWithChosen(kinds);
    OpenCheckout();
    EXPECT_EQ(CheckoutRange(), range);
    EXPECT_EQ(game_->scrollBars[SHOP_SCROLL_LIST]->range, 0);
    // Cancelling, then leaving, means the next pass opens the shop afresh.
    Confirm(SHOP_BUTTON_CANCEL);
    EXPECT_EQ(game_->checkoutOpen, 0);
    Release(SHOP_BUTTON_LEAVE);
  }
}

// 23 entries make 12 rows of two; scrolled to position 1 the panel shows rows
// 1-10: entry 2 first at (219, 189), entry 21 last, entries 0, 1 and 22 not.
TEST_F(ShopCheckoutTest, AScrolledPanelShowsTenRowsFromItsPosition) {
  OpenWithChosen(23);
  OpenCheckout();
  ASSERT_EQ(CheckoutRange(), 2);
  game_->scrollBars[SHOP_SCROLL_CHECKOUT]->position = 1;
  // Rows are 25 apart, with columns at x 219 and 384.
  Frame(700, 580);
  EXPECT_EQ(CallAt(219, 189).text.substr(0, 16), "-c000000000item3");
  EXPECT_EQ(CallAt(384, 189).text.substr(0, 16), "-c000000000item4");
  EXPECT_EQ(CallAt(384, 189 + 25 * 9).text.substr(0, 17), "-c000000000item22");
  EXPECT_FALSE(HasCallAt(219, 189 + 25 * 10));
  // The dashes keep item1 and item2 from matching item10-item19 and item20-item22.
  for (const char* gone : {"item1-", "item2-", "item23"}) {
    for (const TextCall& call : text_.calls()) {
      EXPECT_EQ(call.text.find(gone), std::string::npos) << gone;
    }
  }
}

// Only chosen entries are listed: the sword's count is 0, so the axe takes the second column.
TEST_F(ShopCheckoutTest, EntriesHeaderAndTotalLines) {
  texts_.Set(470, "Buying");
  Item(1, kWeapon, 15, 0, "Herb");
  Item(2, kWeapon, 20, 0, "Sword");
  Item(3, kWeapon, 30, 0, "Axe");
  Shop(0, 110, {1, 2, 3});
  Open(0);
  g_ToolTable[1].count = 3;
  g_ToolTable[3].count = 12;
  OpenCheckout();
  Frame(700, 580);
  // The header and each entry are drawn twice, one pixel apart, with different leading codes.
  EXPECT_EQ(CallAt(220, 164).text, "-c000000000Buying");
  EXPECT_EQ(CallAt(221, 165).text, "-c176113056Buying");
  EXPECT_EQ(CallAt(219, 189).text, "-c000000000Herb-c255000000          3        ");
  EXPECT_EQ(CallAt(220, 190).text, "-c176113056Herb-c255000000     ");
  EXPECT_EQ(CallAt(384, 189).text, "-c000000000Axe-c255000000          12        ");
  // Each unit price is scaled by the rate and truncated before it is multiplied: 15 × 110 / 100 =
  // 16 and 30 × 110 / 100 = 33, so 16 × 3 + 33 × 12 = 444.
  EXPECT_EQ(CallAt(278, 453).text, "-c255000000    444");
  EXPECT_EQ(CallAt(278, 453).charGap, 2);
}

TEST_F(ShopCheckoutTest, MoneyOneShortDoesNothingAndStaysOpen) {
  OpenWithChosen(2);
  // Two weapons at 10 with rate 100 cost 20, so 19 is one short: nothing changes and the total's
  // leading code differs.
  game_->money = 19;
  OpenCheckout();
  Confirm();
  EXPECT_EQ(game_->checkoutOpen, 1);
  EXPECT_EQ(game_->money, 19);
  EXPECT_EQ(game_->bag[0].count, 0);
  EXPECT_EQ(g_ToolTable[1].count, 1);
  EXPECT_EQ(CallAt(278, 453).text, "-c044100041     20");
}

TEST_F(ShopCheckoutTest, TotalEqualToTheMoneyBuysAndLeavesNothing) {
  OpenWithChosen(2);
  game_->money = 20;
  OpenCheckout();
  // Anim 0 is marked finished at tick 2, so the checks can see a completed purchase restart it.
  game_->anims[0]->mode = AWM_DONE;
  game_->anims[0]->tick = 2;
  Confirm();
  EXPECT_EQ(game_->checkoutOpen, 0);
  EXPECT_EQ(game_->money, 0);
  EXPECT_EQ(game_->bag[0].id, 1);
  EXPECT_EQ(game_->bag[0].count, 1);
  EXPECT_EQ(game_->bag[1].id, 2);
  EXPECT_EQ(g_ToolTable[1].count, 0);
  EXPECT_EQ(g_ToolTable[2].count, 0);
  // The completion animation plays again from its start.
  EXPECT_EQ(game_->anims[0]->mode, AWM_ONCE);
  EXPECT_EQ(game_->anims[0]->tick, 0);
}

TEST_F(ShopCheckoutTest, AFullBagNeitherAddsNorPaysAndClearsTheQuantity) {
  OpenWithChosen(2);
  // Every bag slot is filled with item 500 except slot 77, which holds item 2. Item 1 has no room,
  // so it is neither added nor paid for, though its quantity is still cleared; item 2 stacks onto
  // slot 77 and costs 10 of the 1000.
  for (std::size_t slot = 0; slot < game_->bag.size(); ++slot) {
    game_->bag[slot].id = 500;
    game_->bag[slot].count = 1;
  }
  game_->bag[77].id = 2;  // item 2 has a slot to go to
  OpenCheckout();
  Confirm();
  EXPECT_EQ(game_->checkoutOpen, 0);
  EXPECT_EQ(game_->money, 990);
  EXPECT_EQ(game_->bag[77].count, 2);
  EXPECT_EQ(g_ToolTable[1].count, 0);
}

TEST_F(ShopCheckoutTest, NothingChosenOkChangesNothingAndReplays) {
  OpenWithChosen(0);
  OpenCheckout();
  game_->anims[0]->mode = AWM_DONE;
  Confirm();
  EXPECT_EQ(game_->checkoutOpen, 0);
  EXPECT_EQ(game_->money, 1000);
  EXPECT_EQ(game_->anims[0]->mode, AWM_ONCE);
}

TEST_F(ShopCheckoutTest, CancelKeepsTheQuantities) {
  OpenWithChosen(1);
  OpenCheckout();
  Confirm(SHOP_BUTTON_CANCEL);
  EXPECT_EQ(game_->checkoutOpen, 0);
  EXPECT_EQ(g_ToolTable[1].count, 1);
  EXPECT_EQ(game_->money, 1000);
}

TEST_F(ShopCheckoutTest, SellingAWholeSlotEmptiesItAndResetsTheScroll) {
  texts_.Set(471, "Selling");
  Item(1, kWeapon, 10, 4, "Herb");
  Item(2, kWeapon, 10, 6, "Axe");
  Shop(0, 150, {1});
  Hold(0, 1, 3);
  Hold(1, 2, 5);
  Open(0);
  // A click 120 across, 110 down switches the shop to selling.
  Frame(50 + 50 + 20, 110, MB_LEFT_CLICK);  // sell mode
  ASSERT_FALSE(Shop_InBuyMode(game_));
  game_->bag[0].selectedCount = 3;
  game_->bag[1].selectedCount = 2;
  game_->scrollBars[SHOP_SCROLL_LIST]->position = 0;
  OpenCheckout();
  EXPECT_EQ(CheckoutRange(), 0);
  Frame(700, 580);
  EXPECT_EQ(CallAt(220, 164).text, "-c000000000Selling");
  EXPECT_EQ(CallAt(220, 190).text, "-c000000000Herb-c255000000          3        ");
  EXPECT_EQ(CallAt(219, 189).text, "-c176113056Herb-c255000000     ");
  // Three herbs and two axes, with the values 4 and 6 given to Item, make 24, which rate 150 turns
  // into 36.
  EXPECT_EQ(CallAt(278, 453).text, "-c255000000     36");
  Confirm();
  EXPECT_EQ(game_->checkoutOpen, 0);
  EXPECT_EQ(game_->money, 1036);
  EXPECT_EQ(game_->bag[0].count, 0);
  EXPECT_EQ(game_->bag[1].count, 3);
  EXPECT_EQ(game_->bag[1].selectedCount, 0);
  EXPECT_EQ(game_->scrollBars[SHOP_SCROLL_LIST]->position, 0);
  // The list shifts up: the axe is its first row now.
  Frame(700, 580);
  // Slot 0 emptied, so the axe's slot is now the list's first row, drawn at (65, 174).
  EXPECT_EQ(CallAt(65, 174).text, "-c000000000Axe         -c000000000    3");
}

// The dearest order a row can hold: 100 entries of 99 units at 9,999,999.
TEST_F(ShopCheckoutTest, AHugeOrderStaysAboveTheMoney) {
  Item(1, kWeapon, 9999999);
  Shop(0, 100, std::vector<std::int32_t>(SHOP_ITEM_COUNT, 1));
  Open(0);
  g_ToolTable[1].count = 99;
  game_->money = 9999999;
  OpenCheckout();
  // 100 entries make 50 rows, so the range is 50 - 10 = 40.
  EXPECT_EQ(CheckoutRange(), 40);
  Confirm();
  EXPECT_EQ(game_->checkoutOpen, 1);
  EXPECT_EQ(game_->money, 9999999);
  EXPECT_EQ(game_->bag[0].count, 0);
  EXPECT_EQ(CallAt(278, 453).text, "-c04410004198999990100");
}

TEST_F(ShopCheckoutTest, TheCheckoutShowsTheDarkenedShop) {
  OpenWithChosen(1);
  Surface_Fill(*game_->sceneSurface, 0);
  OpenCheckout();
  // The scene surface now holds the shop's frame at 80/128.
  SurfaceLock lock;
  ASSERT_TRUE(Surface_Lock(*game_->sceneSurface, lock));
  bool lit = false;
  // The surface was filled with 0 before opening, so any nonzero pixel shows the shop's frame was
  // drawn into it.
  for (int y = 0; y < lock.height && !lit; ++y) {
    const std::uint16_t* row = lock.pixels + static_cast<std::ptrdiff_t>(y) * lock.pitchBytes / 2;
    lit = std::any_of(row, row + lock.width, [](std::uint16_t p) { return p != 0; });
  }
  Surface_Unlock(*game_->sceneSurface);
  EXPECT_TRUE(lit);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
