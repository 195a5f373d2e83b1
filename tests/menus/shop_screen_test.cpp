// The shop screen through its two states on the tests' own screen script:
// opening, tabs, the lists' exact lines, steps, hover, leaving and hostile
// rows.
#include <algorithm>

#include "engine/text_label.h"
#include "game/party/bag.h"
#include "game/spine/game_teardown_steps.h"
#include "menus/shop_lists.h"
#include "menus/shop_stock.h"
#include "menus/shop_test_support.h"
#include "menus/shop_users.h"
#include "menus/shop_widgets.h"
#include "platform/headless/presented_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Category flags are bits, so one item can carry several: item 2 below is both weapon and armour
// and counts under both categories.
constexpr std::int32_t kWeapon = 0x10000;
constexpr std::int32_t kArmour = 0x20000;
constexpr std::int32_t kMaterial = 0x200000;

using ShopScreenTest = ShopTest;

TEST_F(ShopScreenTest, OpeningCountsCategoriesAndZeroesQuantities) {
  Item(1, kWeapon, 10).count = 5;
  Item(2, kWeapon | kArmour, 20).selectedCount = 4;
  Item(3, 0x80000, 30);
  Item(4, kMaterial, 5).count = 8;  // not listed: keeps its quantity
  // Besides three real items the stock holds -1, 1000 and -5, ids outside the item table; the
  // expected counts add up to four for three items because item 2 counts twice, and the bad ids
  // add nothing.
  Shop(0, 100, {1, 2, 3, -1, 1000, -5});
  // A bag slot with a stale selection, which opening must clear along with each listed item's
  // count and selectedCount.
  Hold(0, 3, 2).selectedCount = 2;
  Open(0);
  ASSERT_EQ(game_->state, GS_SHOP);
  EXPECT_NE(game_->menuScript, nullptr);
  EXPECT_NE(game_->itemSprite, nullptr);
  const std::int32_t expected[SHOP_CATEGORY_COUNT] = {2, 1, 0, 1, 0, 0};
  EXPECT_TRUE(
      std::equal(std::begin(expected), std::end(expected), std::begin(game_->shopCategoryCounts)));
  EXPECT_EQ(g_ToolTable[1].count, 0);
  EXPECT_EQ(g_ToolTable[2].selectedCount, 0);
  EXPECT_EQ(g_ToolTable[4].count, 8);
  EXPECT_EQ(game_->bag[0].selectedCount, 0);
  // Opening selects buy mode (toggle 0), not sell mode (toggle 1).
  EXPECT_TRUE(Selected(0));
  EXPECT_FALSE(Selected(1));
  // Tabs: 2 armour, 3 weapons, 6 0x80000 enabled; 3 comes first.
  for (int tab = 2; tab < 8; ++tab) {
    SCOPED_TRACE(tab);
    EXPECT_EQ(Enabled(tab), tab == 2 || tab == 3 || tab == 6);
    EXPECT_EQ(Selected(tab), tab == 3);
  }
}

TEST_F(ShopScreenTest, OnlyMaterialsEnableOnlyTabFive) {
  Item(4, kMaterial, 5);
  Shop(0, 100, {4});
  Open(0);
  for (int tab = 2; tab < 8; ++tab) {
    EXPECT_EQ(Enabled(tab), tab == 5) << tab;
    EXPECT_EQ(Selected(tab), tab == 5) << tab;
  }
}

TEST_F(ShopScreenTest, AnEmptyRowHasNoTabNoListAndTotalZero) {
  Shop(0, 100, {});
  Open(0);
  // The pointer sits where the first row would be; with no rows listRow must stay 0.
  Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(0));
  for (int tab = 2; tab < 8; ++tab) {
    EXPECT_FALSE(Enabled(tab)) << tab;
    EXPECT_FALSE(Selected(tab)) << tab;
  }
  // (65, 174) is where the first list row's dark line is drawn, so no call there means no list.
  EXPECT_FALSE(HasCallAt(65, 174));
  EXPECT_FALSE(HasCallAt(627, 60));  // no list, no total
  // With no rows the money line is still drawn, its amount right-aligned in seven places.
  EXPECT_EQ(CallAt(442, 60).text, "-c255000000   1000");
  EXPECT_EQ(game_->listRow, 0);
}

