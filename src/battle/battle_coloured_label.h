#pragma once
// The floating label of a stolen item: "got" and the item's name in warm
// colours over a dark red shadow, or the text for nothing.
#include <cstdint>

class Game;
struct Sprite;

// Text before the item's name.
inline constexpr std::int32_t COLOURED_LABEL_PREFIX_TEXT = 980;

// The label of item `itemId` (a row of g_ToolTable) at (x, y); an id outside
// the table shows the text for nothing.
void ShowColouredLabel(Game* game, std::int32_t itemId, std::int32_t x, std::int32_t y);
// Its frame-end callback; answers 1.
std::int32_t DrawColouredLabel(Sprite* sprite);
