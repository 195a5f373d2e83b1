#pragma once
// The shop's 12-row item list, one category at a time: in buy mode the row's
// items with their unit prices, in sell mode the bag's held slots with their
// counts, each row with its quantity and its four step buttons (4 + v and
// 16 + v: left click +10 / +1, right click -10 / -1), and the total. The
// highlighted row is Game.listRow plus the list's scroll position.
#include <cstdint>

class Game;

// Visible row v's place: the list starts at (64, 173), rows 30 apart.
inline constexpr std::int32_t SHOP_LIST_LEFT = 64;
inline constexpr std::int32_t SHOP_LIST_RIGHT = 276;
inline constexpr std::int32_t SHOP_LIST_TOP = 173;
inline constexpr std::int32_t SHOP_LIST_PITCH = 30;

// Bit 31 of Game.listRow: the row was set by the pointer in this frame.
inline constexpr std::int32_t SHOP_LIST_ROW_THIS_FRAME = static_cast<std::int32_t>(0x80000000u);

// The item id of the highlighted row, -1 when none is.
std::int32_t Shop_DrawBuyList(Game* game, std::int32_t mask);
void Shop_DrawSellList(Game* game, std::int32_t mask);

// The buy list in buy mode, the sell list in sell mode. The first three
// return the highlighted id in buy mode and -1 in sell mode.
std::int32_t Shop_DrawCategoryList10000(Game* game);
std::int32_t Shop_DrawCategoryList20000(Game* game);
std::int32_t Shop_DrawCategoryList40000(Game* game);
void Shop_DrawCategoryList80000(Game* game);
void Shop_DrawCategoryList100000(Game* game);
void Shop_DrawCategoryList200000(Game* game);

// The list of tab toggle n (2-7) through its wrapper; the highlighted id for
// tabs 2-4 in buy mode, else -1.
std::int32_t Shop_DrawTabList(Game* game, int toggle);
