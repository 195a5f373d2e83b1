#pragma once
// The party menu's equipment tab (tab 2): the member's seven equipment rows
// (row r is slot r + 1), and in choosing mode the bag items that fit the
// slot and that the member may use. Equipping changes the stats at once.
#include <cstdint>

class Game;
struct CharacterRecord;
struct ItemRecord;

// The category mask of everything that can be worn.
inline constexpr std::int32_t MENU_EQUIPMENT_MASK = 0x70000;

// Takes the item in equipment slot s off into the bag. When the bag has no
// room for it the item stays on, so nothing is lost; false then.
bool TakeOffEquipment(Game* game, CharacterRecord& member, std::int32_t s);
// Puts bag slot `idx` on in slot s (its bytes up to the count, count 1),
// taking one from the bag; an occupied slot is taken off first, and when it
// cannot be nothing changes (false).
bool EquipFromBag(Game* game, CharacterRecord& member, std::int32_t s, std::int32_t idx);

// The hovered item's picture at (460, 120) and, at (562, 120), its
// description text, or its stat lines when it has none.
void DrawItemInfo(Game* game, const ItemRecord& item, bool twoColourDescription);

// One frame of the equipment tab.
void UpdateEquipTab(Game* game);
