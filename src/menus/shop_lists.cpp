/*
 * Draws one category of the shop list each frame and applies the row step buttons to the
 * quantities it shows. Shop_DrawTabList maps a tab toggle to its category bit, and DrawCategory
 * picks the buy drawer or the sell drawer. Each drawer walks its whole source (the shop row's item
 * templates or the bag). It counts every row of the category through a ListWindow, so only the
 * rows scrolled into view are drawn and stepped, and it draws the total over all categories. The
 * buy drawer returns the highlighted item id so the screen can show its users; the sell drawer
 * draws the highlighted slot's price and details itself.
 */
#include "menus/shop_lists.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/button.h"
#include "engine/sprite.h"
#include "game/party/bag.h"
#include "game/party/bag_draw.h"
#include "game/spine/game.h"
#include "game/ui/item_stat_lines.h"
#include "menus/shop_stock.h"
#include "menus/shop_tabs.h"
#include "menus/shop_text.h"
#include "menus/shop_widgets.h"

namespace {

constexpr std::int32_t kQuantityX = 290;
constexpr std::int32_t kQuantityGap = 12;
constexpr std::int32_t kTotalX = 627;
constexpr std::int32_t kTotalY = 60;
constexpr std::int32_t kPictureX = 430;
constexpr std::int32_t kPictureY = 140;
constexpr std::int32_t kInfoX = 542;
constexpr std::int32_t kInfoY = 130;
constexpr std::int32_t kSellStatsY = 150;
constexpr std::int32_t kInfoLineGap = 6;
constexpr std::int32_t kSellPriceText = 695;
// The step buttons' state bits: 0x20 steps a quantity up and 0x10 steps it down; when both are
// set, only the step up applies.
constexpr std::int32_t kLeftStepBit = 0x20;
constexpr std::int32_t kRightStepBit = 0x10;
constexpr int kPriceWidth = 6;
constexpr int kCountWidth = 5;
constexpr std::int32_t kNotFound = -1;

// The rows of one category in list order, and which of them show.
struct ListWindow {
  // The list's scroll position, the first category row that shows.
  std::int32_t position = 0;
  std::int32_t row = 0;  // rows of the category so far

  // The visible row of the next row of the category, -1 when it does not show.
  std::int32_t Next() {
    // Every row of the category is counted, shown or not, so row ends as the category's size.
    // Example at position 3: row 3 shows at visible row 0, and rows 0 to 2 give -1.
    const std::int64_t visible = static_cast<std::int64_t>(row++) - position;
    return visible >= 0 && visible < SHOP_LIST_ROWS ? static_cast<std::int32_t>(visible) : -1;
  }
};

std::int32_t RowTop(std::int32_t visible) {
  // Example: visible row 2 has its top at 173 + 30 x 2 = 233.
  return SHOP_LIST_TOP + SHOP_LIST_PITCH * visible;
}

// One row: the name and number, then the quantity, each dark one pixel right
// and down of its coloured copy.
void DrawRow(Game* game, std::int32_t visible, std::string_view name, std::int64_t number,
             int width, std::int32_t quantity) {
  const std::int32_t top = RowTop(visible);
  ShopListLines lines;
  BuildShopListLines(name, number, width, lines);
  // The dark copy goes first so the coloured one is drawn over it.
  ShopText_Draw(game, lines.dark, SHOP_LIST_LEFT + 1, top + 1, 0, 0);
  ShopText_Draw(game, lines.coloured, SHOP_LIST_LEFT, top, 0, 0);
  ShopNumberLine count;
  BuildShopQuantityLine(quantity, SHOP_DARK, count);
  ShopText_Draw(game, count.text, kQuantityX + 1, top + 1, kQuantityGap, 0);
  BuildShopQuantityLine(quantity, SHOP_RED, count);
  ShopText_Draw(game, count.text, kQuantityX, top, kQuantityGap, 0);
}

// The row's step buttons applied to a quantity held within 0..max.
std::int32_t StepByButtons(const Game* game, std::int32_t visible, std::int32_t quantity,
                           std::int32_t max) {
  // Each button is read every frame and its step is clamped on its own, so from 95 a tens step up
  // gives 99, not 105.
  for (const auto& [button, step] : {std::pair{SHOP_BUTTON_TENS, 10}, {SHOP_BUTTON_UNITS, 1}}) {
    const std::int32_t state = ShopButtonState(game, button + visible);
    if ((state & kLeftStepBit) != 0) {
      quantity = Shop_StepQuantity(quantity, step, max);
    } else if ((state & kRightStepBit) != 0) {
      quantity = Shop_StepQuantity(quantity, -step, max);
    }
  }
  return quantity;
}

void DrawItemPicture(Game* game, const ItemRecord& item) {
  // Nothing is drawn without the item sprite or the back surface.
  if (game->itemSprite != nullptr && game->backSurface != nullptr) {
    Sprite_SetPos(*game->itemSprite, kPictureX, kPictureY);
    Sprite_DrawFrame(*game->itemSprite, item.pictureFrame, *game->backSurface, 0, 0);
  }
}

// The description, or the stat lines at statsY for an item without one.
void DrawShopItemInfo(Game* game, const ItemRecord& item, std::int32_t statsY) {
  if (item.descTextId >= 0) {
    ShopText_DrawRes(game, item.descTextId, kInfoX, kInfoY, 0, kInfoLineGap);
  } else {
    DrawItemStatLines(game, kInfoX, statsY, &item);
  }
}

std::int32_t ListPosition(const Game* game) {
  return ShopScroll_Position(game, SHOP_SCROLL_LIST);
}

// The buy list in buy mode (its highlighted id), the sell list in sell mode.
std::int32_t DrawCategory(Game* game, std::int32_t mask) {
  if (Shop_InBuyMode(game)) {
    return Shop_DrawBuyList(game, mask);
  }
  Shop_DrawSellList(game, mask);
  return kNotFound;
}

}  // namespace

