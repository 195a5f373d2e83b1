/*
 * Builds, runs and closes the shop screen as two registered game states. OpenShopScreen runs the
 * screen script that makes the widgets and counts the shop's items per category so it can disable
 * empty tabs. It then selects buy mode and a first tab. Each frame, RunShopScreen either runs the
 * open checkout alone, or it draws labels, updates widgets, draws the selected lists, handles the
 * leave, checkout and clear buttons, and turns the pointer position into the highlighted row.
 * Game.listRow carries across frames: the lists read it, HoverRows sets it with bit 31 marking a
 * pointer hit, and ClampListRow keeps it in range and moves the highlight label onto it.
 */
#include "menus/shop_screen.h"

#include "engine/anim_script.h"
#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/toggle_button.h"
#include "game/party/bag.h"
#include "game/script/event_script.h"
#include "game/script/script_bank.h"
#include "game/spine/game.h"
#include "game/spine/game_state_table.h"
#include "game/spine/game_teardown_steps.h"
#include "game/ui/cursor_shape.h"
#include "game/ui/screen_exit.h"
#include "game/ui/screen_present.h"
#include "game/ui/widget_pools.h"
#include "menus/shop_checkout.h"
#include "menus/shop_lists.h"
#include "menus/shop_stock.h"
#include "menus/shop_tabs.h"
#include "menus/shop_text.h"
#include "menus/shop_users.h"
#include "menus/shop_widgets.h"