TEST_F(ShopScreenTest, RowsOutsideTheTableBuildNothing) {
  // Too large, negative and INT32_MAX row numbers: opening leaves the game in GS_FIELD and
  // allocates no script, sprite or widget.
  for (const std::int32_t row : {500, -1, 2147483647}) {
    SCOPED_TRACE(row);
    Open(row);
    EXPECT_EQ(game_->state, GS_FIELD);
    EXPECT_EQ(game_->menuScript, nullptr);
    EXPECT_EQ(game_->itemSprite, nullptr);
    EXPECT_EQ(game_->toggles[0], nullptr);
  }
}

TEST_F(ShopScreenTest, BuyRowLinesAndPlaces) {
  Item(1, kWeapon, 15, 0, "Sword");
  Item(2, kWeapon, 200, 0, "Axe");
  // At rate 110 Sword's 15 becomes 15 * 110 / 100 = 16 (16.5 truncated) and Axe's 200 becomes 220.
  Shop(0, 110, {1, 2});
  Open(0);
  Frame(700, 580);
  // Each row is drawn twice, a dark copy at (65, 174) and a coloured copy one pixel up and left;
  // rows are 30 pixels apart.
  TextCall dark = CallAt(65, 174);
  // The name is padded to 12 bytes and the price right-aligned in six places.
  EXPECT_EQ(dark.text, "-c000000000Sword       -c000000000    16");
  EXPECT_EQ(CallAt(64, 173).text, "-c176113056Sword       -c255000000    16");
  EXPECT_EQ(CallAt(65, 204).text, "-c000000000Axe         -c000000000   220");
  // The quantity column repeats the one-pixel pair at x 290 and 291: two zero-padded digits after
  // the 11-byte prefix, with 12 pixels between characters.
  const TextCall quantity = CallAt(290, 173);
  EXPECT_EQ(quantity.text, "-c25500000000");
  EXPECT_EQ(quantity.charGap, 12);
  EXPECT_EQ(CallAt(291, 174).text, "-c00000000000");
  // (442, 60) shows the money and (627, 60) the total of what is chosen, zero right after opening.
  const TextCall money = CallAt(442, 60);
  EXPECT_EQ(money.text, "-c255000000   1000");
  EXPECT_EQ(money.charGap, 2);
  EXPECT_EQ(CallAt(627, 60).text, "-c255000000      0");
}

TEST_F(ShopScreenTest, StepButtonsAddAndTakeTensAndUnits) {
  Item(1, kWeapon, 15);
  Shop(0, 110, {1});
  Open(0);
  // Button 4 steps the first row by ten and button 16 by one; a left click adds, a right click
  // takes away.
  ClickButton(4, MB_LEFT_CLICK);
  EXPECT_EQ(g_ToolTable[1].count, 10);
  ClickButton(16, MB_LEFT_CLICK);
  ClickButton(16, MB_LEFT_CLICK);
  EXPECT_EQ(g_ToolTable[1].count, 12);
  ClickButton(16, MB_RIGHT_CLICK);
  EXPECT_EQ(g_ToolTable[1].count, 11);
  Frame(700, 580);
  // 11 swords at 16 each make the 176 total.
  EXPECT_EQ(CallAt(290, 173).text, "-c25500000011");
  EXPECT_EQ(CallAt(627, 60).text, "-c255000000    176");
  // From 11, twelve steps of ten would pass 100; the quantity stops at 99.
  for (int click = 0; click < 12; ++click) {
    ClickButton(4, MB_LEFT_CLICK);
  }
  EXPECT_EQ(g_ToolTable[1].count, 99);
  Frame(700, 580);
  // 99 * 16 = 1584 is more than the 1000 money, so the total takes the SHOP_WARNING prefix instead
  // of the usual one.
  EXPECT_EQ(CallAt(627, 60).text, "-c044100041   1584");
  // Twelve steps of minus ten from 99 stop at 0, never below.
  for (int click = 0; click < 12; ++click) {
    ClickButton(4, MB_RIGHT_CLICK);
  }
  EXPECT_EQ(g_ToolTable[1].count, 0);
}

TEST_F(ShopScreenTest, HiddenTabsQuantitiesCountInTheTotal) {
  Item(1, kWeapon, 10);
  Item(2, kArmour, 7);
  Shop(0, 100, {1, 2});
  Open(0);
  ClickButton(16, MB_LEFT_CLICK);  // one weapon
  ClickToggle(2);
  EXPECT_TRUE(Selected(2));
  EXPECT_FALSE(Selected(3));
  ClickButton(16, MB_LEFT_CLICK);  // one armour
  Frame(700, 580);
  // Both tabs count: 10 + 7 = 17 at rate 100, though the weapon row is no longer listed.
  EXPECT_EQ(CallAt(627, 60).text, "-c255000000     17");
}

