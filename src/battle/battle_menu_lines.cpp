/*
 * Text and widget helpers that the battle lists share. Texts are cut on Big5 character boundaries
 * and formatted into a fixed buffer behind a colour prefix. Each entry is drawn twice, first as a
 * shadow and then as a coloured copy. Hover tests read the global battle pointer. The widget
 * helpers index Game.buttons and Game.labels by pool entry and do nothing when the widget or the
 * back surface is missing.
 */
#include "battle/battle_menu_lines.h"

#include <cstdio>

#include "battle/battle_globals.h"
#include "engine/button.h"
#include "engine/text_label.h"
#include "engine/text_res.h"
#include "engine/text_surface.h"
#include "game/spine/game.h"
#include "platform/big5_bytes.h"

namespace {

constexpr std::int32_t kEntryBoxWidth = 145;
constexpr std::int32_t kEntryBoxHeight = 20;
// Leaves 32 bytes beyond the longest kept text for the colour prefix, padding, the number and the
// terminator.
constexpr std::size_t kLineBytes = BATTLE_LINE_TEXT_BYTES + 32;

std::string Format(const char* colour, std::string_view name, const std::int32_t* count) {
  // The name is cut first so no Big5 character is split. %-10.*s pads short names to 10 bytes and
  // prints exactly the cut length.
  const std::string_view shown = BoundedText(name);
  char line[kLineBytes];
  const int length = static_cast<int>(shown.size());
  if (count != nullptr) {
    // Example: a 4-byte name with count 12 gives the colour, the name, 6 spaces, then "  12".
    std::snprintf(line, sizeof line, "%s%-10.*s%4d", colour, length, shown.data(),
                  static_cast<int>(*count));
  } else {
    std::snprintf(line, sizeof line, "%s%-10.*s", colour, length, shown.data());
  }
  return line;
}

}  // namespace

std::string_view BoundedText(std::string_view text, std::size_t maxBytes) {
  // Big5CutLength gives how many bytes fit within maxBytes without splitting a character.
  return text.substr(0, plat::Big5CutLength(text, maxBytes));
}

std::string_view BattleText(std::int32_t textId) {
  // A null g_Game and a missing string both give an empty view. Otherwise the view refers to the
  // resource text itself, not a copy.
  const char* text = g_Game == nullptr ? nullptr : TextRes_GetString(&g_Game->textRes, textId);
  return text == nullptr ? std::string_view() : std::string_view(text);
}

std::string NameCountLine(const char* colour, std::string_view name, std::int32_t count) {
  return Format(colour, name, &count);
}

std::string NameLine(const char* colour, std::string_view name) {
  return Format(colour, name, nullptr);
}

bool IsInsideInclusive(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top,
                       std::int32_t right, std::int32_t bottom) {
  // Both edges count: a box from 295 to 440 accepts x = 440.
  return left <= x && x <= right && top <= y && y <= bottom;
}

bool IsEntryHovered(std::int32_t x, std::int32_t y) {
  // With edges included, the box covers 146 × 21 pixels.
  return IsInsideInclusive(g_BattlePointerX, g_BattlePointerY, x, y, x + kEntryBoxWidth,
                           y + kEntryBoxHeight);
}

void DrawListEntry(Surface& surface, std::int32_t x, std::int32_t y, std::string_view name,
                   std::int32_t count, bool hovered) {
  // The shadow is drawn first so the coloured copy lands on top of it.
  DrawBattleLine(surface, NameCountLine(BATTLE_SHADOW_COLOUR, name, count), x, y);
  DrawBattleLine(surface,
                 NameCountLine(hovered ? BATTLE_HOVER_COLOUR : BATTLE_ENTRY_COLOUR, name, count),
                 x - 1, y - 1);
}

void DrawBattleLine(Surface& surface, const std::string& line, std::int32_t x, std::int32_t y) {
  DrawFormattedText(line.c_str(), x, y, surface, 0, 0);
}

void UpdateMenuButton(Game* game, int entry, std::int32_t inputBits) {
  // The button needs both the widget and the back surface; without either, the entry neither
  // updates nor draws.
  if (game->buttons[entry] != nullptr && game->backSurface != nullptr) {
    Button_UpdateRepeat(*game->buttons[entry], *game->backSurface, g_BattlePointerX,
                        g_BattlePointerY, 0, 0, inputBits);
  }
}

bool MenuButtonClicked(const Game* game, int entry) {
  // Reads the state left by the button's last update, so it should follow UpdateMenuButton in the
  // same frame to see this frame's click.
  return game->buttons[entry] != nullptr && (game->buttons[entry]->state & BTN_CLICKED) != 0;
}

void DrawMenuLabel(Game* game, int entry) {
  if (game->labels[entry] != nullptr && game->backSurface != nullptr) {
    TextLabel_Draw(*game->labels[entry], *game->backSurface, 0, 0);
  }
}
