// What the member tabs write and where, read through the text recorder: the
// status list and the equipment rows in the status tab's layout and in the
// one the magic, equipment and items tabs share, the learned magics' two
// columns of eleven, and the magic list's hover edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tables/game_tables.h"
#include "menus/party_menu_test_support.h"
#include "support/text_recorder.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kItemNameText = 7900;
constexpr std::int32_t kMagicNameText = 7920;

class MemberTabTextsTest : public PartyMenuTest {
 protected:
  void SetUp() override {
    PartyMenuTest::SetUp();
    const char* const statuses[] = {"Poison", "Confused", "Unruly", "Stunned", "Sealed"};
    for (std::int32_t s = 0; s < 5; ++s) {
      texts_.Set(500 + s, statuses[s]);
    }
    texts_.Set(kItemNameText, "Sword");
    texts_.Set(kItemNameText + 1, "Ring");
    for (std::int32_t n = 0; n < 22; ++n) {
      texts_.Set(kMagicNameText + n, "M" + std::to_string(n));
    }
    CharacterRecord& m = Member();
    m.level = 5;
    m.mp = 20;
    m.poisoned = m.confused = m.unruly = m.stunned = m.attackSealed = 1;
    Wear(1, kItemNameText);
    Wear(7, kItemNameText + 1);
    std::fill(std::begin(m.magics), std::end(m.magics), -1);
  }
  CharacterRecord& Member() { return *game_->party[0]; }
  void Wear(std::int32_t slot, std::int32_t nameText) {
    ItemRecord& item = Member().equipment[slot];
    item.id = 50 + slot;
    item.nameTextId = nameText;
    item.count = 1;
  }
  // `count` usable magics learned, entry n named "Mn".
  void Learn(std::int32_t count) {
    for (std::int32_t n = 0; n < count; ++n) {
      MagicRecord& magic = g_MagicTable[static_cast<std::size_t>(10 + n)];
      magic.nameTextId = kMagicNameText + n;
      magic.requiredLevel = 1;
      magic.menuUsable = 1;
      magic.mpCost = 1;
      Member().magics[n] = 10 + n;
    }
  }
  // The menu open on `tab`, then one frame recorded.
  void OpenOn(std::int32_t tab) {
    OpenMenu();
    ClickTab(tab);
    game_->mouseX = 790;
    game_->mouseY = 590;
    text_.Clear();
    Frame(0);
  }
  // The call at (x, y) has this text and these gaps.
  void ExpectCall(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t charGap,
                  std::int32_t lineGap) {
    SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
    const TextCall call = text_.At(x, y);
    EXPECT_EQ(call.text, text);
    EXPECT_EQ(call.charGap, charGap);
    EXPECT_EQ(call.lineGap, lineGap);
  }

  TextRecorder text_;
};

TEST_F(MemberTabTextsTest, EachTabDrawsTheStatusesThreeARowAndTheEquipmentInItsLayout) {
  struct Case {
    std::int32_t tab;
    std::int32_t statusY;  // the first status entry's row
    std::int32_t equipY;   // slot 1's row
    std::int32_t equipStep;
  };
  const Case cases[] = {{MENU_TAB_STATUS, 297, 375, 26},
                        {MENU_TAB_MAGIC, 262, 344, 29},
                        {MENU_TAB_EQUIPMENT, 262, 344, 29},
                        {MENU_TAB_ITEMS, 262, 344, 29}};
  const char* const statuses[] = {"Poison", "Confused", "Unruly", "Stunned", "Sealed"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    TearDown();
    SetUp();
    OpenOn(c.tab);
    for (std::int32_t n = 0; n < 5; ++n) {
      const std::int32_t x = 263 + 50 * (n % 3);
      const std::int32_t y = c.statusY + 25 * (n / 3);
      ExpectCall(x, y, std::string("-c000000000") + statuses[n], 1, 0);
      ExpectCall(x - 1, y - 1, std::string("-c255255255") + statuses[n], 1, 0);
    }
    ExpectCall(302, c.equipY, "-c000000000Sword", 0, 0);
    ExpectCall(303, c.equipY + 1, "-c176113056Sword", 0, 0);
    ExpectCall(302, c.equipY + 6 * c.equipStep, "-c000000000Ring", 0, 0);
    ExpectCall(303, c.equipY + 6 * c.equipStep + 1, "-c176113056Ring", 0, 0);
    EXPECT_FALSE(text_.Has(302, c.equipY + c.equipStep)) << "an empty slot writes nothing";
  }
}

