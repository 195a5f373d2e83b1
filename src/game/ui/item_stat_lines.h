#pragma once
// The stat and effect lines of an item, as the battle item menu, the shop,
// the party menu's item and equipment tabs and the crafting screens show them
// beside a hovered item.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text_res.h"
#include "game/tables/item_records.h"

class Game;

inline constexpr int ITEM_STAT_LINE_HEIGHT = 20;

// The lines' texts without their colour codes, in drawing order: one
// "%-10s%d" line (label text, value) for each non-zero restore or bonus, then
// one "%-10s" line for each effect label that the item's tool function
// matches. An effect outside the tool-function table has no effect line.
// Labels are cut on a character boundary so that a line always fits.
std::vector<std::string> ItemStatLines(TextRes* textRes, const ItemRecord& item);

// Draws ItemStatLines onto the back surface, 20 px apart from (x, y): each in
// black, with a white copy one pixel right and down. Nothing without an item
// or a back surface.
void DrawItemStatLines(Game* game, std::int32_t x, std::int32_t y, const ItemRecord* item);
