/*
 * Holds the shop's trading arithmetic over the shop row, the item templates and the bag. Prices
 * apply the shop's percentage rate in 64 bits. Buy quantities live in the item templates and sell
 * quantities in the bag slots' selectedCount. The totals and chosen counts read these, and
 * Shop_ClearQuantities resets them.
 */
#include "menus/shop_stock.h"

#include <algorithm>
#include <limits>

#include "engine/toggle_button.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "menus/shop_widgets.h"

namespace {

std::int64_t AtRate(std::int32_t price, std::int32_t rate) {
  // Example: price 250 at rate 75 gives 18750 / 100 = 187, with the fraction dropped.
  return static_cast<std::int64_t>(price) * rate / 100;
}

}  // namespace

const ShopRecord* Shop_Row(const Game* game) {
  return FindShopRow(game->stateArg);
}

ItemRecord* Shop_Template(std::int32_t id) {
  // The table is writable (the shop keeps its quantities in it); the lookup
  // only checks the row.
  return const_cast<ItemRecord*>(FindItemRow(id));
}

std::int64_t Shop_UnitBuyPrice(const ItemRecord& item, std::int32_t rate) {
  return AtRate(item.price, rate);
}

std::int64_t Shop_UnitSellPrice(const ItemRecord& item, std::int32_t rate) {
  return AtRate(item.sellPrice, rate);
}

std::int32_t Shop_StepQuantity(std::int32_t q, std::int32_t delta, std::int32_t max) {
  // Widened so that q + delta cannot wrap. Example with max 99: 95 + 10 gives 99, and 5 - 10 gives
  // 0; a negative max holds the result at 0.
  const std::int64_t stepped = static_cast<std::int64_t>(q) + delta;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(stepped, 0, std::max(max, 0)));
}

std::int32_t Shop_SellLimit(const ItemRecord& slot) {
  return std::min(slot.count, SHOP_MAX_QUANTITY);
}

std::int64_t Shop_BuyTotal(const ShopRecord& row) {
  std::int64_t total = 0;
  for (const std::int32_t id : row.items) {
    if (const ItemRecord* item = Shop_Template(id)) {
      total += Shop_UnitBuyPrice(*item, row.priceRate) * item->count;
    }
  }
  return total;
}

std::int64_t Shop_SellTotal(const Bag& bag, std::int32_t rate) {
  std::int64_t total = 0;
  for (const ItemRecord& slot : bag) {
    if (slot.count > 0) {
      total += Shop_UnitSellPrice(slot, rate) * slot.selectedCount;
    }
  }
  return total;
}

std::int32_t Shop_CountChosenToBuy(const ShopRecord& row) {
  std::int32_t chosen = 0;
  for (const std::int32_t id : row.items) {
    const ItemRecord* item = Shop_Template(id);
    chosen += item != nullptr && item->count > 0 ? 1 : 0;
  }
  return chosen;
}

std::int32_t Shop_CountChosenToSell(const Bag& bag) {
  return static_cast<std::int32_t>(std::count_if(bag.begin(), bag.end(), [](const ItemRecord& s) {
    return s.count > 0 && s.selectedCount > 0;
  }));
}

void Shop_ClearQuantities(Game* game, const ShopRecord& row) {
  for (const std::int32_t id : row.items) {
    if (ItemRecord* item = Shop_Template(id)) {
      item->count = 0;
      item->selectedCount = 0;
    }
  }
  for (ItemRecord& slot : game->bag) {
    // Every bag slot, held or empty, loses its chosen count.
    slot.selectedCount = 0;
  }
}

std::int32_t Shop_ClampToInt32(std::int64_t amount) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      amount, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool Shop_InBuyMode(const Game* game) {
  const ToggleButton* buy = game->toggles[SHOP_TOGGLE_BUY];
  // With no buy toggle, the shop counts as being in buy mode.
  return buy == nullptr || buy->selected != 0;
}

std::int32_t Bag_CountOf(const Bag& bag, std::int32_t id) {
  for (const ItemRecord& slot : bag) {
    if (slot.count > 0 && slot.id == id) {
      // Only the first held slot with the id counts, not a sum over several slots.
      return slot.count;
    }
  }
  return SHOP_MAX_QUANTITY;
}
