#pragma once
// The demo world's shop: a merchant in the village whose talk script gives a
// first visitor a few things to sell and opens shop row DEMO_SHOP_ROW, items
// in all six shop categories, the shop's screen script (text 51) over the
// widget art, its own pictures (backdrop, step buttons, highlight, users
// panel, checkout panel), the item pictures (text 10) and the shop's texts.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datakit/script_builder.h"
#include "demo-world/content/demo_tables.h"
#include "game/tables/item_records.h"

namespace datakit {

inline constexpr std::int32_t DEMO_SHOP_ROW = 1;
// Texts naming the shop's pictures: the goods (one frame per item id), the
// backdrop, the quantity step buttons (a digit cell, normal and pressed) and
// the checkout (its panel, then its total's box).
inline constexpr std::int32_t DEMO_SHOP_ITEM_PICTURE = 10;
inline constexpr std::int32_t DEMO_SHOP_BACKDROP_PICTURE = 7400;
inline constexpr std::int32_t DEMO_SHOP_STEP_PICTURE = 7401;
inline constexpr std::int32_t DEMO_SHOP_CHECKOUT_PICTURE = 7404;
inline constexpr std::int32_t DEMO_SHOP_RATE = 110;
// The digit cells of list row 0 (the others 30 apart below): the game writes
// the quantity's tens at (290, 173), its ones 20 to the right.
inline constexpr std::int32_t DEMO_SHOP_TENS_CELL_X = 284;
inline constexpr std::int32_t DEMO_SHOP_ONES_CELL_X = 304;
inline constexpr std::int32_t DEMO_SHOP_DIGIT_CELL_Y = 169;
inline constexpr std::int32_t DEMO_SHOP_DIGIT_CELL_WIDTH = 20;
inline constexpr std::int32_t DEMO_SHOP_DIGIT_CELL_HEIGHT = 26;
inline constexpr std::int32_t DEMO_MERCHANT_TALK_SCRIPT = 40;
// Set once the merchant has given his welcome gifts.
inline constexpr std::int32_t DEMO_MERCHANT_VAR = 2040;
inline constexpr std::int32_t DEMO_MERCHANT_ID = 40;
// South-east of the chest, off the walks of the north-west corner and of the
// smith's way home (demo_village.h).
inline constexpr std::int32_t DEMO_MERCHANT_COLUMN = 42;
inline constexpr std::int32_t DEMO_MERCHANT_ROW = 22;

// The shop's items (ids 4-9), after the tables' first four.
inline constexpr std::int32_t DEMO_ITEM_SPEAR = 4;
inline constexpr std::int32_t DEMO_ITEM_SHIELD = 5;
inline constexpr std::int32_t DEMO_ITEM_RING = 6;
inline constexpr std::int32_t DEMO_ITEM_TONIC = 7;
inline constexpr std::int32_t DEMO_ITEM_SCROLL = 8;
inline constexpr std::int32_t DEMO_ITEM_GEM = 9;

// Texts of the shop: its screen, captions, users, item names and files.
std::span<const DemoText> DemoShopTexts();

// The item-table rows 4-9.
std::vector<ItemRecord> DemoShopItems();
// Shop row DEMO_SHOP_ROW: the herb, the sword and the six new items.
ShopRecord DemoShopRow();

// Places the merchant from the scene's script 0 (before the bank gains more
// scripts, which moves the writers).
void PlaceDemoMerchant(ScriptWriter& sceneStart);
// Adds the merchant's talk script.
void AddDemoMerchant(ScriptBankBuilder& bank);

// Writes the shop's pictures and screen script under outDir (making the
// folders); false when a file cannot be written.
bool WriteDemoShop(const std::string& outDir);

}  // namespace datakit
