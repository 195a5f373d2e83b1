/*
 * Turns an item record into the text lines shown beside it and draws them. Non-zero restore and
 * bonus fields, read through member pointers in kStatFields order, become label-plus-value lines.
 * The item's effect is then looked up as a tool function, and its kind and subtype pick entries of
 * kEffectLabels. Labels come from the text resources, cut to fit, and DrawItemStatLines adds the
 * colour codes.
 */
#include "game/ui/item_stat_lines.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "engine/text_surface.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "platform/big5_bytes.h"

namespace {

struct StatField {
  std::int32_t ItemRecord::*field;
  std::int32_t labelTextId;
};

constexpr std::array<StatField, 7> kStatFields{{
    {&ItemRecord::hpRestore, 514},
    {&ItemRecord::mpRestore, 516},
    {&ItemRecord::attackBonus, 518},
    {&ItemRecord::defenceBonus, 520},
    {&ItemRecord::magicBonus, 522},
    {&ItemRecord::speedBonus, 526},
    {&ItemRecord::agilityBonus, 528},
}};

constexpr std::int32_t kAnySubtype = -1;

struct EffectLabel {
  std::int32_t kind;
  std::int32_t subtype;
  std::int32_t labelTextId;
};

// A row matches on kind, and on subtype unless its subtype is kAnySubtype. No kind/subtype pair
// repeats, and kind 12 has only its wildcard row, so an item gets at most one effect line.
constexpr std::array<EffectLabel, 18> kEffectLabels{{
    {1, 19, 600},
    {12, kAnySubtype, 0},
    {5, 15, 606},
    {5, 16, 607},
    {9, 8, 608},
    {9, 9, 609},
    {9, 10, 610},
    {9, 12, 611},
    {10, 8, 612},
    {10, 9, 613},
    {10, 10, 614},
    {10, 11, 615},
    {10, 12, 616},
    {10, 17, 617},
    {2, 20, 620},
    {2, 21, 621},
    {2, 22, 622},
    {2, 23, 623},
}};

// A label keeps room in the line for the value and the colour code.
constexpr std::size_t kLabelBytes = 96;
constexpr std::size_t kStatLineSize = 128;

std::string_view Label(TextRes* textRes, std::int32_t textId) {
  const char* text = TextRes_GetString(textRes, textId);
  // A missing text yields an empty label, so the line holds only padding and the value.
  const std::string_view label(text == nullptr ? "" : text);
  return label.substr(0, plat::Big5CutLength(label, kLabelBytes));
}

std::string StatLine(std::string_view label, std::int32_t value) {
  char line[kStatLineSize];
  // The label is padded to at least 10 bytes so that values line up: label "HP" with value 30
  // gives "HP", eight spaces, then "30".
  std::snprintf(line, sizeof line, "%-10.*s%d", static_cast<int>(label.size()), label.data(),
                static_cast<int>(value));
  return line;
}

std::string EffectLine(std::string_view label) {
  char line[kStatLineSize];
  std::snprintf(line, sizeof line, "%-10.*s", static_cast<int>(label.size()), label.data());
  return line;
}

}  // namespace

std::vector<std::string> ItemStatLines(TextRes* textRes, const ItemRecord& item) {
  std::vector<std::string> lines;
  for (const StatField& stat : kStatFields) {
    const std::int32_t value = item.*stat.field;
    if (value != 0) {
      lines.push_back(StatLine(Label(textRes, stat.labelTextId), value));
    }
  }
  const ToolFunctionRecord* function = FindToolFunction(item.effect);
  if (function == nullptr) {
    return lines;
  }
  for (const EffectLabel& effect : kEffectLabels) {
    if (effect.kind == function->kind &&
        (effect.subtype == kAnySubtype || effect.subtype == function->subtype)) {
      lines.push_back(EffectLine(Label(textRes, effect.labelTextId)));
    }
  }
  return lines;
}

void DrawItemStatLines(Game* game, std::int32_t x, std::int32_t y, const ItemRecord* item) {
  if (item == nullptr || game->backSurface == nullptr) {
    return;
  }
  Surface& back = *game->backSurface;
  std::int32_t offset = 0;
  for (const std::string& line : ItemStatLines(&game->textRes, *item)) {
    // Each copy gets its own code prefix; the white copy is drawn second, one pixel right and
    // down, so it lands on top.
    const std::string black = "-c000000000" + line;
    const std::string white = "-c255255255" + line;
    DrawFormattedText(black.c_str(), x, y + offset, back, 0, 0);
    DrawFormattedText(white.c_str(), x + 1, y + 1 + offset, back, 0, 0);
    offset += ITEM_STAT_LINE_HEIGHT;
  }
}
