#pragma once
// State the three crafting screens share beside the game object: the copies
// of the items placed in the slots (Game.craftMaterials holds their bag
// indexes) and whether the forge's last result came from its special recipe.
#include <cstdint>

#include "game/spine/game_crafting.h"
#include "game/tables/item_records.h"

extern ItemRecord CraftMaterials[CRAFT_SLOT_COUNT];  // slot 0 is the base
extern std::uint8_t g_SpecialRecipeMade;             // fixed name, no going back
