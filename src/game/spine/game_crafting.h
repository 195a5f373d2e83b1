#pragma once
// The game object's crafting and shop checkout group.
#include <cstdint>

#include "game/tables/item_records.h"

inline constexpr int CRAFT_SLOT_COUNT = 4;

struct GameCraftingFields {
  std::uint8_t checkoutOpen = 0;
  std::int32_t craftPhase = 0;
  std::int32_t craftAnim[4] = {};  // counters; 0 is the confirm countdown
  // Bag indexes placed in the slots (slot 0 is the base), -1 empty.
  std::int32_t craftMaterials[CRAFT_SLOT_COUNT] = {};
  ItemRecord craftResult{};  // the item being made, named and bagged at the end
};
