#pragma once
// The demo world's seventeen tables: a small, consistent set in which every row
// that one table names in another exists. The tables name their texts by
// number; DemoTableTexts lists those numbers with the texts the demo world's
// text resources give them. Event-script numbers (the objects' scripts, the
// villagers' hourly scripts) are scripts of the scene's event-script bank; the
// village's rows are demo_village.h's.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/character_record.h"
#include "game/tables/item_records.h"

namespace datakit {

struct DemoText {
  std::int32_t id;
  std::string_view text;
};

// No row, text or script: what a table's unused places hold.
inline constexpr std::int32_t DEMO_NONE = -1;

// The tables' own rows, which the other contents extend and refer to.
inline constexpr std::int32_t DEMO_EFFECT_HEAL = 0;
inline constexpr std::int32_t DEMO_EFFECT_STRIKE = 1;
inline constexpr std::int32_t DEMO_MAGIC_HEAL = 0;
inline constexpr std::int32_t DEMO_MAGIC_FLAME = 1;
inline constexpr std::int32_t DEMO_MAGIC_POISON = 2;
inline constexpr std::int32_t DEMO_ITEM_HERB = 0;
inline constexpr std::int32_t DEMO_ITEM_SWORD = 1;
inline constexpr std::int32_t DEMO_ITEM_ARMOUR = 2;
inline constexpr std::int32_t DEMO_FRIEND_ANI_SET = 1;
// People rows (a character's row is his id - 1).
inline constexpr std::int32_t DEMO_HERO_ROW = 0;
inline constexpr std::int32_t DEMO_FRIEND_ROW = 1;
inline constexpr std::int32_t DEMO_SLIME_ROW = 2;  // the template a recruited slime is made from
inline constexpr std::int32_t DEMO_THIRD_ROW = 3;  // also what a summoned creature fights with
inline constexpr std::int32_t DEMO_BOSS_ROW = 4;

// Texts of the tables that name the pictures the art draws and the battle's files.
inline constexpr std::int32_t DEMO_HERO_PICTURE_TEXT = 5060;
inline constexpr std::int32_t DEMO_FRIEND_PICTURE_TEXT = 5061;
inline constexpr std::int32_t DEMO_SLIME_PICTURE_TEXT = 5062;
inline constexpr std::int32_t DEMO_EFFECT_PICTURE_TEXT = 5063;
inline constexpr std::int32_t DEMO_BATTLE_BACKGROUND_TEXT = 5070;
inline constexpr std::int32_t DEMO_BATTLE_MUSIC_TEXT = 5071;
inline constexpr std::int32_t DEMO_BATTLE_BANK_TEXT = 5072;

// Item types: the category bits the shop's tabs, the bag's filters, the
// battle's item menu and the crafts sort items by.
inline constexpr std::int32_t DEMO_ITEM_TYPE_WEAPON = 0x10000;
inline constexpr std::int32_t DEMO_ITEM_TYPE_ARMOUR = 0x20000;
inline constexpr std::int32_t DEMO_ITEM_TYPE_TRINKET = 0x40000;
inline constexpr std::int32_t DEMO_ITEM_TYPE_SUPPLY = 0x80000;  // usable: medicine in battle
inline constexpr std::int32_t DEMO_ITEM_TYPE_SCROLL = 0x100000;
inline constexpr std::int32_t DEMO_ITEM_TYPE_GEM = 0x200000;  // support in battle
inline constexpr std::int32_t DEMO_ITEM_TYPE_MATERIAL = 0x400000;
inline constexpr std::int32_t DEMO_ITEM_TYPE_THROWN = 0x4000000;

// Codes of an item's allowed users.
inline constexpr std::int32_t DEMO_USERS_FRIEND = 3;
inline constexpr std::int32_t DEMO_USERS_ANYONE = 10;

// Every text number the demo tables use, with its text.
std::span<const DemoText> DemoTableTexts();

// The rows of the people table (row 0 is the hero, character 1).
std::vector<CharacterRecord> DemoPeople();

// Lets every member use `item`: one "anyone" code, and nobody in its other
// places (the shop's users panel shows a line for each user listed).
void LetAnyoneUse(ItemRecord& item);

// Writes the tables into "<outDir>\_Debug", making the folders when needed.
void WriteDemoTables(const std::string& outDir);

}  // namespace datakit
