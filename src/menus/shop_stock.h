#pragma once
// menus/: the screens of the menus library: the shop (shop_*), the party menu.
//
// What the shop trades: the shop row, the item templates that hold the buy
// quantities, the bag slots that hold the sell quantities, the prices and the
// totals. Totals are worked out in 64 bits, so a hundred entries of 99 units
// of the dearest item cannot wrap below the money.
#include <cstdint>

#include "game/spine/game_bag.h"
#include "game/tables/item_records.h"

class Game;

// Buy quantities run 0..99; a sell quantity also stops at the count owned.
inline constexpr std::int32_t SHOP_MAX_QUANTITY = 99;

// The shop row of Game.stateArg; null outside the table.
const ShopRecord* Shop_Row(const Game* game);
// The template of a shop entry: the item table's row `id`, null for an entry
// outside 0..999 (an empty entry, as -1 is).
ItemRecord* Shop_Template(std::int32_t id);

// Unit prices at the shop's rate in percent, truncated.
std::int64_t Shop_UnitBuyPrice(const ItemRecord& item, std::int32_t rate);
std::int64_t Shop_UnitSellPrice(const ItemRecord& item, std::int32_t rate);

// Quantity q stepped by delta and held within 0..max.
std::int32_t Shop_StepQuantity(std::int32_t q, std::int32_t delta, std::int32_t max);
// The most of a bag slot that may be chosen for sale.
std::int32_t Shop_SellLimit(const ItemRecord& slot);

// Σ unit buy price x template quantity over the row's entries (every category).
std::int64_t Shop_BuyTotal(const ShopRecord& row);
// Σ unit sell price x chosen quantity over the bag's held slots.
std::int64_t Shop_SellTotal(const Bag& bag, std::int32_t rate);
// Entries of the row whose template quantity is above 0; held bag slots whose
// chosen quantity is above 0.
std::int32_t Shop_CountChosenToBuy(const ShopRecord& row);
std::int32_t Shop_CountChosenToSell(const Bag& bag);

// Every listed template's quantity and chosen count, and every bag slot's
// chosen count, back to 0.
void Shop_ClearQuantities(Game* game, const ShopRecord& row);

// An amount held to the int32 range.
std::int32_t Shop_ClampToInt32(std::int64_t amount);

// Buy mode: toggle 0 selected (or absent).
bool Shop_InBuyMode(const Game* game);

// The count of the first bag slot with count above 0 and that id; 99 when
// there is none.
std::int32_t Bag_CountOf(const Bag& bag, std::int32_t id);
