#pragma once
// The battle's item menu: three categories of usable items (radio toggles
// 0..2), six to a page, the hovered item's description and stat lines, and a
// click on an item that starts choosing its target.
#include <cstdint>

class Game;

// Category bits of the three toggles: battle items, and two more kinds.
inline constexpr std::int32_t ITEM_MENU_MASKS[3] = {0x4000000, 0x80000, 0x200000};
inline constexpr std::int32_t BATTLE_MENU_PAGE_ROWS = 6;

// Menu mode 0, once a frame while the menu is open.
void UpdateBattleItemMenu(Game* game);
// Draws page g_BattleMenuPage of the bag slots with a count, a category bit
// of `mask` and the usable flag; the bag index of the hovered row, or -1.
std::int32_t DrawBagItemPage(Game* game, std::int32_t mask);
// A page of bag items: slots with a count and a category bit of `mask`
// (and the usable flag when `usableOnly`), six rows 24 px apart from (x, y),
// each by its shown name: its own for an item that has one (id -1), else its
// name text.
struct ItemListPage {
  std::int32_t page;
  std::int32_t x;
  std::int32_t y;
  std::int32_t mask;
  bool usableOnly;
};
// Draws the page; the bag index of the hovered row, or -1.
std::int32_t DrawItemListPage(Game* game, const ItemListPage& list);

// The list's last page for `count` entries (page 0 for none).
std::int32_t BattleLastPage(std::int32_t count);
