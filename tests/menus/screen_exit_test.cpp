// Screens whose script made no exit button: the shop (button 3), the party
// menu (button 0), the three crafting screens (button 14, which the party
// menu's bank makes too) and the menu's pages, the options (OK 25 and Cancel
// 26: held only without both) and the save and load pages (back, 41), each
// leave one frame after they are entered, to where their exit button leads,
// with a line in the log and nothing of the bag, the party or the shop's
// quantities changed. The crafting screens' naming (accept 17, back 18) goes
// back to the select phase, or after the forge's special recipe, which may
// not go back, accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/save/save_slot.h"
#include "game/tables/game_tables.h"
#include "game/tables/record_text.h"
#include "game/title_fixture.h"
#include "game/ui/options_screen.h"
#include "menus/craft_screen_test_support.h"
#include "menus/craft_slots.h"
#include "menus/menu_status_tab.h"
#include "menus/party_menu_test_support.h"
#include "menus/shop_screen.h"
#include "platform/file.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kShopRow = 0;
constexpr std::int32_t kShopItem = 1;
constexpr const char* kNoBank = "script\\none.scr";

// The log written to its file, which these screens' lines go to.
template <class Fixture>
class WithLog : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Log_Construct(&g_Log);
  }
  void TearDown() override {
    Log_Reset(&g_Log);
    Fixture::TearDown();
  }
  // Empty while nothing was logged.
  static std::string LogText() {
    std::vector<std::uint8_t> bytes;
    plat::ReadWholeFile(LOG_FILE_NAME, bytes);
    return {bytes.begin(), bytes.end()};
  }
};

class ScreenWithoutExitTest : public WithLog<PartyMenuTest> {
 protected:
  void SetUp() override {
    WithLog::SetUp();
    RegisterShopStateHandlers();
  }
  // A menu bank that makes the close button and the buttons `made`, the menu
  // opened on it.
  void OpenMenuMaking(const std::vector<std::int32_t>& made) {
    datakit::ScriptBankBuilder builder;
    datakit::ScriptWriter& s = builder.Script(builder.ScriptAt(0));
    s.Op(EV_NEW_BUTTON, {kMenuWidgetPicture, 700, 100, 3, 4, MENU_CLOSE_BUTTON, -1, -1});
    for (const std::int32_t button : made) {
      s.Op(EV_NEW_BUTTON, {kMenuWidgetPicture, 700, 130 + 30 * button, 3, 4, button, -1, -1});
    }
    ASSERT_TRUE(WriteTitleFixtureBank("script\\menu.scr", builder));
    EnterAndOpen();
  }
};

