#pragma once
// The bag list of one category mask with a pointer hit test: the equipment
// and items tabs and the crafting screens pick bag items from it.
#include <cstdint>

class Game;
struct ScrollBar;

// The animation widget that marks the hovered row of a bag list.
inline constexpr std::int32_t MENU_BAG_HIGHLIGHT_ANIM = 16;
// The hit box of a row, from its top-left corner, both edges inside.
inline constexpr std::int32_t BAG_PICK_ROW_WIDTH = 160;
inline constexpr std::int32_t BAG_PICK_ROW_HEIGHT = 20;

// Draws the entries of the Bag_CountByMask list from the scroll bar's
// position (0 without a bar) on `visibleRows` rows 26 apart from (x, y), each
// a Bag_DrawListLine. Returns the bag slot of the row whose box holds the
// pointer (x..x + 160, top..top + 20, edges included), or -1; with
// `highlight`, anim 16's sprite goes to (x - 13, top - 3) of that row and the
// anim is drawn. Draws nothing without a back surface.
std::int32_t Bag_DrawPickList(Game* game, const ScrollBar* bar, std::int32_t x, std::int32_t y,
                              std::int32_t visibleRows, std::int32_t mask, bool highlight);

// The rows of such a list over entries that another filter chooses: the
// filter feeds the bag slots in list order and each visible one is drawn and
// hit-tested as Bag_DrawPickList does; `found` ends as its result.
struct BagPickRows {
  Game* game;
  std::int64_t first;  // the scroll position
  std::int32_t x;
  std::int32_t y;
  std::int32_t visibleRows;
  bool highlight;
  std::int64_t entry = 0;
  std::int32_t found = -1;
};
BagPickRows BagPickRows_Start(Game* game, const ScrollBar* bar, std::int32_t x, std::int32_t y,
                              std::int32_t visibleRows, bool highlight);
// The next entry; false once the visible rows are full.
bool BagPickRows_Add(BagPickRows& rows, std::int32_t slot);
