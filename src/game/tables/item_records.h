#pragma once
// Items and shops. ItemRecord is the record of the item table and also the
// layout of every bag slot and equipment slot, where the fields from `count`
// on are run-time state.
#include <cstddef>
#include <cstdint>

#include "game/tables/record_text.h"

inline constexpr int ITEM_ALLOWED_USER_COUNT = 4;
inline constexpr int ITEM_CUSTOM_NAME_SIZE = 32;

struct ItemRecord {
  std::int32_t id;              // -1 in a bag slot holding a crafted item with its own name
  std::int32_t craftGrade;      // material grade; a recruit item keeps the monster's level
  std::int32_t recruitElement;  // a recruit item keeps the monster's element
  std::int32_t type;            // category bits in the high half, kind in the low 16 bits
  std::int32_t reserved16;      // crafting writes 4 or 0 into results
  std::int32_t equipSlot;
  std::int32_t nameTextId;
  std::int32_t descTextId;
  std::int32_t price;  // buy price before the shop's rate
  std::int32_t pictureFrame;
  std::int32_t reserved40[2];  // crafting copies the first word from the base item
  std::int32_t allowedUsers[ITEM_ALLOWED_USER_COUNT];
  std::int32_t reserved64;  // crafting writes 1 or 0 into results
  std::int32_t forgeMaterial;
  std::int32_t targetKind;
  std::int32_t scope;   // 1 ally, 2 enemy
  std::int32_t usable;  // non-zero: usable in battle
  std::int32_t sellPrice;
  std::int32_t effect;  // row of g_ToolFunctionTable, -1 none
  std::int32_t reserved92[2];
  std::int32_t hpRestore;
  std::int32_t hpCap;
  std::int32_t mpRestore;
  std::int32_t mpCap;
  std::int32_t attackBonus;
  std::int32_t attackCap;
  std::int32_t defenceBonus;
  std::int32_t defenceCap;
  std::int32_t magicBonus;
  std::int32_t magicCap;
  std::int32_t speedBonus;
  std::int32_t speedCap;
  std::int32_t agilityBonus;
  std::int32_t agilityCap;
  char customName[ITEM_CUSTOM_NAME_SIZE];  // not necessarily terminated: read with RecordText
  std::int32_t count;                      // run time: bag count, 1 in an occupied equipment slot
  std::int32_t selectedCount;              // run time: quantity chosen in a shop list
};
static_assert(sizeof(ItemRecord) == 196);
static_assert(offsetof(ItemRecord, id) == 0);
static_assert(offsetof(ItemRecord, craftGrade) == 4);
static_assert(offsetof(ItemRecord, recruitElement) == 8);
static_assert(offsetof(ItemRecord, type) == 12);
static_assert(offsetof(ItemRecord, reserved16) == 16);
static_assert(offsetof(ItemRecord, equipSlot) == 20);
static_assert(offsetof(ItemRecord, nameTextId) == 24);
static_assert(offsetof(ItemRecord, descTextId) == 28);
static_assert(offsetof(ItemRecord, price) == 32);
static_assert(offsetof(ItemRecord, pictureFrame) == 36);
static_assert(offsetof(ItemRecord, reserved40) == 40);
static_assert(offsetof(ItemRecord, allowedUsers) == 48);
static_assert(offsetof(ItemRecord, reserved64) == 64);
static_assert(offsetof(ItemRecord, forgeMaterial) == 68);
static_assert(offsetof(ItemRecord, targetKind) == 72);
static_assert(offsetof(ItemRecord, scope) == 76);
static_assert(offsetof(ItemRecord, usable) == 80);
static_assert(offsetof(ItemRecord, sellPrice) == 84);
static_assert(offsetof(ItemRecord, effect) == 88);
static_assert(offsetof(ItemRecord, reserved92) == 92);
static_assert(offsetof(ItemRecord, hpRestore) == 100);
static_assert(offsetof(ItemRecord, hpCap) == 104);
static_assert(offsetof(ItemRecord, mpRestore) == 108);
static_assert(offsetof(ItemRecord, mpCap) == 112);
static_assert(offsetof(ItemRecord, attackBonus) == 116);
static_assert(offsetof(ItemRecord, attackCap) == 120);
static_assert(offsetof(ItemRecord, defenceBonus) == 124);
static_assert(offsetof(ItemRecord, defenceCap) == 128);
static_assert(offsetof(ItemRecord, magicBonus) == 132);
static_assert(offsetof(ItemRecord, magicCap) == 136);
static_assert(offsetof(ItemRecord, speedBonus) == 140);
static_assert(offsetof(ItemRecord, speedCap) == 144);
static_assert(offsetof(ItemRecord, agilityBonus) == 148);
static_assert(offsetof(ItemRecord, agilityCap) == 152);
static_assert(offsetof(ItemRecord, customName) == 156);
static_assert(offsetof(ItemRecord, count) == 188);
static_assert(offsetof(ItemRecord, selectedCount) == 192);

inline constexpr int SHOP_ITEM_COUNT = 100;

struct ShopRecord {
  std::int32_t reserved0;
  std::int32_t priceRate;               // percent applied to item prices
  std::int32_t items[SHOP_ITEM_COUNT];  // item numbers, -1 empty
};
static_assert(sizeof(ShopRecord) == 408);
static_assert(offsetof(ShopRecord, reserved0) == 0);
static_assert(offsetof(ShopRecord, priceRate) == 4);
static_assert(offsetof(ShopRecord, items) == 8);
