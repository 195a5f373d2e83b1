#pragma once
// State the three crafting screens share beside the game object: the copies
// of the items placed in the slots (Game.craftMaterials holds their bag
// indexes), whether the forge's last result came from its special recipe,
// and each screen's own caret blink and the pointer it holds while the
// crafting animation plays.
#include <cstdint>

#include "game/spine/game_crafting.h"
#include "game/tables/item_records.h"
#include "menus/craft_slots.h"
#include "menus/party_menu_globals.h"

inline constexpr int CRAFT_SCREEN_COUNT = 3;

extern ItemRecord CraftMaterials[CRAFT_SLOT_COUNT];  // slot 0 is the base
extern std::uint8_t g_SpecialRecipeMade;             // fixed name, no going back
// By CraftScreen: the naming caret's blink counter 0..19, and the pointer
// remembered at confirm.
extern std::int32_t g_NameCaretBlink[CRAFT_SCREEN_COUNT];
extern MenuPoint g_CraftPointerSave[CRAFT_SCREEN_COUNT];

// Everything above back to its state before any crafting (tests).
void ResetCraftGlobals();