TEST_F(ShopScreenTest, DuplicateIdsShareOneQuantity) {
  Item(1, kWeapon, 10);
  // Both rows carry id 1 and so read and write the same g_ToolTable[1].count.
  Shop(0, 100, {1, 1});
  Open(0);
  ClickButton(17, MB_LEFT_CLICK);  // the second row
  EXPECT_EQ(g_ToolTable[1].count, 1);
  Frame(700, 580);
  EXPECT_EQ(CallAt(290, 173).text, "-c25500000001");
  EXPECT_EQ(CallAt(290, 203).text, "-c25500000001");
}

TEST_F(ShopScreenTest, SellModeListsTheBagWithAllTabs) {
  Item(1, kWeapon, 15, 8, "Sword");
  Item(2, kMaterial, 5, 3, "Ore");
  Shop(0, 100, {1});
  // Seven swords and 150 ore are held; the sell limit is the held count capped at 99.
  Hold(0, 1, 7);
  Hold(1, 2, 150);
  Open(0);
  // Sell mode enables every tab whatever the bag holds and selects the weapons tab again.
  ClickToggle(1);
  EXPECT_TRUE(Selected(1));
  EXPECT_FALSE(Selected(0));
  for (int tab = 2; tab < 8; ++tab) {
    EXPECT_TRUE(Enabled(tab)) << tab;
    EXPECT_EQ(Selected(tab), tab == 3) << tab;
  }
  Frame(700, 580);
  EXPECT_EQ(CallAt(65, 174).text, "-c000000000Sword       -c000000000    7");
  // Three steps of ten on 7 held swords stop at 7.
  for (int click = 0; click < 3; ++click) {
    ClickButton(4, MB_LEFT_CLICK);
  }
  EXPECT_EQ(game_->bag[0].selectedCount, 7);
  ClickToggle(5);
  // Twelve steps of ten on 150 held ore stop at 99, not 150.
  for (int click = 0; click < 12; ++click) {
    ClickButton(4, MB_LEFT_CLICK);
  }
  EXPECT_EQ(game_->bag[1].selectedCount, 99);
  Frame(700, 580);
  // At rate 100 the sword sells at 8 and the ore at 3: 7 * 8 + 99 * 3 = 56 + 297 = 353.
  EXPECT_EQ(CallAt(627, 60).text, "-c255000000    353");
  // Armour: a tab the bag has nothing of lists nothing.
  ClickToggle(2);
  Frame(700, 580);
  EXPECT_FALSE(HasCallAt(65, 174));
}

TEST_F(ShopScreenTest, SellHighlightShowsThePriceLineAndStats) {
  Item(1, kWeapon, 15, 8, "Sword");
  texts_.Set(695, "Price");
  // Rate 150 on a sell price of 8 gives 8 * 150 / 100 = 12, the number after text 695.
  Shop(0, 150, {1});
  Hold(0, 1, 7);
  Open(0);
  ClickToggle(1);
  Frame(700, 580);
  EXPECT_EQ(CallAt(542, 130).text, "-c000000000Price  12");
  EXPECT_EQ(CallAt(543, 131).text, "-c255255255Price  12");
}

