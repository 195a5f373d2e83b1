/*
 * Formats the shop's text lines and draws them on the back surface. Each line opens with a colour
 * code of SHOP_COLOUR_CODE_BYTES bytes. List lines and checkout lines are built once in the dark
 * colour, then copied into a coloured line whose codes are overwritten in place, so both lines
 * hold the same text.
 */
#include "menus/shop_text.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "engine/text_surface.h"
#include "game/party/bag_draw.h"
#include "game/spine/game.h"

namespace {

// The amounts' digits stand apart.
constexpr std::int32_t kAmountCharGap = 2;

void PutColour(char* at, const char* colour) {
  std::memcpy(at, colour, SHOP_COLOUR_CODE_BYTES);
}

}  // namespace

void ShopText_Draw(Game* game, const char* text, std::int32_t x, std::int32_t y,
                   std::int32_t charGap, std::int32_t lineGap) {
  if (game->backSurface != nullptr) {
    // Nothing is drawn without a back surface.
    DrawFormattedTextRows(text, x, y, *game->backSurface, charGap, lineGap, {0});
  }
}

void ShopText_DrawRes(Game* game, std::int32_t textId, std::int32_t x, std::int32_t y,
                      std::int32_t charGap, std::int32_t lineGap) {
  if (game->backSurface != nullptr) {
    DrawFormattedResTextRows(textId, x, y, *game->backSurface, charGap, lineGap, {0});
  }
}

void ShopText_DrawAmount(Game* game, std::int64_t amount, const char* colour, std::int32_t x,
                         std::int32_t y) {
  ShopNumberLine line;
  BuildShopAmountLine(amount, colour, line);
  ShopText_Draw(game, line.text, x, y, kAmountCharGap, 0);
}

void BuildShopListLines(std::string_view name, std::int64_t number, int width, ShopListLines& out) {
  const std::string_view shown = CutOnCharacterBoundary(name, SHOP_LIST_NAME_BYTES);
  // The name is padded with spaces to SHOP_LIST_NAME_BYTES; the precision keeps the read within
  // the view's size, since a string_view need not end in a null.
  std::snprintf(out.dark, SHOP_LINE_SIZE, "%s%-*.*s", SHOP_DARK,
                static_cast<int>(SHOP_LIST_NAME_BYTES), static_cast<int>(shown.size()),
                shown.data());
  // Written from SHOP_LIST_NUMBER_AT, so the number's colour code starts at the offset where the
  // coloured copy gets its red code. Example: width 6 and number 150 give "   150".
  std::snprintf(out.dark + SHOP_LIST_NUMBER_AT, SHOP_LINE_SIZE - SHOP_LIST_NUMBER_AT, "%s%*" PRId64,
                SHOP_DARK, width, number);
  std::memcpy(out.coloured, out.dark, SHOP_LINE_SIZE);
  PutColour(out.coloured, SHOP_BROWN);
  PutColour(out.coloured + SHOP_LIST_NUMBER_AT, SHOP_RED);
}

void BuildShopCheckoutLines(std::string_view name, std::int32_t quantity, bool sell,
                            ShopCheckoutLines& out) {
  // The name is not cut: a long one runs under the quantity, as the panel's
  // columns leave room for eight bytes. The buffer bounds it.
  const int nameBytes = static_cast<int>(
      std::min<std::size_t>(name.size(), SHOP_LINE_SIZE - 2 * SHOP_COLOUR_CODE_BYTES - 16));
  // After the name come the red code and 14 spaces in sell mode or 10 in buy mode; the quantity is
  // then written from SHOP_CHECKOUT_NUMBER_AT.
  std::snprintf(out.dark, SHOP_LINE_SIZE, "%s%.*s%s%s", SHOP_DARK, nameBytes, name.data(), SHOP_RED,
                sell ? "              " : "          ");
  std::snprintf(out.dark + SHOP_CHECKOUT_NUMBER_AT, SHOP_LINE_SIZE - SHOP_CHECKOUT_NUMBER_AT,
                "%6d        ", static_cast<int>(quantity));
  // The coloured line keeps only the part before the quantity, so only the dark line carries the
  // quantity.
  std::memcpy(out.coloured, out.dark, SHOP_CHECKOUT_NUMBER_AT);
  out.coloured[SHOP_CHECKOUT_NUMBER_AT] = '\0';
  PutColour(out.coloured, SHOP_BROWN);
}

void BuildShopQuantityLine(std::int32_t quantity, const char* colour, ShopNumberLine& out) {
  // At least two digits: 5 becomes "05".
  std::snprintf(out.text, SHOP_LINE_SIZE, "%s%02d", colour, static_cast<int>(quantity));
}

void BuildShopAmountLine(std::int64_t amount, const char* colour, ShopNumberLine& out) {
  // Right-aligned in seven places: 1500 becomes "   1500".
  std::snprintf(out.text, SHOP_LINE_SIZE, "%s%7" PRId64, colour, amount);
}
