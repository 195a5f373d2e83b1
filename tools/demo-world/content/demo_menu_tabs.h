#pragma once
// The demo world's party-menu member tabs: their widgets in the menu's bank
// (sprites 2 and 4-6, labels 0-2, 4, 7, 18 and 19, member buttons 19-24, the
// item filters 25-28, anim 16 and scroll bar 0) with their pictures; gear for
// every equipment slot with user codes, a potion for the whole party and the
// magics the magic tab shows (a cure, one above the members' level, one dearer
// than their MP); the merchant member's summons for every crafting tier he can
// reach (picture 1512, animation scripts 1655 + tier that let the trade start,
// shop rows 5 + tier). Texts 7600-7699. The
// layout is public so tests can point at the widgets.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datakit/script_builder.h"
#include "datakit/tables/game_script_writer.h"
#include "demo-world/content/demo_tables.h"
#include "game/tables/battle_records.h"
#include "game/tables/item_records.h"

namespace datakit {

// The face of the status tab's stats frame (565 of 250, 246, 235): light, so
// that the game's red and blue numbers and the labels' dark ink read on it.
inline constexpr std::uint16_t DEMO_STATS_FACE = 0xFFBD;
// The bag page of the equipment and items tabs (sprite 6) reaches left of
// the other tabs' pages, over the equipment rows the game lists at (302,
// 344 + 29r): each of the seven has a slot in the stats frame's light face,
// named at its left. The page's top-left corner on the screen:
inline constexpr std::int32_t DEMO_BAG_PAGE_X = 256;
inline constexpr std::int32_t DEMO_BAG_PAGE_Y = 96;
// Member buttons 19 + k, small (wide enough for a name of three characters
// after the game's 20-pixel indent), in three rows of two from here, left of
// the magic's icon.
inline constexpr std::int32_t DEMO_MENU_PICK_X = 200;
inline constexpr std::int32_t DEMO_MENU_PICK_Y = 90;
inline constexpr std::int32_t DEMO_MENU_PICK_COLUMNS = 2;
inline constexpr std::int32_t DEMO_MENU_PICK_STEP_X = 84;
inline constexpr std::int32_t DEMO_MENU_PICK_STEP_Y = 30;
// The item filters 25-28 of the items tab, two rows of two.
inline constexpr std::int32_t DEMO_MENU_FILTER_X = 470;
inline constexpr std::int32_t DEMO_MENU_FILTER_Y = 256;
inline constexpr std::int32_t DEMO_MENU_FILTER_STEP_X = 100;
inline constexpr std::int32_t DEMO_MENU_FILTER_STEP_Y = 31;

// The items (ids are their rows).
inline constexpr std::int32_t DEMO_ITEM_GREAT_SWORD = 100;
inline constexpr std::int32_t DEMO_ITEM_AXE = 101;  // the hero's user group only
inline constexpr std::int32_t DEMO_ITEM_STAFF = 102;
inline constexpr std::int32_t DEMO_ITEM_HELMET = 103;
inline constexpr std::int32_t DEMO_ITEM_BOOTS = 104;
inline constexpr std::int32_t DEMO_ITEM_CLOAK = 105;
inline constexpr std::int32_t DEMO_ITEM_CHARM = 106;
inline constexpr std::int32_t DEMO_ITEM_AMULET = 107;
inline constexpr std::int32_t DEMO_ITEM_ELIXIR = 108;  // heals every member
inline constexpr std::int32_t DEMO_GREAT_SWORD_ATTACK = 12;
inline constexpr std::int32_t DEMO_ELIXIR_HP = 40;

// The magics (rows); the friend learns all three besides heal and mend-all.
inline constexpr std::int32_t DEMO_MAGIC_CURE = 300;
inline constexpr std::int32_t DEMO_MAGIC_HIGH = 301;    // above the friend's level
inline constexpr std::int32_t DEMO_MAGIC_COSTLY = 302;  // dearer than the friend's MP
inline constexpr std::int32_t DEMO_MAGIC_MEND_ALL = 7;
inline constexpr std::int32_t DEMO_MEND_ALL_COST = 12;
inline constexpr std::int32_t DEMO_HEAL_AMOUNT = 50;  // the heal effect's value

// The merchant member's shop: row 4 + the request (his tier + 1), for the
// tiers 0 to DEMO_HIGHEST_SKILL_TIER his level may raise him to; each tier's
// row sells the same gear, the higher the tier the cheaper.
inline constexpr std::int32_t DEMO_MERCHANT_MEMBER_SHOP = 5;
inline constexpr std::int32_t DEMO_HIGHEST_SKILL_TIER = 5;

std::span<const DemoText> DemoMenuTabTexts();

// The tabs' widgets, into script 0 of the menu's bank.
void AddDemoMenuTabWidgets(ScriptWriter& script);

// Table rows: the items, the magics, the friend's magics, the merchant's
// shop rows (4 empty ones before them) and his animation scripts.
void AddDemoMenuTabItems(std::vector<ItemRecord>& items);
void AddDemoMenuTabMagics(std::vector<MagicRecord>& magics);
void AddDemoMenuTabPeople(std::vector<CharacterRecord>& people);
void AddDemoMerchantShop(std::vector<ShopRecord>& shops);
void AddDemoMerchantScripts(GameScriptFile& file);

// The tabs' pictures and the merchant's; false when a file cannot be written.
bool WriteDemoMenuTabs(const std::string& outDir);

}  // namespace datakit