// Codes 1-9 name a character each (1 and 2 the same one); the line shows only
// while that character is in the party or the roster, whoever else is. Codes
// 10-12 always show; 0 and codes outside 0-12 never do.
TEST_F(ShopScreenTest, EachUsersCodeShowsItsTextWhenItsCharacterIsPresent) {
  struct Case {
    std::int32_t code;
    std::int32_t character;  // -1: none needed
    std::int32_t text;       // -1: no line
  };
  const Case cases[] = {{0, -1, -1},   {1, 1, 680},   {2, 1, 680},   {3, 2, 681},  {4, 7, 682},
                        {5, 11, 683},  {6, 13, 684},  {7, 14, 685},  {8, 15, 686}, {9, 16, 687},
                        {10, -1, 688}, {11, -1, 689}, {12, -1, 690}, {13, -1, -1}, {-1, -1, -1}};
  // Every character id that some code needs; records is sized to it once, so pointers taken into
  // it stay valid.
  const std::int32_t everyone[] = {1, 2, 7, 11, 13, 14, 15, 16};
  std::vector<CharacterRecord> records(std::size(everyone));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    for (const bool present : {false, true}) {
      // Present: the code's character alone, in the party. Absent: every
      // other character of the table, in the roster.
      std::fill(std::begin(game_->party), std::end(game_->party), nullptr);
      std::fill(std::begin(game_->roster), std::end(game_->roster), nullptr);
      std::size_t used = 0;
      for (const std::int32_t id : everyone) {
        // Present takes only the code's own character and absent takes all the others, so the
        // absent run proves no other character brings the line up.
        if ((id == c.character) == present) {
          records[used].id = id;
          (present ? game_->party[2] : game_->roster[used]) = &records[used];
          ++used;
        }
      }
      // Codes 10-12 have no character and show in both runs, codes 1-9 only when present, and a
      // text of -1 never.
      const bool shown = c.text >= 0 && (c.character < 0 || present);
      EXPECT_EQ(ShopUsers_LineText(game_, c.code), shown ? c.text : -1) << present;
    }
  }
  // Clears the slots so none still points at records once they go out of scope.
  std::fill(std::begin(game_->party), std::end(game_->party), nullptr);
  std::fill(std::begin(game_->roster), std::end(game_->roster), nullptr);
}

// A sold item without a description shows its stat lines under the price
// line, at (542, 150); one with a description shows it at (542, 130).
TEST_F(ShopScreenTest, SellHighlightWithoutADescriptionShowsTheStatLinesLower) {
  // The attack bonus gives the sword a stat line; text 7350 exists but no item names it yet.
  Item(1, kWeapon, 15, 8, "Sword").attackBonus = 6;
  texts_.Set(7350, "sharp");
  Shop(0, 100, {1});
  Hold(0, 1, 2);
  Open(0);
  ClickToggle(1);
  Frame(700, 580);
  ASSERT_TRUE(HasCallAt(542, 150));
  // Only the 11-byte prefixes are checked: SHOP_DARK at (542, 150) and SHOP_WHITE one pixel down
  // and right.
  EXPECT_EQ(CallAt(542, 150).text.substr(0, 11), SHOP_DARK);
  EXPECT_EQ(CallAt(543, 151).text.substr(0, 11), SHOP_WHITE);
  // Whatever is drawn at (542, 130) here carries no text id, so no description was drawn.
  for (const TextCall& call : text_.AllAt(542, 130)) {
    EXPECT_EQ(call.textId, -1) << "no description";
  }
  // Giving the held slot a description takes the stat lines off (542, 150) and draws text 7350 at
  // (542, 130).
  game_->bag[0].descTextId = 7350;
  Frame(700, 580);
  EXPECT_FALSE(HasCallAt(542, 150));
  bool described = false;
  for (const TextCall& call : text_.AllAt(542, 130)) {
    described = described || call.textId == 7350;
  }
  EXPECT_TRUE(described);
}

TEST_F(ShopScreenTest, HoverHighlightsARowAndShowsItsUsers) {
  ItemRecord& sword = Item(1, kWeapon, 15);
  sword.allowedUsers[0] = 3;   // character 2: absent
  sword.allowedUsers[1] = 1;   // character 1: in the party
  sword.allowedUsers[2] = 10;  // anyone
  sword.allowedUsers[3] = 0;   // nobody
  Item(2, kWeapon, 15);
  texts_.Set(680, "Hero");
  texts_.Set(681, "Second");
  texts_.Set(688, "Anyone");
  Shop(0, 100, {1, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  CharacterRecord hero{};
  hero.id = 1;
  game_->party[2] = &hero;
  Open(0);
  Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(0));
  EXPECT_EQ(game_->listRow, 0);
  // Hovering row 0 moves the users label to x 270 at that row's own y.
  EXPECT_EQ(game_->labels[SHOP_LABEL_USERS]->x, 270);
  EXPECT_EQ(game_->labels[SHOP_LABEL_USERS]->y, ShopFixtureRowY(0));
  const std::int32_t panelY = ShopFixtureRowY(0);
  // Panel text starts 37 and 38 pixels below the label, dark then white, one line per code that
  // shows.
  EXPECT_EQ(CallAt(331, panelY + 37).text, "-c000000000Hero");
  const TextCall hero0 = CallAt(332, panelY + 38);
  EXPECT_EQ(hero0.text, "-c255255255Hero");
  EXPECT_EQ(hero0.charGap, 2);
  EXPECT_EQ(hero0.lineGap, 6);
  // The next shown code lands 20 pixels lower; codes 3 and 0 write nothing and leave no gap, so no
  // third line follows.
  EXPECT_EQ(CallAt(332, panelY + 58).text, "-c255255255Anyone");
  EXPECT_FALSE(HasCallAt(332, panelY + 78));
  // The next frame highlights the hovered row: label 5 follows it.
  Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(1));
  EXPECT_EQ(game_->listRow, 1);
  EXPECT_EQ(game_->labels[SHOP_LABEL_HIGHLIGHT]->y, 200);
  // Low on the screen the panel rises 150 pixels.
  Frame(SHOP_FIXTURE_ROW_X, 458);
  // y 458 is the tenth row; the panel is drawn at 458 - 150 = 308 instead of at the row.
  EXPECT_EQ(game_->listRow, 9);
  EXPECT_EQ(game_->labels[SHOP_LABEL_USERS]->y, 308);
  // hero is local, so its party slot is cleared before it goes out of scope.
  game_->party[2] = nullptr;
}

