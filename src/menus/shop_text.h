#pragma once
// The shop's texts: every line the screen draws itself goes through
// ShopText_Draw (or ShopText_DrawRes for a text resource), which draws it by
// rows as formatted text on the back surface (nothing without one). The
// builders make the lines of the lists and the checkout in buffers that hold
// the longest of them.
#include <cstddef>
#include <cstdint>
#include <string_view>

class Game;

void ShopText_Draw(Game* game, const char* text, std::int32_t x, std::int32_t y,
                   std::int32_t charGap, std::int32_t lineGap);
void ShopText_DrawRes(Game* game, std::int32_t textId, std::int32_t x, std::int32_t y,
                      std::int32_t charGap, std::int32_t lineGap);
// A total or the money, as BuildShopAmountLine makes it, from (x, y).
void ShopText_DrawAmount(Game* game, std::int64_t amount, const char* colour, std::int32_t x,
                         std::int32_t y);

// The colour codes of the shop's lines.
inline constexpr const char* SHOP_DARK = "-c000000000";
inline constexpr const char* SHOP_RED = "-c255000000";
inline constexpr const char* SHOP_BROWN = "-c176113056";
inline constexpr const char* SHOP_WHITE = "-c255255255";
inline constexpr const char* SHOP_WARNING = "-c044100041";
inline constexpr std::size_t SHOP_COLOUR_CODE_BYTES = 11;

// Bytes of a list line's name; the number is written from byte 23.
inline constexpr std::size_t SHOP_LIST_NAME_BYTES = 12;
inline constexpr std::size_t SHOP_LIST_NUMBER_AT = 23;
// A checkout entry's quantity is written from byte 31.
inline constexpr std::size_t SHOP_CHECKOUT_NUMBER_AT = 31;

inline constexpr std::size_t SHOP_LINE_SIZE = 128;

// A list row: the dark line and the coloured one (the name brown, the number
// red). The name is cut to 12 bytes on a character boundary and padded with
// blanks; the number takes `width` places.
struct ShopListLines {
  char dark[SHOP_LINE_SIZE];
  char coloured[SHOP_LINE_SIZE];
};
void BuildShopListLines(std::string_view name, std::int64_t number, int width, ShopListLines& out);

// A checkout entry: the dark line with the name, the red blanks and the
// quantity from byte 31; the coloured copy cut before the quantity with its
// name brown. Sell entries have four blanks more.
struct ShopCheckoutLines {
  char dark[SHOP_LINE_SIZE];
  char coloured[SHOP_LINE_SIZE];
};
void BuildShopCheckoutLines(std::string_view name, std::int32_t quantity, bool sell,
                            ShopCheckoutLines& out);

// A list row's quantity: two digits, a leading 0 below 10, in `colour`.
struct ShopNumberLine {
  char text[SHOP_LINE_SIZE];
};
void BuildShopQuantityLine(std::int32_t quantity, const char* colour, ShopNumberLine& out);
// A total or the money: seven places in `colour`.
void BuildShopAmountLine(std::int64_t amount, const char* colour, ShopNumberLine& out);
