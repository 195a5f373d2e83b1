#pragma once
// What the battle's lists share: entry lines ("%-10s%4d" name and number),
// each drawn as a black shadow and a coloured copy one pixel up and left, and
// the hover boxes, which (unlike the widgets') include their edges.
#include <cstdint>
#include <string>
#include <string_view>

class Game;
struct Surface;

// Where the lists start and where the hovered entry is described (the
// description panel, label 17, and its lines).
inline constexpr std::int32_t BATTLE_LIST_X = 295;
inline constexpr std::int32_t BATTLE_LIST_Y = 235;
inline constexpr int BATTLE_DESCRIPTION_LABEL = 17;
inline constexpr std::int32_t BATTLE_DESCRIPTION_X = 465;
inline constexpr std::int32_t BATTLE_DESCRIPTION_Y = 230;

// Bytes of a text kept in one line; a longer text is cut between characters.
inline constexpr std::size_t BATTLE_LINE_TEXT_BYTES = 96;

inline constexpr const char* BATTLE_SHADOW_COLOUR = "-c000000000";
inline constexpr const char* BATTLE_ENTRY_COLOUR = "-c176113056";
inline constexpr const char* BATTLE_HOVER_COLOUR = "-c000100100";

// The text cut to at most `maxBytes` on a Big5 character boundary.
std::string_view BoundedText(std::string_view text, std::size_t maxBytes = BATTLE_LINE_TEXT_BYTES);
// Text resource `textId`, empty when missing.
std::string_view BattleText(std::int32_t textId);

// colour + name padded to 10 bytes + the number in 4 columns.
std::string NameCountLine(const char* colour, std::string_view name, std::int32_t count);
// colour + name padded to 10 bytes.
std::string NameLine(const char* colour, std::string_view name);

// True when (x, y) lies within the box, edges included.
bool IsInsideInclusive(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                       std::int32_t right, std::int32_t bottom);

// One list entry whose hover box is x .. x + 145, y .. y + 20: the shadow at
// (x, y), the copy at (x - 1, y - 1) in the hover colour when `hovered`, else
// the entry colour.
void DrawListEntry(Surface& surface, std::int32_t x, std::int32_t y, std::string_view name,
                   std::int32_t count, bool hovered);
// Whether the battle pointer lies in the hover box of an entry drawn at (x, y).
bool IsEntryHovered(std::int32_t x, std::int32_t y);

// Formatted `line` at (x, y), in the text's own colours.
void DrawBattleLine(Surface& surface, const std::string& line, std::int32_t x, std::int32_t y);

// Widgets of the menus by pool entry; missing ones are skipped. The button
// takes the battle pointer and `inputBits` (0: drawn without input).
void UpdateMenuButton(Game* game, int entry, std::int32_t inputBits);
// Whether the button reported a click this frame (bit 0 of its state).
bool MenuButtonClicked(const Game* game, int entry);
void DrawMenuLabel(Game* game, int entry);
