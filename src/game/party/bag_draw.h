#pragma once
// Names of bag items, and the list of bag items a character may equip at one
// equipment position, as the equipment screen draws it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/surface.h"
#include "engine/text_res.h"
#include "game/tables/character_record.h"
#include "game/tables/item_records.h"

class Game;

// Bytes of the name shown on a list line; the item count follows them.
inline constexpr int BAG_LIST_NAME_BYTES = 17;
inline constexpr int BAG_LIST_ROW_HEIGHT = 26;

// The longest prefix of at most maxBytes that does not split a two-byte
// character, as the text drawing reads them (any byte of 0x80 or more leads
// one). A list line cuts names so: a split pair's lead byte would swallow the
// colour code after the name.
std::string_view CutOnCharacterBoundary(std::string_view text, std::size_t maxBytes);

// The item's shown name: its own name (read within its 32 bytes) for a crafted
// item (id -1), else its name text; empty when that text is missing. A text
// name stays valid until eight more texts are fetched.
std::string_view ItemDisplayName(TextRes* textRes, const ItemRecord& item);

// One list line of a bag slot at (x, top): the name cut to 17 bytes on a
// character boundary and padded with blanks, in black, then the count in red;
// over it, one pixel right and down, the same name in (176, 113, 56).
void Bag_DrawListLine(Surface& back, TextRes* textRes, const ItemRecord& slot, int x, int top);

// Draws entries firstEntry .. firstEntry + visibleRows - 1 of the
// Bag_CountUsable list onto the back surface, entry i on the row at
// y + 26 (i - firstEntry) (firstEntry is the list's scroll position), each
// a Bag_DrawListLine. Nothing without a back surface.
void Bag_DrawUsableList(Game* game, int firstEntry, int x, int y, int visibleRows,
                        const CharacterRecord& character, std::int32_t mask, std::int32_t position);

// The same rows for the bag slots of the mask and equipment position (7 read
// as 6) whoever may use them: entry i is Bag_FindNthByMaskSlot's n = i.
void Bag_DrawListByMaskSlot(Game* game, int firstEntry, int x, int y, int visibleRows,
                            std::int32_t mask, std::int32_t position);