TEST_F(ShopScreenTest, UsersAbsentFromPartyAndRosterWriteNothing) {
  ItemRecord& sword = Item(1, kWeapon, 15);
  sword.allowedUsers[0] = 4;
  sword.allowedUsers[1] = 9;
  texts_.Set(682, "Seventh");
  texts_.Set(687, "Sixteenth");
  Shop(0, 100, {1});
  CharacterRecord other{};
  other.id = 16;
  // Character 16 is only in the roster, so code 9 shows Sixteenth; code 4's character 7 is
  // nowhere, so nothing follows it.
  game_->roster[49] = &other;
  Open(0);
  Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(0));
  Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(0));
  EXPECT_EQ(CallAt(332, ShopFixtureRowY(0) + 38).text, "-c255255255Sixteenth");
  EXPECT_FALSE(HasCallAt(332, ShopFixtureRowY(0) + 58));
  // IsCharacterInParty finds a character held only in the roster, not just party members.
  EXPECT_TRUE(IsCharacterInParty(game_, 16));
  EXPECT_FALSE(IsCharacterInParty(game_, 7));
  EXPECT_FALSE(IsCharacterInParty(game_, 0));
  game_->roster[49] = nullptr;
}

TEST_F(ShopScreenTest, ListRowIsClampedToTheRowsShown) {
  Item(1, kWeapon, 15);
  Item(2, kWeapon, 15);
  Item(3, kArmour, 15);
  Shop(0, 100, {1, 2, 3});
  Open(0);
  Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(1));
  EXPECT_EQ(game_->listRow, 1);
  ClickToggle(2);  // one row only
  Frame(700, 580);
  // After the tab change only one row exists, so the stored row is pulled back to 0.
  EXPECT_EQ(game_->listRow, 0);
  // Beyond the rows the pointer highlights nothing.
  Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(4));
  EXPECT_EQ(game_->listRow, 0);
}

TEST_F(ShopScreenTest, LeavingReturnsAndReenteringStartsAtZero) {
  Item(1, kWeapon, 15);
  Shop(0, 100, {1});
  Open(0);
  ClickButton(4, MB_LEFT_CLICK);
  ASSERT_EQ(g_ToolTable[1].count, 10);
  // The presented-frame count before leaving, to tell which frames reached the screen.
  const std::uint64_t presented = plat::headless::LastPresentedFrame().count;
  Release(SHOP_BUTTON_LEAVE);
  EXPECT_EQ(game_->state, GS_FIELD);
  EXPECT_EQ(game_->menuScript, nullptr);
  EXPECT_EQ(game_->itemSprite, nullptr);
  EXPECT_EQ(game_->buttons[0], nullptr);
  // The frames of the press were presented, the leaving one was not.
  EXPECT_EQ(plat::headless::LastPresentedFrame().count, presented + BUTTON_PRESS_FRAMES);
  EXPECT_EQ(g_ToolTable[1].count, 10);  // leaving keeps the quantity
  Open(0);
  // Reopening clears the quantity that leaving kept.
  EXPECT_EQ(g_ToolTable[1].count, 0);
}

