/*
 * Lets three callers share one walk over the bag in up to two filter passes. Counting visits
 * everything, finding stops at entry n, and drawing stops when the pick rows say so. A visitor
 * returning false ends the whole walk, the second pass included, so every caller sees the entries
 * in the same order.
 */
#include "menus/forge_materials.h"

#include "game/spine/game.h"
#include "menus/bag_pick_list.h"

namespace {

bool IsForgeBase(const ItemRecord& item) {
  // The low 16 bits hold the kind. Type 0x10003 is a base (weapon bit, kind 3); 0x10005 is not.
  const std::int32_t kind = item.type & 0xFFFF;
  return (item.type & FORGE_MASK_BASES) != 0 &&
         ((kind >= 1 && kind <= 4) || (kind >= 16 && kind <= 19));
}

// Calls visit(slot) for each entry of the filter in order until it returns
// false; returns the number of entries visited.
template <typename Visit>
int WalkForgeMaterials(const Bag& bag, std::int32_t mask, Visit visit) {
  int entries = 0;
  const auto pass = [&](auto passes) {
    for (int slot = 0; slot < BAG_SLOT_COUNT; ++slot) {
      const ItemRecord& item = bag[static_cast<std::size_t>(slot)];
      if (item.count > 0 && item.forgeMaterial != 0 && passes(item)) {
        // Counted before the visit, so the entry that stops the walk is included in the returned
        // count.
        ++entries;
        if (!visit(slot)) {
          return false;
        }
      }
    }
    return true;
  };
  if ((mask & FORGE_MASK_BASES) != 0 && !pass(IsForgeBase)) {
    return entries;
  }
  if ((mask & FORGE_MASK_MATERIALS) != 0) {
    pass([mask](const ItemRecord& item) { return (item.type & mask) != 0; });
  }
  return entries;
}

}  // namespace

int CountForgeMaterials(const Bag& bag, std::int32_t mask) {
  return WalkForgeMaterials(bag, mask, [](int) { return true; });
}

int FindNthForgeMaterial(const Bag& bag, std::int32_t mask, int n) {
  int found = -1;
  int seen = 0;
  WalkForgeMaterials(bag, mask, [&](int slot) {
    // An n of 0 takes the first entry; a negative n never matches, so -1 stays.
    if (seen++ == n) {
      found = slot;
      return false;
    }
    return true;
  });
  return found;
}

std::int32_t DrawForgeMaterialList(Game* game, const ScrollBar* bar, std::int32_t x, std::int32_t y,
                                   std::int32_t visibleRows, std::int32_t mask, bool highlight) {
  BagPickRows rows = BagPickRows_Start(game, bar, x, y, visibleRows, highlight);
  WalkForgeMaterials(game->bag, mask, [&rows](int slot) { return BagPickRows_Add(rows, slot); });
  return rows.found;
}
