/*
 * Runs the shop's checkout panel over a darkened copy of the shop frame. Shop_OpenCheckout stores
 * that copy in the scene surface and sets the checkout list's scroll range. Each
 * Shop_UpdateCheckout copies the surface back and draws the labels, header, chosen entries (placed
 * by an EntryGrid) and the total, then settles goods and money on OK. Buying and selling share the
 * grid and the OK and cancel buttons but differ in what they list and settle.
 */
#include "menus/shop_checkout.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/button.h"
#include "engine/surface.h"
#include "game/party/bag.h"
#include "game/party/bag_draw.h"
#include "game/party/money.h"
#include "game/spine/game.h"
#include "game/world/light_passes.h"
#include "menus/shop_stock.h"
#include "menus/shop_text.h"
#include "menus/shop_widgets.h"

namespace {

constexpr std::int32_t kDarken = 80;
constexpr std::int32_t kPanelLabels[] = {12, 13};
constexpr std::int32_t kHeaderBuyText = 470;
constexpr std::int32_t kHeaderSellText = 471;
constexpr std::int32_t kHeaderX = 220;
constexpr std::int32_t kHeaderY = 164;
constexpr std::int32_t kEntryX = 219;
constexpr std::int32_t kEntryY = 189;
constexpr std::int32_t kColumnPitch = 165;
constexpr std::int32_t kRowPitch = 25;
constexpr std::int32_t kVisibleRows = 10;
// Two columns of ten rows: 20 entries are visible at once.
constexpr std::int32_t kShownEntries = 2 * kVisibleRows;
constexpr std::int32_t kCheckoutTotalX = 278;
constexpr std::int32_t kCheckoutTotalY = 453;
constexpr std::int32_t kHeaderCharGap = 2;

// Entries of the panel in order: entry i sits in row i / 2, column i % 2.
struct EntryGrid {
  // First visible row, taken from the checkout scroll bar.
  std::int32_t position = 0;
  // Index of the next entry. It advances even for entries out of view, so later entries keep their
  // rows.
  std::int32_t next = 0;

  // True, with the entry's top-left, when the next entry's row is shown.
  bool Place(std::int32_t& x, std::int32_t& y) {
    const std::int32_t entry = next++;
    // Example: position 1 and entry 5 give row 2 and visible 1, so x = 219 + 165 = 384 and y = 189
    // + 25 = 214.
    const std::int64_t visible = static_cast<std::int64_t>(entry / 2) - position;
    if (visible < 0 || visible >= kVisibleRows) {
      return false;
    }
    x = kEntryX + kColumnPitch * (entry % 2);
    y = kEntryY + kRowPitch * static_cast<std::int32_t>(visible);
    return true;
  }
};

void DrawEntry(Game* game, EntryGrid& grid, std::string_view name, std::int32_t quantity,
               bool sell) {
  std::int32_t x = 0;
  std::int32_t y = 0;
  // An entry out of view is skipped but has still used its index.
  if (!grid.Place(x, y)) {
    return;
  }
  ShopCheckoutLines lines;
  BuildShopCheckoutLines(name, quantity, sell, lines);
  // Buy entries are dark with the brown copy one pixel right and down; sell
  // entries the other way round.
  const std::int32_t darkShift = sell ? 1 : 0;
  const std::int32_t colouredShift = sell ? 0 : 1;
  ShopText_Draw(game, lines.dark, x + darkShift, y + darkShift, 0, 0);
  ShopText_Draw(game, lines.coloured, x + colouredShift, y + colouredShift, 0, 0);
}

void DrawHeader(Game* game, bool buying) {
  const char* text = TextRes_GetString(&game->textRes, buying ? kHeaderBuyText : kHeaderSellText);
  char line[SHOP_LINE_SIZE];
  // When the text is missing, the line holds only the colour code.
  std::snprintf(line, sizeof line, "%s%s", SHOP_DARK, text != nullptr ? text : "");
  ShopText_Draw(game, line, kHeaderX, kHeaderY, kHeaderCharGap, 0);
  // SHOP_DARK and SHOP_BROWN are both SHOP_COLOUR_CODE_BYTES long, so only the leading colour code
  // changes and the text stays.
  std::memcpy(line, SHOP_BROWN, SHOP_COLOUR_CODE_BYTES);
  ShopText_Draw(game, line, kHeaderX + 1, kHeaderY + 1, kHeaderCharGap, 0);
}

bool OkReleased(const Game* game) {
  return ShopButtonState(game, SHOP_BUTTON_OK) == BTN_RELEASED;
}

ShopCheckoutResult UpdateBuying(Game* game, const ShopRecord& shop, EntryGrid& grid) {
  for (const std::int32_t id : shop.items) {
    const ItemRecord* item = Shop_Template(id);
    // Only items with a positive count are listed.
    if (item != nullptr && item->count > 0) {
      DrawEntry(game, grid, ItemDisplayName(&game->textRes, *item), item->count, false);
    }
  }
  const std::int64_t total = Shop_BuyTotal(shop);
  // The total is drawn in the warning colour when it exceeds the money.
  ShopText_DrawAmount(game, total, total > game->money ? SHOP_WARNING : SHOP_RED, kCheckoutTotalX,
                      kCheckoutTotalY);
  // OK with too little money does nothing, and the panel stays open.
  if (!OkReleased(game) || total > game->money) {
    return SHOP_CHECKOUT_OPEN;
  }
  for (const std::int32_t id : shop.items) {
    ItemRecord* item = Shop_Template(id);
    if (item == nullptr) {
      continue;
    }
    // Money is taken only for an item the bag accepted; the count goes to 0 either way.
    if (AddInventoryItem(game->bag, *item, item->count)) {
      // Example: a unit price of 30 and a count of 4 give -120, passed through Shop_ClampToInt32
      // before ChangeMoney.
      ChangeMoney(game, Shop_ClampToInt32(-Shop_UnitBuyPrice(*item, shop.priceRate) * item->count));
    }
    item->count = 0;
  }
  return SHOP_CHECKOUT_DONE;
}

ShopCheckoutResult UpdateSelling(Game* game, const ShopRecord& shop, EntryGrid& grid) {
  for (const ItemRecord& slot : game->bag) {
    // An entry needs both stock in the bag and a selected quantity.
    if (slot.count > 0 && slot.selectedCount > 0) {
      DrawEntry(game, grid, ItemDisplayName(&game->textRes, slot), slot.selectedCount, true);
    }
  }
  const std::int64_t total = Shop_SellTotal(game->bag, shop.priceRate);
  ShopText_DrawAmount(game, total, SHOP_RED, kCheckoutTotalX, kCheckoutTotalY);
  if (!OkReleased(game)) {
    return SHOP_CHECKOUT_OPEN;
  }
  for (ItemRecord& slot : game->bag) {
    if (slot.count > 0 && slot.selectedCount != 0) {
      slot.count -= slot.selectedCount;
      slot.selectedCount = 0;
    }
  }
  // Paid once, as the total computed before the counts changed.
  ChangeMoney(game, Shop_ClampToInt32(total));
  // The shop's main list goes back to its first position after a sale.
  ShopScroll_SetPosition(game, SHOP_SCROLL_LIST, 0);
  return SHOP_CHECKOUT_DONE;
}

}  // namespace

