#pragma once
// The item list of a crafting screen's select frame, nine rows from (485,
// 256). Outside pick mode it shows the screen's whole list; in pick mode the
// list serving the active slot (the base's for slot 0), whose rows take the
// pointer and whose left click puts the row's item into the slot; a right
// click leaves pick mode.
#include <cstdint>

class Game;
struct CraftScreenLayout;

// The hit rows of pick mode: 455 < x < 660 and 253 + 26r < y < 283 + 26r,
// so neighbours overlap and the later row wins.
inline constexpr std::int32_t CRAFT_LIST_ROWS = 9;
inline constexpr std::int32_t CRAFT_LIST_HIT_TOP = 253;
// The list's scroll bar: Game.scrollBars[2].
inline constexpr int CRAFT_LIST_BAR = 2;

// One frame of the list. Returns the bag index whose item the screen may show
// beside it (the row under the pointer outside pick mode, the picked row's
// entry in it), or -1. A picked row past the end of the list (it shrank)
// chooses nothing and moves the pick to the last entry.
std::int32_t CraftList_Run(Game* game, const CraftScreenLayout& layout);