namespace {

// These labels are drawn every frame in either mode; the buy and sell sets below are drawn only in
// their own mode.
constexpr int kAlwaysDrawnLabels[] = {0, 2, 3, SHOP_LABEL_HIGHLIGHT};
constexpr int kBuyLabels[] = {1, 4};
constexpr int kSellLabels[] = {16, 14};
constexpr std::int32_t kMoneyX = 442;
constexpr std::int32_t kMoneyY = 60;
constexpr std::int32_t kHighlightTop = 170;
// The three categories whose highlighted item shows its users.
constexpr int kUsersTabs[] = {2, 3, 4};

void CountCategories(Game* game, const ShopRecord& shop) {
  // The counts start from 0 each time the screen opens. Then each shop entry that has a template
  // adds one for every category bit it has, so an item with two category bits counts in both.
  for (std::int32_t& count : game->shopCategoryCounts) {
    count = 0;
  }
  for (const std::int32_t id : shop.items) {
    const ItemRecord* item = Shop_Template(id);
    if (item == nullptr) {
      continue;
    }
    for (int toggle = SHOP_FIRST_TAB; toggle < SHOP_FIRST_TAB + SHOP_TAB_COUNT; ++toggle) {
      const std::int32_t mask = ShopTab_Mask(toggle);
      if ((item->type & mask) != 0) {
        game->shopCategoryCounts[ShopTab_CountSlot(mask)] += 1;
      }
    }
  }
}

void DisableEmptyTabs(Game* game) {
  for (int toggle = SHOP_FIRST_TAB; toggle < SHOP_FIRST_TAB + SHOP_TAB_COUNT; ++toggle) {
    ToggleButton* tab = game->toggles[toggle];
    // Tabs are disabled here from the shop's counts alone; a change of mode rebuilds them through
    // ShopTabs_Reset.
    if (tab != nullptr && game->shopCategoryCounts[ShopTab_CountSlot(ShopTab_Mask(toggle))] == 0) {
      tab->enabled = 0;
    }
  }
}

void RunPoolSprites(Game* game, Surface& back) {
  for (Sprite* sprite : game->sprites) {
    if (sprite != nullptr) {
      Sprite_RunScript(*sprite, back, 0, 0, ANIM_UNLIT);
    }
  }
}

template <std::size_t N>
void DrawLabels(Game* game, const int (&labels)[N]) {
  for (const int label : labels) {
    ShopLabel_Draw(game, label);
  }
}

void UpdateWidgets(Game* game, Surface& back) {
  for (ToggleButton* toggle : game->toggles) {
    if (toggle != nullptr) {
      ToggleButton_Update(*toggle, back, game->mouseX, game->mouseY, 0, 0, game->inputBits);
    }
  }
  // Buttons below SHOP_BUTTON_TENS update as repeat buttons. Those from SHOP_BUTTON_TENS up to
  // SHOP_BUTTON_OK update as left/right buttons; these are the step buttons the lists read.
  for (int button = 0; button < SHOP_BUTTON_TENS; ++button) {
    ShopButton_UpdateRepeat(game, button);
  }
  for (int button = SHOP_BUTTON_TENS; button < SHOP_BUTTON_OK; ++button) {
    ShopButton_UpdateLeftRight(game, button);
  }
  ShopScroll_Update(game, SHOP_SCROLL_LIST);
  for (AnimWidget* anim : game->anims) {
    if (anim != nullptr) {
      AnimWidget_Update(*anim, back, nullptr);
    }
  }
}

bool ShowsUsers(int toggle) {
  for (const int tab : kUsersTabs) {
    if (tab == toggle) {
      return true;
    }
  }
  return false;
}

// The selected tabs' lists (normally one): the rows the last of them has,
// and the highlighted item of the first three categories.
struct ListResult {
  std::int32_t rows = 0;
  std::int32_t highlighted = -1;
};

ListResult DrawSelectedLists(Game* game) {
  ListResult result;
  const bool buying = Shop_InBuyMode(game);
  for (int toggle = SHOP_FIRST_TAB; toggle < SHOP_FIRST_TAB + SHOP_TAB_COUNT; ++toggle) {
    const ToggleButton* tab = game->toggles[toggle];
    if (tab == nullptr || tab->selected == 0) {
      continue;
    }
    const std::int32_t mask = ShopTab_Mask(toggle);
    // A buy category's rows are the shop's count for it, and a sell category's rows are the bag's;
    // with several tabs selected, the last one's rows win.
    result.rows = buying ? game->shopCategoryCounts[ShopTab_CountSlot(mask)]
                         : Bag_CountByMask(game->bag, mask);
    // The range is the number of rows past the ones that show. Example: 15 rows against 12 shown
    // give 3.
    ShopScroll_SetRange(game, SHOP_SCROLL_LIST, result.rows - SHOP_LIST_ROWS);
    const std::int32_t highlighted = Shop_DrawTabList(game, toggle);
    // Only tabs 2-4 pass on their id; the others return -1 and leave the result as it was.
    if (ShowsUsers(toggle)) {
      result.highlighted = highlighted;
    }
  }
  return result;
}

void HoverRows(Game* game, const ListResult& list) {
  // Last frame's hit mark is cleared first, and a row hit now sets it again.
  game->listRow &= ~SHOP_LIST_ROW_THIS_FRAME;
  const std::int32_t x = game->mouseX;
  const std::int32_t y = game->mouseY;
  // Only rows that exist are tested: with 4 rows, the pointer over the sixth row's place hits
  // nothing.
  for (std::int32_t k = 0; k < SHOP_LIST_ROWS && k < list.rows; ++k) {
    const std::int32_t top = SHOP_LIST_TOP + SHOP_LIST_PITCH * k;
    // The bounds are strict, so a pointer exactly on a row's top or bottom edge, or on the list's
    // side edges, hits no row. Example: y 200 falls in row 0, since 173 < 200 < 203.
    if (SHOP_LIST_LEFT < x && x < SHOP_LIST_RIGHT && top < y && y < top + SHOP_LIST_PITCH) {
      game->listRow = k | SHOP_LIST_ROW_THIS_FRAME;
      if (list.highlighted >= 0) {
        // The users panel is drawn only while the pointer is over a row and a category from the
        // first three has highlighted an item.
        Shop_DrawUsersPanel(game, list.highlighted);
      }
    }
  }
}

void ClampListRow(Game* game, std::int32_t rows) {
  // A hovered row is never clamped, because bit 31 makes it negative and HoverRows only hits
  // existing rows. A stored row past the end goes to the last row; with no rows that is -1, which
  // the next step turns to 0.
  if (game->listRow >= rows) {
    game->listRow = rows - 1;
  }
  if (game->listRow == -1) {
    game->listRow = 0;
  }
  game->listRow &= ~SHOP_LIST_ROW_THIS_FRAME;
  if (TextLabel* highlight = game->labels[SHOP_LABEL_HIGHLIGHT]) {
    // The label sits 3 pixels above the row's top: row 2 puts it at 170 + 60 = 230, against the
    // row's 233.
    ShopLabel_Move(game, SHOP_LABEL_HIGHLIGHT, highlight->x,
                   kHighlightTop + SHOP_LIST_PITCH * game->listRow);
  }
}

void ReplayCompletion(Game* game) {
  if (AnimWidget* anim = game->anims[0]) {
    // Plays anim 0 once more from its start, marking a completed checkout.
    anim->mode = AWM_ONCE;
    anim->tick = 0;
  }
}

void Leave(Game* game) {
  // The state goes back before the screen closes.
  game->state = game->returnState;
  CloseShopScreen(game);
}

void RunCheckout(Game* game) {
  switch (Shop_UpdateCheckout(game)) {
    case SHOP_CHECKOUT_DONE:
      game->checkoutOpen = 0;
      ReplayCompletion(game);
      break;
    case SHOP_CHECKOUT_CANCELLED:
      game->checkoutOpen = 0;
      break;
    case SHOP_CHECKOUT_OPEN:
      break;
  }
}

bool EnterShop(Game* game) {
  // This is always true. On failure OpenShopScreen has already put the state back, so GS_SHOP is
  // set only for a screen that was built.
  if (OpenShopScreen(game)) {
    game->state = GS_SHOP;
  }
  return true;
}

void CloseOpenShop(Game* game) {
  // Closes the screen only if its state is still running at teardown.
  if (game->state == GS_SHOP) {
    CloseShopScreen(game);
  }
}

}  // namespace

