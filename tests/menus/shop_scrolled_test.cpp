// The shop's lists scrolled: with 14 items (weapons and armour both, so
// either tab lists them all) in buy and in sell mode, at positions 0 and 2,
// the rows shown, the hovered row's description and users, and the +1
// button acting on the row's own item; tabs and modes bring the position
// back to 0.
#include <string>

#include "engine/scroll_bar.h"
#include "game/party/bag.h"
#include "menus/shop_test_support.h"
#include "menus/shop_widgets.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kWeaponArmour = 0x30000;
constexpr std::int32_t kItems = 14;
constexpr std::int32_t kDescText = 7300;

class ShopScrolledTest : public ShopTest {
 protected:
  // Items 1-14, item i described by text 7300 + i and usable by users code
  // 10 + i % 3 (texts 688-690: "A", "B", "C"); in sell mode the bag holds 3
  // of each in slots 0-13.
  void OpenWithItems(bool sell) {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = 1; id <= kItems; ++id) {
      ItemRecord& item = Item(id, kWeaponArmour, 10, 4);
      item.descTextId = kDescText + id;
      item.allowedUsers[0] = USERS_ANYONE + id % 3;
      texts_.Set(kDescText + id, "about " + std::to_string(id));
      ids.push_back(id);
      if (sell) {
        Hold(static_cast<std::size_t>(id - 1), id, 3);
      }
    }
    texts_.Set(688, "A");
    texts_.Set(689, "B");
    texts_.Set(690, "C");
    Shop(0, 100, ids);
    Open(0);
    if (sell) {
      ClickToggle(1);
    }
    Frame(700, 580);  // the list's range is set
  }
  ScrollBar& List() { return *game_->scrollBars[SHOP_SCROLL_LIST]; }
  // The name on visible row v of the list.
  std::string RowName(int v) const {
    const std::string name = CallAt(65, 174 + 30 * v).text.substr(11, 12);
    return name.substr(0, name.find(' '));
  }
  // The description drawn at (542, 130), -1 when none.
  std::int32_t Description() const {
    for (const TextCall& call : text_.AllAt(542, 130)) {
      if (call.textId >= 0) {
        return call.textId;
      }
    }
    return -1;
  }
};

TEST_F(ShopScrolledTest, TheRowsTheHoverAndTheStepsFollowThePosition) {
  struct Case {
    bool sell;
    std::int32_t position;
  };
  for (const Case c : {Case{false, 0}, Case{false, 2}, Case{true, 0}, Case{true, 2}}) {
    SCOPED_TRACE(testing::Message() << (c.sell ? "sell " : "buy ") << c.position);
    TearDown();
    SetUp();
    OpenWithItems(c.sell);
    ASSERT_EQ(List().range, 2);
    List().position = c.position;
    Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(1));
    Frame(SHOP_FIXTURE_ROW_X, ShopFixtureRowY(1));
    const std::int32_t first = c.position + 1;  // the item on the first row
    const std::int32_t hovered = c.position + 2;
    EXPECT_EQ(RowName(0), "item" + std::to_string(first));
    EXPECT_EQ(RowName(11), "item" + std::to_string(first + 11));
    EXPECT_EQ(game_->listRow, 1);
    EXPECT_EQ(Description(), kDescText + hovered);
    const char* const users[] = {"A", "B", "C"};
    if (c.sell) {
      EXPECT_FALSE(HasCallAt(332, ShopFixtureRowY(1) + 38)) << "no users panel when selling";
    } else {
      EXPECT_EQ(CallAt(332, ShopFixtureRowY(1) + 38).text,
                std::string(SHOP_WHITE) + users[hovered % 3]);
    }
    ClickButton(SHOP_BUTTON_UNITS + 1, MB_LEFT_CLICK);
    for (std::int32_t id = 1; id <= kItems; ++id) {
      const std::int32_t chosen = c.sell
                                      ? game_->bag[static_cast<std::size_t>(id - 1)].selectedCount
                                      : g_ToolTable[static_cast<std::size_t>(id)].count;
      EXPECT_EQ(chosen, id == hovered ? 1 : 0) << id;
    }
  }
}

TEST_F(ShopScrolledTest, TabsAndModesBringThePositionBackToZero) {
  OpenWithItems(true);
  struct Case {
    const char* what;
    int toggle;
  };
  // Each click from position 2: another tab, the other mode (which selects
  // the weapons tab again), another tab, the first mode.
  for (const Case c :
       {Case{"armour tab", 2}, Case{"buy mode", 0}, Case{"armour tab", 2}, Case{"sell mode", 1}}) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(List().range, 2);
    List().position = 2;
    ClickToggle(c.toggle);
    EXPECT_TRUE(Selected(c.toggle));
    EXPECT_EQ(List().position, 0);
    EXPECT_EQ(RowName(0), "item1");
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
