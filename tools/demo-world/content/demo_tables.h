#pragma once
// The demo world's seventeen tables: a small, consistent set in which every row
// that one table names in another exists. The tables name their texts by
// number; DemoTableTexts lists those numbers with the texts the demo world's
// text resources give them. Event-script numbers (the objects' scripts, the
// villagers' hourly scripts) are scripts of the scene's event-script bank; the
// village's rows are demo_village.h's.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/character_record.h"
#include "game/tables/item_records.h"

namespace datakit {

struct DemoText {
  std::int32_t id;
  std::string_view text;
};

// Every text number the demo tables use, with its text.
std::span<const DemoText> DemoTableTexts();

// The rows of the people table (row 0 is the hero, character 1).
std::vector<CharacterRecord> DemoPeople();

// Lets every member use `item`: one "anyone" code, and nobody in its other
// places (the shop's users panel shows a line for each user listed).
void LetAnyoneUse(ItemRecord& item);

// Writes the tables into "<outDir>\_Debug", making the folders when needed.
void WriteDemoTables(const std::string& outDir);

}  // namespace datakit