bool OpenShopScreen(Game* game) {
  const ShopRecord* shop = Shop_Row(game);
  if (shop == nullptr) {
    // Nothing is built yet, so there is nothing to close.
    game->state = game->returnState;
    return false;
  }
  // Widgets from any earlier screen are cleared before the script builds new ones.
  Game_ClearWidgetPools(game);
  game->menuScript = new ScriptBank;
  ScriptBank_Construct(game->menuScript);
  game->listRow = 0;
  game->equipRow = 0;
  game->checkoutOpen = 0;
  game->itemSprite = NewWidgetSprite();
  Sprite_Load(*game->itemSprite, SHOP_ITEM_PICTURE, nullptr);
  // A missing bank builds no widgets, the leave button among them.
  ScriptBank_Load(game->menuScript, TextRes_GetString(&game->textRes, SHOP_BANK_TEXT));
  game->menuScript->pc = 0;
  // Script 0 of the bank makes the widgets that every later step looks up.
  RunEventScript(game, game->menuScript, 0, false);
  // Without its leave button the screen could not be left: it closes before
  // it touches a quantity.
  if (ScreenExitMissing(game, SHOP_BUTTON_LEAVE, "shop")) {
    Leave(game);
    return false;
  }
  // Counting comes before DisableEmptyTabs, which reads these counts, and before the first enabled
  // tab is chosen.
  CountCategories(game, *shop);
  DisableEmptyTabs(game);
  ShopTabs_SetCallbacks(game);
  ShopTab_SelectFirstEnabled(game);
  if (ToggleButton* buy = game->toggles[SHOP_TOGGLE_BUY]) {
    // Buy mode is set directly; the mode callbacks do not run here.
    buy->selected = 1;
  }
  SetCursorShape(0);
  // Clears quantities left in the templates or in the bag by an earlier visit.
  Shop_ClearQuantities(game, *shop);
  return true;
}

bool RunShopScreen(Game* game) {
  // Without a back surface the frame does nothing but stays in the state.
  if (game->backSurface == nullptr) {
    return true;
  }
  Surface& back = *game->backSurface;
  if (game->cursorSprite != nullptr) {
    Sprite_SetPos(*game->cursorSprite, game->mouseX, game->mouseY);
  }
  // While the checkout is open, the list, labels and widgets are neither drawn nor updated.
  if (game->checkoutOpen != 0) {
    RunCheckout(game);
    DrawCursorAndPresent(game);
    return true;
  }
  RunPoolSprites(game, back);
  DrawLabels(game, kAlwaysDrawnLabels);
  if (Shop_InBuyMode(game)) {
    DrawLabels(game, kBuyLabels);
  } else {
    DrawLabels(game, kSellLabels);
  }
  UpdateWidgets(game, back);
  ShopText_DrawAmount(game, game->money, SHOP_RED, kMoneyX, kMoneyY);
  const ListResult list = DrawSelectedLists(game);
  // Leaving returns before anything is presented, with the screen already closed.
  if (ShopButtonState(game, SHOP_BUTTON_LEAVE) == BTN_RELEASED) {
    Leave(game);
    return true;
  }
  if (ShopButtonState(game, SHOP_BUTTON_CHECKOUT) == BTN_RELEASED) {
    Shop_OpenCheckout(game);
  }
  // Clear acts on a click, while leave and checkout act on a release.
  if (ShopButtonState(game, SHOP_BUTTON_CLEAR) == BTN_CLICKED) {
    if (const ShopRecord* shop = Shop_Row(game)) {
      Shop_ClearQuantities(game, *shop);
    }
  }
  // This runs after the lists, so this frame's lists used last frame's row and the users panel
  // draws over them.
  HoverRows(game, list);
  ClampListRow(game, list.rows);
  DrawCursorAndPresent(game);
  return true;
}

void CloseShopScreen(Game* game) {
  // The item sprite is deleted and its pointer cleared before the widget pools are freed.
  Sprite_Delete(game->itemSprite);
  game->itemSprite = nullptr;
  Game_FreeWidgetPools(game);
  if (game->menuScript != nullptr) {
    ScriptBank_Destruct(game->menuScript);
    delete game->menuScript;
    game->menuScript = nullptr;
  }
}

void RegisterShopStateHandlers() {
  RegisterGameStateHandler(GS_ENTER_SHOP, EnterShop);
  RegisterGameStateHandler(GS_SHOP, RunShopScreen);
  RegisterTeardownStep(CloseOpenShop);
}
