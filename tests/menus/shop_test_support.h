#pragma once
// Shop tests: the game on the headless backend with a display, a scene's
// picture cache, draw list and cursor, a small shop screen script of the
// tests' own (every widget the shop reads, on plain pictures), a shop row and
// item templates made by each test, and a recorder of the text calls.
// The shop's handlers and teardown are registered as main registers them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "datakit/script_bank_writer.h"
#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/pixel_funcs.h"
#include "engine/scroll_bar.h"
#include "engine/toggle_button.h"
#include "game/game_test_support.h"
#include "game/picture_fixture.h"
#include "game/spine/game_teardown_steps.h"
#include "game/tables/game_tables.h"
#include "game/title_fixture.h"
#include "game/world/scene.h"
#include "menus/shop_screen.h"
#include "menus/shop_text.h"
#include "support/text_recorder.h"

// The fixture's pictures (text numbers of the tests' own) and widget places.
inline constexpr std::int32_t SHOP_FIXTURE_TOGGLE = 7100;  // disabled, normal, selected
inline constexpr std::int32_t SHOP_FIXTURE_BUTTON = 7101;  // normal, pressed
inline constexpr std::int32_t SHOP_FIXTURE_LABEL = 7102;
inline constexpr std::int32_t SHOP_FIXTURE_SCROLL = 7103;
inline constexpr std::int32_t SHOP_FIXTURE_ANIM = 7104;  // 3 frames
inline constexpr std::int32_t SHOP_FIXTURE_WIDGET_SIZE = 20;
inline constexpr std::int32_t SHOP_FIXTURE_TOGGLE_WIDTH = 40;

struct ShopPoint {
  std::int32_t x;
  std::int32_t y;
};

// Toggle n: modes 0-1 on the row y 100, tabs 2-7 on the row y 135.
inline ShopPoint ShopFixtureToggle(int n) {
  return n < 2 ? ShopPoint{50 + 50 * n, 100} : ShopPoint{50 + 50 * (n - 2), 135};
}
// Over row k of the list, away from every widget.
inline constexpr std::int32_t SHOP_FIXTURE_ROW_X = 150;
inline std::int32_t ShopFixtureRowY(int k) {
  return 188 + 30 * k;
}
// Button n: 0-3 along the bottom, 4-27 beside the list rows, 28-29 above 0-3.
inline ShopPoint ShopFixtureButton(int n) {
  if (n < 4) {
    return {100 + 100 * n, 540};
  }
  if (n < 28) {
    const int row = (n - 4) % 12;
    return {n < 16 ? 310 : 335, 178 + 30 * row};
  }
  return {100 + 100 * (n - 28), 500};
}

// The shop screen script: every widget the shop reads.
inline bool WriteShopFixtureBank(const std::string& name) {
  datakit::ScriptBankBuilder builder;
  datakit::ScriptWriter& script = builder.Script(builder.ScriptAt(0));
  for (int n = 0; n < 8; ++n) {
    const ShopPoint at = ShopFixtureToggle(n);
    script.Op(EV_NEW_TOGGLE, {SHOP_FIXTURE_TOGGLE, at.x, at.y, 0, 1, 2, n, -1});
  }
  for (int n = 0; n < 30; ++n) {
    const ShopPoint at = ShopFixtureButton(n);
    script.Op(EV_NEW_BUTTON, {SHOP_FIXTURE_BUTTON, at.x, at.y, 0, 1, n, -1, -1});
  }
  for (const int n : {0, 1, 2, 3, 4, 5, 12, 13, 14, 16, 17}) {
    script.Op(EV_NEW_LABEL, {SHOP_FIXTURE_LABEL, 600, 300 + 5 * n, 0, n, -1});
  }
  for (int n = 0; n < 2; ++n) {
    const std::int32_t x = 380 + 300 * n;
    script.Op(EV_NEW_SCROLLBAR, {n,
                                 -1,
                                 0,
                                 0,
                                 0,
                                 SHOP_FIXTURE_SCROLL,
                                 x,
                                 160,
                                 0,
                                 0,
                                 SHOP_FIXTURE_SCROLL,
                                 x,
                                 520,
                                 0,
                                 0,
                                 SHOP_FIXTURE_SCROLL,
                                 x,
                                 190,
                                 x,
                                 490,
                                 0,
                                 -1});
  }
  script.Op(EV_NEW_ANIM_WIDGET, {0, SHOP_FIXTURE_ANIM, 700, 20, AWM_ONCE, 1, 1});
  return WriteTitleFixtureBank(name, builder);
}

class ShopTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetGameTables();
    ResetTeardownSteps();
    RegisterShopStateHandlers();
    ASSERT_TRUE(Game_Init(game_, "Quorvel", true));
    InitPixelFunctions(true);
    ASSERT_TRUE(WriteNamedPictures(
        {
            {SHOP_ITEM_PICTURE, "items.pic", SolidFrames(4, 32, 32)},
            {SHOP_FIXTURE_TOGGLE, "toggle.pic",
             SolidFrames(3, SHOP_FIXTURE_TOGGLE_WIDTH, SHOP_FIXTURE_WIDGET_SIZE)},
            {SHOP_FIXTURE_BUTTON, "button.pic",
             SolidFrames(2, SHOP_FIXTURE_WIDGET_SIZE, SHOP_FIXTURE_WIDGET_SIZE)},
            {SHOP_FIXTURE_LABEL, "label.pic", SolidFrames(1, 60, 30)},
            {SHOP_FIXTURE_SCROLL, "scroll.pic", SolidFrames(1, 16, 16)},
            {SHOP_FIXTURE_ANIM, "anim.pic", SolidFrames(3, 16, 16)},
        },
        texts_));
    ASSERT_TRUE(WriteShopFixtureBank("shop.scr"));
    texts_.Set(SHOP_BANK_TEXT, "shop.scr");
    game_->money = 1000;
    game_->returnState = GS_FIELD;
  }
  void TearDown() override {
    GameTest::TearDown();
    ResetTeardownSteps();
    ResetPixelFuncs();
    ResetGameTables();
  }

  // Item `id`'s template: category bits, price, sell price and a name text.
  ItemRecord& Item(std::int32_t id, std::int32_t type, std::int32_t price,
                   std::int32_t sellPrice = 0, const char* name = nullptr) {
    ItemRecord& item = g_ToolTable[static_cast<std::size_t>(id)];
    item.id = id;
    item.type = type;
    item.price = price;
    item.sellPrice = sellPrice;
    item.nameTextId = 5000 + id;
    item.descTextId = -1;
    item.pictureFrame = 1;
    for (std::int32_t& code : item.allowedUsers) {
      code = 0;
    }
    texts_.Set(item.nameTextId, name != nullptr ? name : ("item" + std::to_string(id)).c_str());
    return item;
  }

  // Shop row `row` at `rate` listing `items`, the rest empty.
  void Shop(std::int32_t row, std::int32_t rate, std::vector<std::int32_t> items) {
    ShopRecord& shop = g_ShopTable[static_cast<std::size_t>(row)];
    shop.priceRate = rate;
    for (std::size_t i = 0; i < SHOP_ITEM_COUNT; ++i) {
      shop.items[i] = i < items.size() ? items[i] : -1;
    }
  }

  // A bag slot holding `count` of item `id`.
  ItemRecord& Hold(std::size_t slot, std::int32_t id, std::int32_t count) {
    ItemRecord& held = game_->bag[slot];
    held = g_ToolTable[static_cast<std::size_t>(id)];
    held.count = count;
    return held;
  }

  // Writes the texts, makes the scene's cache and cursor, and opens shop
  // `row` through its two states as EV_OPEN_SHOP does from the field.
  void Open(std::int32_t row) {
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts_));
    ASSERT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
    if (game_->drawList == nullptr) {
      Scene_Begin(game_);
      Scene_AddScreenSprites(game_);
    }
    game_->stateArg = row;
    game_->returnState = GS_FIELD;
    game_->state = GS_ENTER_SHOP;
    RunGameState(game_);
  }

  // One shop frame with the pointer at (x, y) and these buttons.
  void Frame(std::int32_t x, std::int32_t y, std::int32_t bits = 0) {
    game_->mouseX = x;
    game_->mouseY = y;
    game_->inputBits = bits;
    text_.Clear();
    RunGameState(game_);
    game_->inputBits = 0;
  }

  // A left click on button n, then frames without clicks until it reports
  // its release (that frame included).
  void Release(int n) {
    const ShopPoint at = ShopFixtureButton(n);
    const std::int32_t x = at.x + SHOP_FIXTURE_WIDGET_SIZE / 2;
    const std::int32_t y = at.y + SHOP_FIXTURE_WIDGET_SIZE / 2;
    Frame(x, y, MB_LEFT_CLICK);
    for (int frame = 0; frame < 2 * BUTTON_PRESS_FRAMES && game_->buttons[n] != nullptr &&
                        game_->buttons[n]->state != BTN_RELEASED && game_->state == GS_SHOP;
         ++frame) {
      Frame(x, y);
    }
  }

  void ClickButton(int n, std::int32_t bits) {
    const ShopPoint at = ShopFixtureButton(n);
    Frame(at.x + SHOP_FIXTURE_WIDGET_SIZE / 2, at.y + SHOP_FIXTURE_WIDGET_SIZE / 2, bits);
  }

  void ClickToggle(int n) {
    const ShopPoint at = ShopFixtureToggle(n);
    Frame(at.x + SHOP_FIXTURE_TOGGLE_WIDTH / 2, at.y + SHOP_FIXTURE_WIDGET_SIZE / 2, MB_LEFT_CLICK);
  }

  bool Selected(int toggle) const {
    return game_->toggles[toggle] != nullptr && game_->toggles[toggle]->selected != 0;
  }
  bool Enabled(int toggle) const {
    return game_->toggles[toggle] != nullptr && game_->toggles[toggle]->enabled != 0;
  }

  // The recorded call at (x, y); fails the test when there is none.
  TextCall CallAt(std::int32_t x, std::int32_t y) const { return text_.At(x, y); }
  bool HasCallAt(std::int32_t x, std::int32_t y) const { return text_.Has(x, y); }

  datakit::StrResFile texts_;
  TextRecorder text_;
};
