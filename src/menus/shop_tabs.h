#pragma once
// The shop's mode toggles (0 buy, 1 sell) and category tabs (toggles 2-7),
// each tab showing one category bit of ItemRecord.type:
//   toggle 2 0x20000, 3 0x10000, 4 0x40000, 5 0x200000, 6 0x80000, 7 0x100000;
// Game.shopCategoryCounts is indexed by the bit (0x10000 at [0] .. 0x200000 at
// [5]). The callbacks take no arguments and work on g_Game.
#include <cstdint>

class Game;

inline constexpr int SHOP_FIRST_TAB = 2;
inline constexpr int SHOP_TAB_COUNT = 6;

// The category bit of tab toggle n (2-7), 0 for any other toggle.
std::int32_t ShopTab_Mask(int toggle);
// The Game.shopCategoryCounts slot of a category bit.
int ShopTab_CountSlot(std::int32_t mask);
// The first enabled tab in the order 3, 2, 4, 6, 7, 5; -1 when none is.
int ShopTab_FirstEnabled(const Game* game);
// Selects the first enabled tab, if any.
void ShopTab_SelectFirstEnabled(Game* game);

void ShopTabs_Reset();
void ShopTab_OnBuy();
void ShopTab_OnSell();
void ShopTab_OnCategory2();
void ShopTab_OnCategory3();
void ShopTab_OnCategory4();
void ShopTab_OnCategory5();
void ShopTab_OnCategory6();
void ShopTab_OnCategory7();

// The callbacks set on toggles 0-7.
void ShopTabs_SetCallbacks(Game* game);
