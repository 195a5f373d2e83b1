#pragma once
// The party menu's items tab (tab 3): the bag by four category filters, and
// items used on the selected member or on the whole party.
#include <cstdint>

class Game;

// The category mask of the filter toggles 25-28 (the later selected one
// wins); -1, everything, when none is selected.
std::int32_t ItemsTabMask(const Game* game);

// Restores and cures of bag slot `i` on the selected member, or on every
// filled party slot; true when anything applied (clearing a status nobody
// has counts).
bool UseItemOnMember(Game* game, std::int32_t i);
bool UseItemOnParty(Game* game, std::int32_t i);
// Uses bag slot `i` out of battle by its target kind (1 the member, 2-4 the
// party); true when it had an effect, and then its effect animation starts.
// The count is left to the caller.
bool UseInventoryItem(Game* game, std::int32_t i);

// One frame of the items tab.
void UpdateItemsTab(Game* game);
