#pragma once
// The merchant summons of field play: the party menu's merchant skill leaves a
// request here and field play turns it into a shop.
#include <cstdint>

// The longest the leader waits for a merchant on his way, in field frames
// (about 27 s at 30 ms a frame): a walk-up takes a second or two, so a
// script that has neither let the trade start nor ended by then never will,
// and the merchant is sent away.
inline constexpr std::int32_t FIELD_MERCHANT_WAIT_FRAMES = 900;

// The request: 0 none, else the merchant skill's tier + 1.
extern std::int32_t g_MerchantShop;
// The handle of the merchant's sprite while he is called; 0 none.
extern std::int32_t g_MerchantSprite;
// The shop row of the merchant on his way (Game.stateArg may be the party
// menu's since: the menu can open while he walks up).
extern std::int32_t g_MerchantShopRow;
// The field frames the leader has waited for him so far.
extern std::int32_t g_MerchantWaitFrames;

void FieldMerchant_Reset();

// True while the field's own merchant call holds the leader: asked for and
// not yet turned into his sprite, or his sprite on its way with the trade
// variable still set. A script's own use of that variable is not a call.
bool FieldMerchant_IsWaiting();
