#pragma once
// The forge's filter over the bag: slots with a count above 0 that may go into
// a crafting slot (ItemRecord.forgeMaterial non-zero). With the weapon bit
// 0x10000 in the mask the forge's bases come first (weapons of kinds 1-4 and
// 16-19); then, with 0x100000 or 0x40000 in the mask, the slots whose type
// shares any bit with it. Counting, finding and drawing walk in that order.
#include <cstdint>

#include "game/spine/game_bag.h"

class Game;
struct ScrollBar;

inline constexpr std::int32_t FORGE_MASK_BASES = 0x10000;
inline constexpr std::int32_t FORGE_MASK_MATERIALS = 0x100000 | 0x40000;

int CountForgeMaterials(const Bag& bag, std::int32_t mask);
// The bag index of entry n (from 0) of the filter; -1 when there are fewer.
int FindNthForgeMaterial(const Bag& bag, std::int32_t mask, int n);
// The filter's entries drawn as Bag_DrawPickList draws its list (rows 26
// apart from the scroll bar's position); the bag index of the visible entry
// under the pointer, or -1.
std::int32_t DrawForgeMaterialList(Game* game, const ScrollBar* bar, std::int32_t x, std::int32_t y,
                                   std::int32_t visibleRows, std::int32_t mask, bool highlight);
