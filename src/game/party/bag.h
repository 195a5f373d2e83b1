#pragma once
// party/: the party's possessions and numbers. The bag and its lists (bag,
// bag_draw), character stats and levels (character_stats), money, the day clock
// (game_clock) and the flags of a game in progress that saves keep (save_flags).
//
// Adding to, finding in and counting the bag. Every query walks all slots from
// the first; the bag has no index. A filtered list numbers its entries by
// their place among the slots that pass the filter, from 0, so an entry's list
// position is not its slot number.
#include <array>
#include <cstdint>

#include "game/spine/game_bag.h"
#include "game/tables/character_record.h"
#include "game/tables/item_records.h"

// Allowed-user codes 0-9 name the character whose id is this table's entry;
// code 0 names nobody.
inline constexpr int RESTRICTION_TABLE_SIZE = 10;
extern const std::array<std::int32_t, RESTRICTION_TABLE_SIZE> g_RestrictionTable;

inline constexpr std::int32_t USERS_ANYONE = 10;
inline constexpr std::int32_t USERS_GROUP_1 = 11;
inline constexpr std::int32_t USERS_GROUP_0 = 12;

// Whether the user code admits the character: 0-9 by id through
// g_RestrictionTable, 10 everybody, 11 user group 1, 12 user group 0; any
// other code nobody.
bool UsersCodeMatches(std::int32_t code, const CharacterRecord& character);

// Whether any of the item's four user codes admits the character.
bool CanCharacterUseItem(const ItemRecord& item, const CharacterRecord& character);

// The first slot holding the item id, whatever its count; -1 for an id below 0
// or one the bag does not hold.
int FindInventoryItem(const Bag& bag, std::int32_t id);

// Adds n of the item. A slot already holding its id takes the count, even a
// slot whose count fell to 0 (it comes back in place, with its old bytes).
// Otherwise the first free slot takes the item's bytes before the count, and
// count n; its shop quantity is left alone. False, with the bag unchanged,
// only when a new slot was needed and none is free. Crafted items (id -1) are
// never found, so each takes a slot of its own. A count beyond the int32 range
// stops at its end.
bool AddInventoryItem(Bag& bag, const ItemRecord& item, std::int32_t n);

// Slots with a count above 0 whose category bits meet the mask.
int Bag_CountByMask(const Bag& bag, std::int32_t mask);
// The same, only items usable in battle.
int Bag_CountByMaskFlagged(const Bag& bag, std::int32_t mask);
// The slot of entry n of the Bag_CountByMask list; -1 when there are fewer.
int Bag_FindNthByMask(const Bag& bag, std::int32_t mask, int n);

// The equipment-position filter: items of that equipment slot, position 7
// taking the items of position 6.
int Bag_CountByMaskSlot(const Bag& bag, std::int32_t mask, std::int32_t position);
int Bag_FindNthByMaskSlot(const Bag& bag, std::int32_t mask, std::int32_t position, int n);

// The equipment-position filter, and only items the character may use.
bool Bag_IsUsableSlot(const ItemRecord& slot, const CharacterRecord& character, std::int32_t mask,
                      std::int32_t position);
int Bag_CountUsable(const Bag& bag, const CharacterRecord& character, std::int32_t mask,
                    std::int32_t position);
int Bag_FindNthUsable(const Bag& bag, const CharacterRecord& character, std::int32_t mask,
                      std::int32_t position, int n);