TEST_F(ScreenWithoutExitTest, AScreenWhoseScriptMadeNoExitButtonLeavesAtOnce) {
  enum class From { Field, Menu, StatusTab };  // the status tab: the crafter's skill
  struct Case {
    const char* what;
    From from;
    std::int32_t skill;
    std::int32_t enter;
    std::int32_t exit;
    const char* button;  // as the log names it
  };
  const Case cases[] = {
      {"shop", From::Field, -1, GS_ENTER_SHOP, GS_FIELD, "button 3"},
      {"party menu", From::Field, -1, GS_ENTER_PARTY_MENU, GS_FIELD, "button 0"},
      {"forge", From::StatusTab, 0, GS_FORGE, GS_PARTY_MENU, "button 14"},
      {"craft screen B", From::StatusTab, 1, GS_CRAFT_B, GS_PARTY_MENU, "button 14"},
      {"craft screen C", From::StatusTab, 2, GS_CRAFT_C, GS_PARTY_MENU, "button 14"},
      {"options page", From::Menu, -1, GS_ENTER_OPTIONS, GS_PARTY_MENU, "button 25 or 26"},
      {"save page", From::Menu, -1, GS_ENTER_SAVE, GS_PARTY_MENU, "button 41"},
      {"load page", From::Menu, -1, GS_ENTER_LOAD, GS_PARTY_MENU, "button 41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    texts_.Set(SHOP_BANK_TEXT, kNoBank);
    ItemRecord& sold = g_ToolTable[kShopItem];
    sold.id = kShopItem;
    sold.type = 0x10000;
    sold.count = 5;  // a buy quantity the opening would clear
    ShopRecord& shop = g_ShopTable[kShopRow];
    std::fill(std::begin(shop.items), std::end(shop.items), -1);
    shop.items[0] = kShopItem;
    shop.priceRate = 100;
    game_->bag[0] = sold;
    game_->bag[0].selectedCount = 3;  // a sell quantity the opening would clear
    game_->party[0]->specialSkill = c.skill;
    if (c.from != From::Field) {
      // The menu's bank makes the menu's own way out and nothing of the
      // screens on it (the options' Defaults alone of the page's buttons).
      OpenMenuMaking({OPTIONS_MENU_POOLS.buttons[OPTIONS_DEFAULTS]});
      if (c.from == From::StatusTab) {
        RunCraftAction(game_, *game_->party[0]);
      } else {
        game_->state = c.enter;
      }
    } else {
      texts_.Set(kMenuBankText, kNoBank);
      Enter(0);
      game_->returnState = GS_FIELD;
      game_->stateArg = c.enter == GS_ENTER_SHOP ? kShopRow : kMenuBankText;
      game_->state = c.enter;
    }
    ASSERT_EQ(game_->state, c.enter);
    const auto bag = std::make_unique<Bag>(game_->bag);
    const CharacterRecord member = *game_->party[0];
    const ItemRecord listed = sold;
    g_SaveSlot = 3;  // a page's opening would select slot 0

    Frame(MB_LEFT_CLICK);
    EXPECT_EQ(game_->state, c.exit);
    EXPECT_EQ(std::memcmp(bag.get(), &game_->bag, sizeof(Bag)), 0) << "the bag as it was";
    EXPECT_EQ(std::memcmp(&member, game_->party[0], sizeof member), 0) << "the party as it was";
    EXPECT_EQ(std::memcmp(&listed, &sold, sizeof listed), 0)
        << "the shop's quantities as they were";
    EXPECT_EQ(game_->menuScript != nullptr, c.exit == GS_PARTY_MENU)
        << "only the screens on the menu leave a screen built: the menu they stand on";
    EXPECT_EQ(game_->volumeControl, nullptr) << "no options opened";
    EXPECT_EQ(g_SaveSlot, 3) << "no slot read";
    EXPECT_NE(LogText().find(c.button), std::string::npos);
  }
}

// The options page is held only without both OK and Cancel: either one alone
// is a way out, and the page opens.
TEST_F(ScreenWithoutExitTest, AnOptionsPageWithOneWayOutOpens) {
  for (const std::int32_t kept : {OPTIONS_OK, OPTIONS_CANCEL}) {
    SCOPED_TRACE(kept == OPTIONS_OK ? "OK alone" : "Cancel alone");
    TearDown();
    SetUp();
    OpenMenuMaking({OPTIONS_MENU_POOLS.buttons[kept]});
    game_->state = GS_ENTER_OPTIONS;
    Frame(0);
    EXPECT_EQ(game_->state, GS_OPTIONS);
    EXPECT_NE(game_->volumeControl, nullptr);
    EXPECT_EQ(LogText().find("to leave by"), std::string::npos);
    OptionsScreen_DeleteVolumeControl(game_);
  }
}

class NamingWithoutExitTest : public WithLog<CraftScreenTest> {};

// The naming phase's first frame, unpresented: without accept and back it
// goes back to the select phase with the items still placed; after the
// special recipe (no going back) without accept it accepts, the result under
// its fixed name in the bag. One of its ways out left, it stays.
TEST_F(NamingWithoutExitTest, ANamingWithoutItsWayOutLeavesAtItsFirstFrame) {
  enum class Then { Stays, GoesBack, Accepts };
  struct Case {
    const char* what;
    CraftScreen screen;
    bool special;
    std::vector<std::int32_t> without;
    Then then;
    const char* button;  // as the log names it
  };
  const Case cases[] = {
      {"forge without accept and back",
       CraftScreen::Forge,
       false,
       {17, 18},
       Then::GoesBack,
       "button 17 or 18"},
      {"screen B without accept and back",
       CraftScreen::B,
       false,
       {17, 18},
       Then::GoesBack,
       "button 17 or 18"},
      {"screen C without accept and back",
       CraftScreen::C,
       false,
       {17, 18},
       Then::GoesBack,
       "button 17 or 18"},
      {"forge without accept", CraftScreen::Forge, false, {17}, Then::Stays, nullptr},
      {"forge without back", CraftScreen::Forge, false, {18}, Then::Stays, nullptr},
      {"special recipe without accept", CraftScreen::Forge, true, {17}, Then::Accepts, "button 17"},
      {"special recipe without accept and back",
       CraftScreen::Forge,
       true,
       {17, 18},
       Then::Accepts,
       "button 17"},
      {"special recipe without back", CraftScreen::Forge, true, {18}, Then::Stays, nullptr},
  };
  constexpr std::int32_t kSpecialIds[] = {72, 73, 74, 267};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    OpenScreen(c.screen, c.without);
    const int placed = c.special ? 4 : 2;
    if (c.special) {
      for (int slot = 0; slot < placed; ++slot) {
        Put(slot, kSpecialIds[slot], slot == 0 ? 0x10001 : 0x100000);
        ASSERT_TRUE(CraftSlot_Place(game_, slot, slot));
      }
    } else {
      PlaceBaseAndMaterial();
    }
    ConfirmAndCraft();
    ASSERT_EQ(game_->craftPhase, 1);
    ASSERT_EQ(g_SpecialRecipeMade, c.special ? 1 : 0);
    const auto bag = std::make_unique<Bag>(game_->bag);
    const std::uint64_t presented = Presented();

    Frame(0);
    EXPECT_EQ(game_->state, GS_FORGE + static_cast<std::int32_t>(c.screen));
    EXPECT_EQ(game_->craftPhase, c.then == Then::Stays ? 1 : 0);
    EXPECT_EQ(Presented(), presented + (c.then == Then::Stays ? 1 : 0));
    for (int slot = 0; slot < placed; ++slot) {
      EXPECT_EQ(CraftSlot_IsOccupied(*game_, slot), c.then != Then::Accepts) << slot;
    }
    if (c.then == Then::Accepts) {
      EXPECT_EQ(RecordText(game_->bag[placed].customName), "Star Blade") << "bagged";
      EXPECT_EQ(game_->bag[placed].count, 1);
    } else {
      EXPECT_EQ(std::memcmp(bag.get(), &game_->bag, sizeof(Bag)), 0) << "the bag as it was";
    }
    if (c.button != nullptr) {
      EXPECT_NE(LogText().find(c.button), std::string::npos);
    } else {
      EXPECT_EQ(LogText().find("to leave by"), std::string::npos);
    }
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