TEST_F(ShopScreenTest, ClearButtonZeroesEveryQuantity) {
  Item(1, kWeapon, 15);
  Shop(0, 100, {1});
  Hold(0, 1, 5);
  Open(0);
  ClickButton(4, MB_LEFT_CLICK);
  // A sell-side selection set directly, so the clear button is seen to reach the bag as well as
  // the stock.
  game_->bag[0].selectedCount = 3;
  ClickButton(SHOP_BUTTON_CLEAR, MB_LEFT_CLICK);
  EXPECT_EQ(g_ToolTable[1].count, 0);
  EXPECT_EQ(game_->bag[0].selectedCount, 0);
}

// The game going while the shop is up: the shop's deletions come before
// the scene and its picture cache go.
TEST_F(ShopScreenTest, TeardownClosesAnOpenShop) {
  Item(1, kWeapon, 15);
  Shop(0, 100, {1});
  Open(0);
  ASSERT_EQ(game_->state, GS_SHOP);
  // Runs the game's teardown with the shop still open; it must free the shop's sprite, script and
  // toggles.
  RunTeardownSteps(game_);
  EXPECT_EQ(game_->itemSprite, nullptr);
  EXPECT_EQ(game_->menuScript, nullptr);
  EXPECT_EQ(game_->toggles[0], nullptr);
}

// Widgets the script did not make are skipped.
TEST_F(ShopScreenTest, AScriptWithOnlyTheLeaveButtonShowsAnEmptyScreen) {
  Item(1, kWeapon, 15);
  Shop(0, 100, {1});
  // A one-script bank whose only op makes the leave button at its usual place.
  datakit::ScriptBankBuilder builder;
  const ShopPoint leave = ShopFixtureButton(SHOP_BUTTON_LEAVE);
  builder.Script(builder.ScriptAt(0))
      .Op(EV_NEW_BUTTON, {SHOP_FIXTURE_BUTTON, leave.x, leave.y, 0, 1, SHOP_BUTTON_LEAVE, -1, -1});
  ASSERT_TRUE(WriteTitleFixtureBank("leave.scr", builder));
  // The shop takes its bank's file name from text SHOP_BANK_TEXT, so pointing that text at the new
  // file makes Open load it.
  texts_.Set(SHOP_BANK_TEXT, "leave.scr");
  Open(0);
  ASSERT_EQ(game_->state, GS_SHOP);
  // Clicks where the first row would be hit no widget, and the shop stays open.
  for (int frame = 0; frame < 3; ++frame) {
    Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(0), MB_LEFT_CLICK);
  }
  EXPECT_EQ(game_->state, GS_SHOP);
  EXPECT_EQ(CallAt(442, 60).text, "-c255000000   1000");
  EXPECT_FALSE(HasCallAt(65, 174));  // no tab, no list
}

TEST_F(ShopScreenTest, HostileNamesAndPricesAreDrawnSafely) {
  // A 40-byte name and a seven-digit price, repeated in every stock entry.
  Item(1, kWeapon, 9999999, 0, std::string(40, 'L').c_str());
  std::vector<std::int32_t> items(SHOP_ITEM_COUNT, 1);
  Shop(0, 100, items);
  // A copy of item 1 turned into a crafted bag entry (id -1) whose custom name has no terminator.
  ItemRecord crafted = g_ToolTable[1];
  crafted.id = -1;
  std::memset(crafted.customName, '\xA4', sizeof crafted.customName);  // lead bytes only
  crafted.count = 3;
  game_->bag[0] = crafted;
  Open(0);
  // Ten steps of ten take every entry, which all share one count, to 99.
  for (int click = 0; click < 10; ++click) {
    ClickButton(4, MB_LEFT_CLICK);
  }
  Frame(700, 580);
  // The name is cut to 12 bytes, and the price, wider than its six places, is printed whole.
  EXPECT_EQ(CallAt(65, 174).text, "-c000000000LLLLLLLLLLLL-c0000000009999999");
  // The total, 99 * 9999999 * 100 = 98999990100, is printed in full past seven places with the
  // warning prefix.
  EXPECT_EQ(CallAt(627, 60).text, "-c04410004198999990100");
  ClickToggle(1);
  Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(0));
  Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(0));
  // In sell mode the crafted entry's row still begins with the dark prefix after two frames of
  // drawing its lead-byte name.
  EXPECT_EQ(CallAt(65, 174).text.substr(0, 11), "-c000000000");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
