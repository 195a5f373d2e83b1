/*
 * Maps the six category tabs to their category bits and count slots, and drives the mode and tab
 * toggles. The click callbacks take no arguments and reach the game through g_Game. A mode click
 * deselects the other mode, rebuilds which tabs are enabled and selects the first enabled tab. A
 * category click deselects the other tabs and scrolls the list back to the top.
 */
#include "menus/shop_tabs.h"

#include <array>
#include <bit>

#include "engine/toggle_button.h"
#include "game/spine/game.h"
#include "menus/shop_stock.h"
#include "menus/shop_widgets.h"

namespace {

// Indexed by toggle - 2, so toggle 2 has 0x20000 and toggle 3 has 0x10000.
constexpr std::array<std::int32_t, SHOP_TAB_COUNT> kTabMasks = {0x20000,  0x10000, 0x40000,
                                                                0x200000, 0x80000, 0x100000};
constexpr std::array<int, SHOP_TAB_COUNT> kFirstTabOrder = {3, 2, 4, 6, 7, 5};
// 0x10000, the first category bit, counts in slot 0.
constexpr int kFirstCategoryShift = 16;

ToggleButton* Tab(const Game* game, int toggle) {
  return game->toggles[toggle];
}

void DeselectTab(Game* game, int toggle) {
  if (ToggleButton* t = Tab(game, toggle)) {
    t->selected = 0;
  }
}

void OnMode(int other) {
  Game* game = g_Game;
  if (game == nullptr) {
    // With no game, nothing changes.
    return;
  }
  DeselectTab(game, other);
  ShopTabs_Reset();
  ShopTab_SelectFirstEnabled(game);
}

void OnCategory(int chosen) {
  Game* game = g_Game;
  if (game == nullptr) {
    return;
  }
  for (int toggle = SHOP_FIRST_TAB; toggle < SHOP_FIRST_TAB + SHOP_TAB_COUNT; ++toggle) {
    if (toggle != chosen) {
      DeselectTab(game, toggle);
    }
  }
  ShopScroll_SetPosition(game, SHOP_SCROLL_LIST, 0);
}

}  // namespace

std::int32_t ShopTab_Mask(int toggle) {
  const int tab = toggle - SHOP_FIRST_TAB;
  return tab >= 0 && tab < SHOP_TAB_COUNT ? kTabMasks[static_cast<std::size_t>(tab)] : 0;
}

int ShopTab_CountSlot(std::int32_t mask) {
  // The bit's position less 16: 0x10000 (bit 16) gives slot 0, and 0x200000 (bit 21) gives slot 5.
  return std::countr_zero(static_cast<std::uint32_t>(mask)) - kFirstCategoryShift;
}

int ShopTab_FirstEnabled(const Game* game) {
  for (const int toggle : kFirstTabOrder) {
    const ToggleButton* t = Tab(game, toggle);
    if (t != nullptr && t->enabled != 0) {
      return toggle;
    }
  }
  return -1;
}

void ShopTab_SelectFirstEnabled(Game* game) {
  const int first = ShopTab_FirstEnabled(game);
  if (first >= 0) {
    // Selects without deselecting anything, so a tab that is already selected stays selected.
    Tab(game, first)->selected = 1;
  }
}

void ShopTabs_Reset() {
  Game* game = g_Game;
  if (game == nullptr) {
    return;
  }
  const bool buying = Shop_InBuyMode(game);
  for (int toggle = SHOP_FIRST_TAB; toggle < SHOP_FIRST_TAB + SHOP_TAB_COUNT; ++toggle) {
    if (ToggleButton* t = Tab(game, toggle)) {
      // Every tab is disabled first, so only the loop below decides which ones are on.
      ToggleButton_SetEnabled(*t, false);
    }
  }
  ShopScroll_SetPosition(game, SHOP_SCROLL_LIST, 0);
  for (int toggle = SHOP_FIRST_TAB; toggle < SHOP_FIRST_TAB + SHOP_TAB_COUNT; ++toggle) {
    ToggleButton* t = Tab(game, toggle);
    const int slot = ShopTab_CountSlot(ShopTab_Mask(toggle));
    // In sell mode every existing tab is enabled; in buy mode only the tabs whose category the
    // shop stocks.
    if (t != nullptr && (!buying || game->shopCategoryCounts[slot] != 0)) {
      ToggleButton_SetEnabled(*t, true);
    }
  }
}

void ShopTab_OnBuy() {
  OnMode(SHOP_TOGGLE_SELL);
}

void ShopTab_OnSell() {
  OnMode(SHOP_TOGGLE_BUY);
}

void ShopTab_OnCategory2() {
  OnCategory(2);
}
void ShopTab_OnCategory3() {
  OnCategory(3);
}
void ShopTab_OnCategory4() {
  OnCategory(4);
}
void ShopTab_OnCategory5() {
  OnCategory(5);
}
void ShopTab_OnCategory6() {
  OnCategory(6);
}
void ShopTab_OnCategory7() {
  OnCategory(7);
}

void ShopTabs_SetCallbacks(Game* game) {
  // Ordered by toggle: buy, sell, then tabs 2 to 7; absent toggles get no callback.
  constexpr std::array<WidgetCallback, SHOP_FIRST_TAB + SHOP_TAB_COUNT> kCallbacks = {
      ShopTab_OnBuy,       ShopTab_OnSell,      ShopTab_OnCategory2, ShopTab_OnCategory3,
      ShopTab_OnCategory4, ShopTab_OnCategory5, ShopTab_OnCategory6, ShopTab_OnCategory7};
  for (std::size_t toggle = 0; toggle < kCallbacks.size(); ++toggle) {
    if (ToggleButton* t = game->toggles[toggle]) {
      t->onClick = kCallbacks[toggle];
    }
  }
}