TEST_F(MemberTabTextsTest, LearnedMagicsFillTwoColumnsOfEleven) {
  struct Case {
    std::int32_t tab;
    const char* dark;    // the colour at (x, y) of a usable magic not hovered
    const char* bright;  // the colour one pixel up and left
    std::int32_t brightLineGap;
  };
  const Case cases[] = {{MENU_TAB_STATUS, "-c255255255", "-c000000000", 4},
                        {MENU_TAB_MAGIC, "-c000000000", "-c255255255", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    TearDown();
    SetUp();
    Learn(22);
    OpenOn(c.tab);
    for (const std::int32_t n : {0, 10, 11, 21}) {
      const std::int32_t x = 455 + 160 * (n / 11);
      const std::int32_t y = 279 + 25 * (n % 11);
      const std::string name = "M" + std::to_string(n);
      ExpectCall(x, y, c.dark + name, 2, 4);
      ExpectCall(x - 1, y - 1, c.bright + name, 2, c.brightLineGap);
    }
    ExpectCall(615, 279, c.dark + std::string("M11"), 2, 4);
  }
}

// The status tab's tier line, text 405 and the tier counted from 1, dark at
// (320, 244) and red at (319, 243), is for crafting screen C's maker and the
// merchant only.
TEST_F(MemberTabTextsTest, TheStatusTabShowsTheTierOfScreenCsMakerAndTheMerchantFromOne) {
  struct Case {
    std::int32_t skill;
    std::int32_t tier;
    const char* shown;  // null: no line
  };
  const Case cases[] = {{2, 0, "1"}, {3, 4, "5"}, {0, 4, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << " tier " << c.tier);
    TearDown();
    SetUp();
    texts_.Set(405, "Tier ");
    Member().specialSkill = c.skill;
    Member().skillTier = c.tier;
    OpenOn(MENU_TAB_STATUS);
    if (c.shown == nullptr) {
      EXPECT_FALSE(text_.Has(320, 244));
      EXPECT_FALSE(text_.Has(319, 243));
      continue;
    }
    ExpectCall(320, 244, std::string("-c150000150Tier ") + c.shown, 2, 4);
    ExpectCall(319, 243, std::string("-c255000000Tier ") + c.shown, 2, 4);
  }
}

TEST_F(MemberTabTextsTest, AMagicIsHoveredStrictlyInsideItsBox) {
  // The twelfth magic, n = 11, is the second column's first: (615, 279).
  struct Case {
    std::int32_t x;
    std::int32_t y;
    bool hovered;
  };
  const Case cases[] = {{616, 290, false}, {617, 290, true}, {775, 290, true}, {776, 290, false},
                        {700, 280, false}, {700, 281, true}, {700, 303, true}, {700, 304, false}};
  Learn(12);
  OpenMenu();
  ClickTab(MENU_TAB_MAGIC);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    g_SelectedMagic = -1;
    game_->mouseX = c.x;
    game_->mouseY = c.y;
    text_.Clear();
    Frame(0);
    EXPECT_EQ(g_SelectedMagic, c.hovered ? 11 : 0);
    EXPECT_EQ(text_.At(614, 278).text,
              (c.hovered ? "-c255000000" : "-c255255255") + std::string("M11"));
    EXPECT_EQ(text_.At(456, 116).text, "-c200200200" + std::string(c.hovered ? "M11" : "M0"))
        << "the selected magic is described";
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
