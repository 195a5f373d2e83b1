// Screens whose script made no exit button: the shop (button 3), the party
// menu (button 0) and the three crafting screens (button 14, which the party
// menu's bank makes too) each leave one frame after they are entered, to
// where their exit button leads, with a line in the log and nothing of the
// bag, the party or the shop's quantities changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/tables/game_tables.h"
#include "game/title_fixture.h"
#include "menus/menu_status_tab.h"
#include "menus/party_menu_test_support.h"
#include "menus/shop_screen.h"
#include "platform/file.h"

namespace {

constexpr std::int32_t kShopRow = 0;
constexpr std::int32_t kShopItem = 1;
constexpr const char* kNoBank = "script\\none.scr";

class ScreenWithoutExitTest : public PartyMenuTest {
 protected:
  void SetUp() override {
    PartyMenuTest::SetUp();
    RegisterShopStateHandlers();
    Log_Construct(&g_Log);
  }
  void TearDown() override {
    Log_Reset(&g_Log);
    PartyMenuTest::TearDown();
  }
  std::string LogText() const {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(plat::ReadWholeFile(LOG_FILE_NAME, bytes));
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(ScreenWithoutExitTest, AScreenWhoseScriptMadeNoExitButtonLeavesAtOnce) {
  struct Case {
    const char* what;
    std::int32_t skill;  // the crafter's special skill; -1: the screen is entered by its state
    std::int32_t enter;
    std::int32_t exit;
    const char* button;  // as the log names it
  };
  const Case cases[] = {
      {"shop", -1, GS_ENTER_SHOP, GS_FIELD, "button 3"},
      {"party menu", -1, GS_ENTER_PARTY_MENU, GS_FIELD, "button 0"},
      {"forge", 0, GS_FORGE, GS_PARTY_MENU, "button 14"},
      {"craft screen B", 1, GS_CRAFT_B, GS_PARTY_MENU, "button 14"},
      {"craft screen C", 2, GS_CRAFT_C, GS_PARTY_MENU, "button 14"},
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
    if (c.skill >= 0) {
      // The menu's bank makes the menu's own way out and nothing of crafting.
      datakit::ScriptBankBuilder builder;
      builder.Script(builder.ScriptAt(0))
          .Op(EV_NEW_BUTTON, {kMenuWidgetPicture, 700, 100, 3, 4, MENU_CLOSE_BUTTON, -1, -1});
      ASSERT_TRUE(WriteTitleFixtureBank("script\\menu.scr", builder));
      EnterAndOpen();
      RunCraftAction(game_, *game_->party[0]);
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

    Frame(MB_LEFT_CLICK);
    EXPECT_EQ(game_->state, c.exit);
    EXPECT_EQ(std::memcmp(bag.get(), &game_->bag, sizeof(Bag)), 0) << "the bag as it was";
    EXPECT_EQ(std::memcmp(&member, game_->party[0], sizeof member), 0) << "the party as it was";
    EXPECT_EQ(std::memcmp(&listed, &sold, sizeof listed), 0)
        << "the shop's quantities as they were";
    EXPECT_EQ(game_->menuScript != nullptr, c.exit == GS_PARTY_MENU)
        << "only the crafting screens leave a screen built: the menu they stand on";
    EXPECT_NE(LogText().find(c.button), std::string::npos);
  }
}

}  // namespace
