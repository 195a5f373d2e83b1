/*
 * Draws bag lists onto the game's back surface, one row per item. Each name is cut to
 * BAG_LIST_NAME_BYTES on a character boundary and padded to that width, then the count follows. A
 * shade copy of the name is drawn one pixel right and down. Bag_DrawUsableList walks the bag once
 * and skips entries before the first, while Bag_DrawListByMaskSlot looks up each row's slot
 * afresh.
 */
#include "game/party/bag_draw.h"

#include <cstdio>

#include "engine/text_surface.h"
#include "game/party/bag.h"
#include "game/spine/game.h"

namespace {

constexpr const char* kNameColour = "-c000000000";
constexpr const char* kCountColour = "-c255000000";
constexpr const char* kShadeColour = "-c176113056";

// A list line: the colour code, the name, its padding and the count; and the
// shade line: the colour code and the name. Both fit their buffers whatever
// the count.
constexpr std::size_t kListLineSize = 64;

struct ListLines {
  char line[kListLineSize];
  char shade[kListLineSize];
};

void BuildLines(std::string_view name, std::int32_t count, ListLines& lines) {
  const std::string_view shown = CutOnCharacterBoundary(name, BAG_LIST_NAME_BYTES);
  const int length = static_cast<int>(shown.size());
  // %*s with an empty string writes BAG_LIST_NAME_BYTES - length spaces so the counts line up; %2d
  // pads counts below 10 to two columns.
  std::snprintf(lines.line, kListLineSize, "%s%.*s%*s%s%2d", kNameColour, length, shown.data(),
                BAG_LIST_NAME_BYTES - length, "", kCountColour, static_cast<int>(count));
  std::snprintf(lines.shade, kListLineSize, "%s%.*s", kShadeColour, length, shown.data());
}

}  // namespace

std::string_view CutOnCharacterBoundary(std::string_view text, std::size_t maxBytes) {
  std::size_t length = 0;
  while (length < text.size()) {
    // A byte of 0x80 or above starts a two-byte character. With maxBytes 5 and text "ab" followed
    // by two such characters, the cut keeps 4 bytes, since the second character would end at byte
    // 6.
    const std::size_t next = length + (static_cast<unsigned char>(text[length]) >= 0x80 ? 2 : 1);
    // A lead byte whose second byte lies past the end of the text is dropped as well.
    if (next > maxBytes || next > text.size()) {
      break;
    }
    length = next;
  }
  return text.substr(0, length);
}

std::string_view ItemDisplayName(TextRes* textRes, const ItemRecord& item) {
  if (item.id == -1) {
    // Items with id -1 carry their own name in the record instead of a text number.
    return RecordText(item.customName);
  }
  const char* text = TextRes_GetString(textRes, item.nameTextId);
  // A missing text gives an empty name rather than a null pointer.
  return std::string_view(text == nullptr ? "" : text);
}

void Bag_DrawListLine(Surface& back, TextRes* textRes, const ItemRecord& slot, int x, int top) {
  ListLines lines;
  BuildLines(ItemDisplayName(textRes, slot), slot.count, lines);
  DrawFormattedTextRows(lines.line, x, top, back, 0, 0, {0});
  // The shade line is drawn after the main line, offset by one pixel right and one down.
  DrawFormattedTextRows(lines.shade, x + 1, top + 1, back, 0, 0, {0});
}

void Bag_DrawUsableList(Game* game, int firstEntry, int x, int y, int visibleRows,
                        const CharacterRecord& character, std::int32_t mask,
                        std::int32_t position) {
  if (game->backSurface == nullptr) {
    return;
  }
  Surface& back = *game->backSurface;
  std::int64_t entry = 0;
  for (const ItemRecord& slot : game->bag) {
    if (!Bag_IsUsableSlot(slot, character, mask, position)) {
      continue;
    }
    // entry counts every passing slot, so row is its place after firstEntry: with firstEntry 3,
    // the fourth passing slot draws in row 0.
    const std::int64_t row = entry++ - firstEntry;
    if (row < 0) {
      continue;
    }
    if (row >= visibleRows) {
      // Stops at the first entry past the visible rows; no later slot is examined.
      break;
    }
    Bag_DrawListLine(back, &game->textRes, slot, x,
                     y + BAG_LIST_ROW_HEIGHT * static_cast<int>(row));
  }
}

void Bag_DrawListByMaskSlot(Game* game, int firstEntry, int x, int y, int visibleRows,
                            std::int32_t mask, std::int32_t position) {
  // A negative first entry draws nothing here, while Bag_DrawUsableList would just start its rows
  // lower down.
  if (game->backSurface == nullptr || firstEntry < 0) {
    return;
  }
  for (int row = 0; row < visibleRows; ++row) {
    // Each row searches again from slot 0, so drawing k rows walks the bag k times; the first
    // missing entry ends the list.
    const int slot = Bag_FindNthByMaskSlot(game->bag, mask, position, firstEntry + row);
    if (slot < 0) {
      return;
    }
    Bag_DrawListLine(*game->backSurface, &game->textRes, game->bag[static_cast<std::size_t>(slot)],
                     x, y + BAG_LIST_ROW_HEIGHT * row);
  }
}