std::int32_t Shop_DrawBuyList(Game* game, std::int32_t mask) {
  const ShopRecord* shop = Shop_Row(game);
  if (shop == nullptr) {
    return kNotFound;
  }
  ListWindow window{ListPosition(game)};
  std::int32_t highlighted = kNotFound;
  std::int64_t total = 0;
  for (const std::int32_t id : shop->items) {
    ItemRecord* item = Shop_Template(id);
    if (item == nullptr) {
      continue;
    }
    // The total counts every entry that has a template, in every category and out of view too, so
    // it matches Shop_BuyTotal.
    total += Shop_UnitBuyPrice(*item, shop->priceRate) * item->count;
    if ((item->type & mask) == 0) {
      continue;
    }
    // This is taken before Next advances row, while window.row is still this entry's place in the
    // category. Example: listRow 2 at position 3 highlights category row 5, which shows at visible
    // row 2.
    const bool isHighlighted =
        static_cast<std::int64_t>(game->listRow) + window.position == window.row;
    const std::int32_t visible = window.Next();
    if (visible < 0) {
      continue;
    }
    // Only a row that shows can become the highlighted one.
    highlighted = isHighlighted ? id : highlighted;
    // The buy quantity lives in the item's template, not in the bag.
    item->count = StepByButtons(game, visible, item->count, SHOP_MAX_QUANTITY);
    DrawRow(game, visible, ItemDisplayName(&game->textRes, *item),
            Shop_UnitBuyPrice(*item, shop->priceRate), kPriceWidth, item->count);
  }
  // The total turns to the warning colour once it exceeds the money held.
  ShopText_DrawAmount(game, total, total > game->money ? SHOP_WARNING : SHOP_RED, kTotalX, kTotalY);
  if (highlighted == kNotFound) {
    return kNotFound;
  }
  // highlighted came from an entry whose template was found, so this lookup finds it again.
  const ItemRecord& item = *Shop_Template(highlighted);
  DrawItemPicture(game, item);
  DrawShopItemInfo(game, item, kInfoY);
  return highlighted;
}

