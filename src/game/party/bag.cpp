/*
 * Queries and fills the bag by walking its slots in order with two helpers: CountPassing counts
 * the slots a filter passes, and FindNthPassing returns the slot of the nth such slot. The filters
 * build on each other: held (count above 0) and mask, then the equipment position, then whether
 * the character may use the item through its allowed-user codes. AddInventoryItem reuses
 * FindNthPassing to find the item's slot or the first free one.
 */
#include "game/party/bag.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

// Entry 0 is -1, which the id check in UsersCodeMatches never accepts; code 4, for example, admits
// only the character with id 7.
const std::array<std::int32_t, RESTRICTION_TABLE_SIZE> g_RestrictionTable{-1, 1,  1,  2,  7,
                                                                          11, 13, 14, 15, 16};

namespace {

// The bytes of an item that a new slot takes: everything before the count.
constexpr std::size_t kItemBytesBeforeCount = offsetof(ItemRecord, count);

bool IsHeld(const ItemRecord& slot) {
  return slot.count > 0;
}

bool MeetsMask(const ItemRecord& slot, std::int32_t mask) {
  return (slot.type & mask) != 0;
}

// Positions 6 and 7 take the same kind of item.
bool FitsPosition(const ItemRecord& slot, std::int32_t position) {
  // Any other position must equal equipSlot exactly; positions 6 and 7 both demand equipSlot 6.
  return slot.equipSlot == (position == 7 ? 6 : position);
}

template <typename Pass>
int CountPassing(const Bag& bag, Pass pass) {
  return static_cast<int>(std::count_if(bag.begin(), bag.end(), pass));
}

template <typename Pass>
int FindNthPassing(const Bag& bag, int n, Pass pass) {
  // A negative n matches nothing.
  if (n < 0) {
    return -1;
  }
  int seen = 0;
  for (int slot = 0; slot < BAG_SLOT_COUNT; ++slot) {
    // Only passing slots are counted, and the post-increment compares before counting: with
    // passing slots 4, 9 and 12, n = 0 gives 4, n = 2 gives 12 and n = 3 gives -1.
    if (pass(bag[static_cast<std::size_t>(slot)]) && seen++ == n) {
      return slot;
    }
  }
  return -1;
}

auto ByMask(std::int32_t mask) {
  return [mask](const ItemRecord& slot) { return IsHeld(slot) && MeetsMask(slot, mask); };
}

bool PassesMaskSlot(const ItemRecord& slot, std::int32_t mask, std::int32_t position) {
  return IsHeld(slot) && MeetsMask(slot, mask) && FitsPosition(slot, position);
}

auto ByMaskSlot(std::int32_t mask, std::int32_t position) {
  return [mask, position](const ItemRecord& slot) { return PassesMaskSlot(slot, mask, position); };
}

auto ByUsable(const CharacterRecord& character, std::int32_t mask, std::int32_t position) {
  return [&character, mask, position](const ItemRecord& slot) {
    return Bag_IsUsableSlot(slot, character, mask, position);
  };
}

}  // namespace

bool UsersCodeMatches(std::int32_t code, const CharacterRecord& character) {
  // Codes 0-9 are decided by the table alone and never reach the switch.
  if (code >= 0 && code < RESTRICTION_TABLE_SIZE) {
    const std::int32_t id = g_RestrictionTable[static_cast<std::size_t>(code)];
    // The id >= 0 test keeps the table's -1 entry from matching anybody.
    return id >= 0 && id == character.id;
  }
  switch (code) {
    case USERS_ANYONE:
      return true;
    case USERS_GROUP_1:
      return character.userGroup == 1;
    case USERS_GROUP_0:
      return character.userGroup == 0;
    default:
      return false;
  }
}

bool CanCharacterUseItem(const ItemRecord& item, const CharacterRecord& character) {
  // An item none of whose codes match admits nobody.
  return std::any_of(std::begin(item.allowedUsers), std::end(item.allowedUsers),
                     [&character](std::int32_t code) { return UsersCodeMatches(code, character); });
}

int FindInventoryItem(const Bag& bag, std::int32_t id) {
  if (id < 0) {
    return -1;
  }
  // The first match wins; a later slot with the same id is never reached.
  return FindNthPassing(bag, 0, [id](const ItemRecord& slot) { return slot.id == id; });
}

bool AddInventoryItem(Bag& bag, const ItemRecord& item, std::int32_t n) {
  const int held = FindInventoryItem(bag, item.id);
  if (held >= 0) {
    ItemRecord& slot = bag[static_cast<std::size_t>(held)];
    // Summed in 64 bits and clamped: a count of 2147483000 plus 1000 stays at 2147483647. A
    // negative n lowers the count and may take it below 0.
    const std::int64_t total = std::int64_t{slot.count} + n;
    slot.count = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    return true;
  }
  // Free means a count of exactly 0, so a slot whose count went below 0 is neither free nor held.
  const int free = FindNthPassing(bag, 0, [](const ItemRecord& slot) { return slot.count == 0; });
  if (free < 0) {
    return false;
  }
  ItemRecord& slot = bag[static_cast<std::size_t>(free)];
  // Fields laid out from count onward are not copied, so the slot keeps its old values there until
  // count is set next.
  std::memcpy(&slot, &item, kItemBytesBeforeCount);
  slot.count = n;
  return true;
}

int Bag_CountByMask(const Bag& bag, std::int32_t mask) {
  return CountPassing(bag, ByMask(mask));
}

int Bag_CountByMaskFlagged(const Bag& bag, std::int32_t mask) {
  return CountPassing(bag, [mask](const ItemRecord& slot) {
    // The extra usable test is the only difference from Bag_CountByMask.
    return IsHeld(slot) && MeetsMask(slot, mask) && slot.usable != 0;
  });
}

int Bag_FindNthByMask(const Bag& bag, std::int32_t mask, int n) {
  return FindNthPassing(bag, n, ByMask(mask));
}

int Bag_CountByMaskSlot(const Bag& bag, std::int32_t mask, std::int32_t position) {
  return CountPassing(bag, ByMaskSlot(mask, position));
}

int Bag_FindNthByMaskSlot(const Bag& bag, std::int32_t mask, std::int32_t position, int n) {
  return FindNthPassing(bag, n, ByMaskSlot(mask, position));
}

bool Bag_IsUsableSlot(const ItemRecord& slot, const CharacterRecord& character, std::int32_t mask,
                      std::int32_t position) {
  // The mask and position tests run first; the user codes are checked only for slots that pass
  // them.
  return PassesMaskSlot(slot, mask, position) && CanCharacterUseItem(slot, character);
}

int Bag_CountUsable(const Bag& bag, const CharacterRecord& character, std::int32_t mask,
                    std::int32_t position) {
  // Entries are numbered in the same order Bag_DrawUsableList walks them, so entry n here is row n
  // of that list counted from its first entry.
  return CountPassing(bag, ByUsable(character, mask, position));
}

int Bag_FindNthUsable(const Bag& bag, const CharacterRecord& character, std::int32_t mask,
                      std::int32_t position, int n) {
  return FindNthPassing(bag, n, ByUsable(character, mask, position));
}
