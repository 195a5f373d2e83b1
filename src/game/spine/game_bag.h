#pragma once
// The game object's bag: 9,999 item slots in the item record's layout. A slot
// is free while its count is exactly 0; a free slot keeps the other bytes of
// the item it last held. The bag operations are in game/party/bag.h.
#include <array>

#include "game/tables/item_records.h"

inline constexpr int BAG_SLOT_COUNT = 9999;

using Bag = std::array<ItemRecord, BAG_SLOT_COUNT>;

struct GameBagFields {
  Bag bag{};
};
