// Prices, quantity steps, totals, the checkout's range and the lines of the
// lists and the checkout, on records made here.
#include "menus/shop_stock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/party/bag_draw.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "menus/shop_checkout.h"
#include "menus/shop_text.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// A zeroed item with only its buy and sell prices set, for the price functions.
ItemRecord Priced(std::int32_t price, std::int32_t sellPrice = 0) {
  ItemRecord item{};
  item.price = price;
  item.sellPrice = sellPrice;
  return item;
}

TEST(ShopPriceTest, UnitPricesTruncateBeforeTheQuantity) {
  const ItemRecord item = Priced(15, 15);
  // 15 * 110 / 100 = 16.5 truncates to 16 per unit, so three cost 48, not 49.
  EXPECT_EQ(Shop_UnitBuyPrice(item, 110), 16);
  EXPECT_EQ(Shop_UnitBuyPrice(item, 110) * 3, 48);
  // Selling uses the same rule: 15 * 50 / 100 = 7.5 gives 7.
  EXPECT_EQ(Shop_UnitSellPrice(item, 50), 7);
  // The product of a dear item and a high rate does not wrap.
  EXPECT_EQ(Shop_UnitBuyPrice(Priced(2000000000), 200), 4000000000LL);
}

TEST(ShopPriceTest, QuantityStepsStayWithinTheirLimit) {
  struct Case {
    std::int32_t quantity;
    std::int32_t delta;
    std::int32_t max;
    std::int32_t expected;
  };
  // Each case steps and clamps into 0..max: 95 + 10 stops at 99, 5 - 10 at 0, a max of 0 allows
  // nothing, and INT32_MAX + 10 comes back as 99 without overflowing.
  for (const Case& c :
       {Case{95, 10, 99, 99}, Case{5, -10, 99, 0}, Case{0, 10, 7, 7}, Case{7, 1, 7, 7},
        Case{98, 1, 99, 99}, Case{0, -1, 99, 0}, Case{3, 10, 0, 0}, Case{2147483647, 10, 99, 99}}) {
    SCOPED_TRACE(testing::Message() << c.quantity << " + " << c.delta << " max " << c.max);
    EXPECT_EQ(Shop_StepQuantity(c.quantity, c.delta, c.max), c.expected);
  }
  ItemRecord slot{};
  slot.count = 150;
  // The sell limit is the held count, capped at 99.
  EXPECT_EQ(Shop_SellLimit(slot), 99);
  slot.count = 7;
  EXPECT_EQ(Shop_SellLimit(slot), 7);
}

TEST(ShopPriceTest, CheckoutRangeCountsRowsBeyondTheTenShown) {
  // Up to 20 chosen entries give no range; above that the expected values follow (chosen - 20 + 1)
  // / 2, so 23 gives 2 and 100 gives 40.
  for (const auto& [chosen, range] :
       {std::pair{0, 0}, {20, 0}, {21, 1}, {22, 1}, {23, 2}, {100, 40}}) {
    EXPECT_EQ(Shop_CheckoutRange(chosen), range) << chosen;
  }
}

class ShopTotalsTest : public testing::Test {
 protected:
  // The tests write into the global g_ToolTable, so it is reset before and after each one.
  void SetUp() override { ResetGameTables(); }
  void TearDown() override { ResetGameTables(); }
};

// A hundred entries of 99 units of the dearest item pass 2^31 many times over;
// the total keeps its value and clamps only when it becomes money.
TEST_F(ShopTotalsTest, TotalsDoNotWrap) {
  ShopRecord shop{};
  shop.priceRate = 100;
  // Every entry of the shop names item 7.
  for (std::int32_t& id : shop.items) {
    id = 7;
  }
  g_ToolTable[7].price = 9999999;
  g_ToolTable[7].count = 99;
  // 100 * 99 * 9999999 = 98999990100, kept exact in 64 bits.
  EXPECT_EQ(Shop_BuyTotal(shop), 100LL * 99 * 9999999);
  EXPECT_EQ(Shop_CountChosenToBuy(shop), 100);
  // Clamping saturates at both ends of int32 rather than wrapping.
  EXPECT_EQ(Shop_ClampToInt32(Shop_BuyTotal(shop)), 2147483647);
  EXPECT_EQ(Shop_ClampToInt32(-Shop_BuyTotal(shop)), -2147483647 - 1);
}

TEST_F(ShopTotalsTest, EntriesOutsideTheItemTableAreEmpty) {
  ShopRecord shop{};
  shop.priceRate = 100;
  // -1 fills the unused entries; 1000 and -5 lie outside the item table while 999 is inside it.
  std::fill(std::begin(shop.items), std::end(shop.items), -1);
  shop.items[0] = 1000;
  shop.items[1] = -5;
  shop.items[2] = 999;
  g_ToolTable[999].price = 3;
  g_ToolTable[999].count = 2;
  EXPECT_EQ(Shop_Template(1000), nullptr);
  EXPECT_EQ(Shop_Template(-5), nullptr);
  // Only item 999 counts: 2 chosen at 3 each at rate 100 make 6, with one entry chosen.
  EXPECT_EQ(Shop_BuyTotal(shop), 6);
  EXPECT_EQ(Shop_CountChosenToBuy(shop), 1);
}

