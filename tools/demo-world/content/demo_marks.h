#pragma once
// The characters the placeholder art carries: every item of the world and
// every member shows the first character of his own name, all from the one
// table here. An item row is given the picture frame of its entry (the
// tables set it after every content added its rows), the item picture draws
// the entry's character into that frame, and the member's menu looks draw
// his character into his portrait, face and battle portrait. The crafting
// results carry the character of the base they are made from (by the
// pictures the crafting rules give them), the forge's special results their
// own names'.
#include <cstdint>
#include <span>
#include <vector>

#include "game/tables/character_record.h"
#include "game/tables/item_records.h"

namespace datakit {

// No item row: a picture only the crafting rules give a result.
inline constexpr std::int32_t DEMO_MADE_ITEM = -1;

struct DemoItemMark {
  std::int32_t item;   // item row, or DEMO_MADE_ITEM
  std::int32_t frame;  // its frame of the item picture (text 10)
  const char* mark;    // UTF-8: the first character of its name
};

struct DemoPersonMark {
  std::int32_t person;  // character id
  std::int32_t looks;   // SetDemoMenuLooks' member
  const char* mark;     // UTF-8: the first character of his name
};

std::span<const DemoItemMark> DemoItemMarks();
std::span<const DemoPersonMark> DemoPersonMarks();

// The character the item picture's frame carries; "" for a frame without one.
const char* DemoItemFrameMark(std::int32_t frame);

// Gives every item row of the table its frame.
void SetDemoItemFrames(std::vector<ItemRecord>& items);
// Gives every member of the table his portrait, face and battle portrait.
void SetDemoMemberFrames(std::vector<CharacterRecord>& people);

}  // namespace datakit
