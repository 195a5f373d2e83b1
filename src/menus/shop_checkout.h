#pragma once
// The checkout: the order over the darkened shop, two entries a row, ten rows
// at a time, its total, OK and cancel.
#include <cstdint>

class Game;

enum ShopCheckoutResult : std::int32_t {
  SHOP_CHECKOUT_OPEN = 0,
  SHOP_CHECKOUT_DONE = 1,
  SHOP_CHECKOUT_CANCELLED = 2,
};

// The checkout list's scroll range for `chosen` entries: rows beyond the ten
// shown, (chosen - 20) halved and rounded up, 0 when not above 20.
std::int32_t Shop_CheckoutRange(std::int32_t chosen);

// Darkens the frame on the back surface into the scene surface and opens
// the panel: the list's range 0, the checkout list's range for the entries
// chosen in the current mode.
void Shop_OpenCheckout(Game* game);

// One frame of the open panel. OK buys (only when the money covers the
// total; an item the bag cannot take is neither added nor paid for) or sells;
// every buy quantity goes back to 0 and sold counts leave the bag.
ShopCheckoutResult Shop_UpdateCheckout(Game* game);