std::int32_t Shop_CheckoutRange(std::int32_t chosen) {
  // Example: 25 chosen gives beyond 5 and a range of (5 + 1) / 2 = 3; 21 gives 1; 20 gives (0 + 1)
  // / 2 = 0.
  const std::int32_t beyond = chosen - kShownEntries;
  return beyond < 0 ? 0 : (beyond + 1) / 2;
}

void Shop_OpenCheckout(Game* game) {
  if (game->backSurface != nullptr && game->sceneSurface != nullptr) {
    // The lit copy goes into sceneSurface, which every update frame copies back as its background.
    StoreLitBackBuffer(*game->backSurface, *game->sceneSurface, kDarken, kDarken, kDarken);
  }
  game->checkoutOpen = 1;
  ShopScroll_SetRange(game, SHOP_SCROLL_LIST, 0);
  const ShopRecord* shop = Shop_Row(game);
  // Counts for the current mode: selected sell slots in the bag, or chosen buy items of the shop.
  // Buying with no shop row gives 0.
  const std::int32_t chosen = !Shop_InBuyMode(game) ? Shop_CountChosenToSell(game->bag)
                              : shop != nullptr     ? Shop_CountChosenToBuy(*shop)
                                                    : 0;
  ShopScroll_SetRange(game, SHOP_SCROLL_CHECKOUT, Shop_CheckoutRange(chosen));
}

ShopCheckoutResult Shop_UpdateCheckout(Game* game) {
  const ShopRecord* shop = Shop_Row(game);
  // Without a shop row the panel is cancelled at once, with nothing drawn.
  if (shop == nullptr) {
    return SHOP_CHECKOUT_CANCELLED;
  }
  if (game->backSurface != nullptr && game->sceneSurface != nullptr) {
    Surface_BltTo(*game->sceneSurface, *game->backSurface, 0, 0, 0);
  }
  for (const std::int32_t label : kPanelLabels) {
    ShopLabel_Draw(game, label);
  }
  // Buttons and the scroll bar update before anything reads them, so OK and cancel are this
  // frame's and the grid starts at the current position.
  ShopButton_UpdateRepeat(game, SHOP_BUTTON_OK);
  ShopButton_UpdateRepeat(game, SHOP_BUTTON_CANCEL);
  ShopScroll_Update(game, SHOP_SCROLL_CHECKOUT);
  const bool buying = Shop_InBuyMode(game);
  DrawHeader(game, buying);
  // Only position is given; next starts at 0.
  EntryGrid grid{ShopScroll_Position(game, SHOP_SCROLL_CHECKOUT)};
  const ShopCheckoutResult result =
      buying ? UpdateBuying(game, *shop, grid) : UpdateSelling(game, *shop, grid);
  // Cancel counts only while the order is still open, so OK wins when both are released in one
  // frame.
  if (result == SHOP_CHECKOUT_OPEN && ShopButtonState(game, SHOP_BUTTON_CANCEL) == BTN_RELEASED) {
    return SHOP_CHECKOUT_CANCELLED;
  }
  return result;
}