void Shop_DrawSellList(Game* game, std::int32_t mask) {
  const ShopRecord* shop = Shop_Row(game);
  if (shop == nullptr) {
    return;
  }
  ListWindow window{ListPosition(game)};
  std::int64_t total = 0;
  // Only held slots (count above 0) are listed or counted, and the bag's order is the list's
  // order.
  for (ItemRecord& slot : game->bag) {
    if (slot.count <= 0) {
      continue;
    }
    // Like the buy total, every held slot counts here whatever its category.
    total += Shop_UnitSellPrice(slot, shop->priceRate) * slot.selectedCount;
    if ((slot.type & mask) == 0) {
      continue;
    }
    const std::int32_t visible = window.Next();
    if (visible < 0) {
      continue;
    }
    slot.selectedCount = StepByButtons(game, visible, slot.selectedCount, Shop_SellLimit(slot));
    // The row shows the count owned beside the quantity chosen for sale.
    DrawRow(game, visible, ItemDisplayName(&game->textRes, slot), slot.count, kCountWidth,
            slot.selectedCount);
  }
  ShopText_DrawAmount(game, total, SHOP_RED, kTotalX, kTotalY);
  // Bit 31 is dropped so that a row the pointer set in this frame still names a visible row.
  const std::int32_t row = game->listRow & ~SHOP_LIST_ROW_THIS_FRAME;
  // Nothing is described for an empty category or for a highlighted row at or past the category's
  // row count.
  if (window.row == 0 || row >= window.row) {
    return;
  }
  // The slot is looked up by the category mask and the category row, which is the visible row plus
  // the scroll position; a negative result draws nothing more.
  const int found = Bag_FindNthByMask(
      game->bag, mask, static_cast<int>(row + static_cast<std::int64_t>(window.position)));
  if (found < 0) {
    return;
  }
  const ItemRecord& slot = game->bag[static_cast<std::size_t>(found)];
  DrawItemPicture(game, slot);
  char line[SHOP_LINE_SIZE];
  const char* caption = TextRes_GetString(&game->textRes, kSellPriceText);
  // The caption and the unit sell price, after the dark colour code; a missing caption leaves only
  // the price.
  std::snprintf(line, sizeof line, "%s%s  %" PRId64, SHOP_DARK, caption != nullptr ? caption : "",
                Shop_UnitSellPrice(slot, shop->priceRate));
  ShopText_Draw(game, line, kInfoX, kInfoY, 0, 0);
  // The same line again with its leading colour code replaced by white, drawn one pixel right and
  // down of the dark one.
  std::memcpy(line, SHOP_WHITE, SHOP_COLOUR_CODE_BYTES);
  ShopText_Draw(game, line, kInfoX + 1, kInfoY + 1, 0, 0);
  // The price line takes kInfoY, so the stat lines start lower, at kSellStatsY.
  DrawShopItemInfo(game, slot, kSellStatsY);
}

// One wrapper per category bit; the first three pass on DrawCategory's id.
std::int32_t Shop_DrawCategoryList10000(Game* game) {
  return DrawCategory(game, 0x10000);
}
std::int32_t Shop_DrawCategoryList20000(Game* game) {
  return DrawCategory(game, 0x20000);
}
std::int32_t Shop_DrawCategoryList40000(Game* game) {
  return DrawCategory(game, 0x40000);
}
void Shop_DrawCategoryList80000(Game* game) {
  DrawCategory(game, 0x80000);
}
void Shop_DrawCategoryList100000(Game* game) {
  DrawCategory(game, 0x100000);
}
void Shop_DrawCategoryList200000(Game* game) {
  DrawCategory(game, 0x200000);
}

std::int32_t Shop_DrawTabList(Game* game, int toggle) {
  // Toggles outside 2-7 give mask 0 and draw nothing. Only the first three categories can return
  // an id; the other three always end at -1.
  switch (ShopTab_Mask(toggle)) {
    case 0x10000:
      return Shop_DrawCategoryList10000(game);
    case 0x20000:
      return Shop_DrawCategoryList20000(game);
    case 0x40000:
      return Shop_DrawCategoryList40000(game);
    case 0x80000:
      Shop_DrawCategoryList80000(game);
      break;
    case 0x100000:
      Shop_DrawCategoryList100000(game);
      break;
    case 0x200000:
      Shop_DrawCategoryList200000(game);
      break;
    default:
      break;
  }
  return kNotFound;
}