TEST_F(ShopTotalsTest, SellTotalAndCountsReadHeldSlotsOnly) {
  auto bag = std::make_unique<Bag>();
  (*bag)[0].sellPrice = 10;
  (*bag)[0].count = 3;
  (*bag)[0].selectedCount = 2;
  (*bag)[5].sellPrice = 1000;  // free slot: a stale choice does not count
  (*bag)[5].selectedCount = 9;
  (*bag)[9].id = 4;
  (*bag)[9].count = 12;
  // Slot 0 gives 2 chosen * (10 * 150 / 100 = 15) = 30; slot 5 holds nothing, so its choice and
  // price are ignored.
  EXPECT_EQ(Shop_SellTotal(*bag, 150), 30);
  EXPECT_EQ(Shop_CountChosenToSell(*bag), 1);
  // Slot 9 holds 12 of item 4 with nothing chosen; Bag_CountOf reads the held count.
  EXPECT_EQ(Bag_CountOf(*bag, 4), 12);
  EXPECT_EQ(Bag_CountOf(*bag, 5), 99);
}

TEST(ShopLinesTest, ListLineWritesTheNumberFromByte23) {
  ShopListLines lines;
  // The name fills 12 bytes after the 11-byte prefix, so the second prefix and the number start at
  // byte 23; the third argument is the number's width.
  BuildShopListLines("Herb", 16, 6, lines);
  EXPECT_STREQ(lines.dark, "-c000000000Herb        -c000000000    16");
  EXPECT_STREQ(lines.coloured, "-c176113056Herb        -c255000000    16");
  // A 16-byte name is cut to 12.
  BuildShopListLines("ABCDEFGHIJKLMNOP", 7, 5, lines);
  EXPECT_STREQ(lines.dark, "-c000000000ABCDEFGHIJKL-c000000000    7");
}

// A letter and six two-byte characters are 13 bytes: the sixth character
// does not fit and is dropped whole, a blank taking its place.
TEST(ShopLinesTest, ListNameIsCutOnACharacterBoundary) {
  const std::string name = "A\xA4\x40\xA4\x41\xA4\x42\xA4\x43\xA4\x44\xA4\x45";
  ShopListLines lines;
  BuildShopListLines(name, 5, 6, lines);
  EXPECT_EQ(std::string(lines.dark),
            "-c000000000A\xA4\x40\xA4\x41\xA4\x42\xA4\x43\xA4\x44 -c000000000     5");
  // The coloured copy keeps the same layout, its second prefix also at byte 23.
  EXPECT_EQ(std::string(lines.coloured).substr(0, 11), "-c176113056");
  EXPECT_EQ(std::string(lines.coloured).substr(23, 11), "-c255000000");
}

TEST(ShopLinesTest, CheckoutLinesCutTheColouredCopyBeforeTheQuantity) {
  ShopCheckoutLines lines;
  BuildShopCheckoutLines("Herb", 3, false, lines);
  // The coloured copy stops before the quantity, which only the dark copy carries, right-aligned
  // in six places.
  EXPECT_STREQ(lines.dark,
               "-c000000000Herb-c255000000     "
               "     3        ");
  EXPECT_STREQ(lines.coloured, "-c176113056Herb-c255000000     ");
  BuildShopCheckoutLines("Herb", 12, true, lines);
  EXPECT_STREQ(lines.dark,
               "-c000000000Herb-c255000000     "
               "    12        ");
  EXPECT_STREQ(lines.coloured, "-c176113056Herb-c255000000     ");
}

TEST(ShopLinesTest, LongNamesStayInsideTheBuffers) {
  const std::string name(400, 'N');
  ShopCheckoutLines checkout;
  BuildShopCheckoutLines(name, 99, true, checkout);
  // A 400-byte name still leaves the line under SHOP_LINE_SIZE, and the quantity stays at byte 31.
  EXPECT_LT(std::strlen(checkout.dark), SHOP_LINE_SIZE);
  EXPECT_EQ(std::string(checkout.dark).substr(31, 6), "    99");
  ShopListLines list;
  BuildShopListLines(name, -2147483647 - 1, 6, list);
  // INT32_MIN is wider than its six places and is printed whole.
  EXPECT_STREQ(list.dark, "-c000000000NNNNNNNNNNNN-c000000000-2147483648");
}

TEST(ShopLinesTest, QuantitiesHaveTwoDigitsAndAmountsSeven) {
  ShopNumberLine line;
  // Quantities are zero-padded to two digits after the given prefix.
  BuildShopQuantityLine(7, SHOP_DARK, line);
  EXPECT_STREQ(line.text, "-c00000000007");
  BuildShopQuantityLine(42, SHOP_RED, line);
  EXPECT_STREQ(line.text, "-c25500000042");
  // Amounts are right-aligned in seven places; a longer one is printed in full.
  BuildShopAmountLine(1000, SHOP_WARNING, line);
  EXPECT_STREQ(line.text, "-c044100041   1000");
  BuildShopAmountLine(98999990100LL, SHOP_RED, line);
  EXPECT_STREQ(line.text, "-c25500000098999990100");
}

// A crafted item's own name is read within its 32 bytes, terminated or not.
TEST(ShopLinesTest, UnterminatedCustomNameIsReadWithinItsField) {
  ItemRecord item{};
  item.id = -1;
  std::memset(item.customName, 'C', sizeof item.customName);
  item.count = 0x41414141;
  // The name read stops at the field's 32 bytes though no terminator is there.
  EXPECT_EQ(ItemDisplayName(nullptr, item), std::string(32, 'C'));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
