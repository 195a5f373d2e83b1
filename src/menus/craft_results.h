#pragma once
// What the crafting slots make. Each computation rebuilds Game.craftResult
// from the item copies in CraftMaterials (slot 0 the base) for the slots
// Game.craftMaterials marks occupied: the forge makes a weapon, screen B a
// consumable, screen C a summon item. The result has id -1 and count 1; the
// naming screen gives it its name.
#include <cstdint>

#include "game/spine/game_crafting.h"

class Game;

// The four items of the forge's special recipe, in any slot order.
inline constexpr std::int32_t FORGE_SPECIAL_ITEMS[CRAFT_SLOT_COUNT] = {72, 73, 74, 267};
inline constexpr std::int32_t FORGE_SPECIAL_ATTACK = 28;
// The special recipe's names and pictures: the rare one (one draw in 10,000)
// and the usual one.
inline constexpr std::int32_t FORGE_SPECIAL_RARE_TEXT = 900;
inline constexpr std::int32_t FORGE_SPECIAL_RARE_PICTURE = 75;
inline constexpr std::int32_t FORGE_SPECIAL_TEXT = 901;
inline constexpr std::int32_t FORGE_SPECIAL_PICTURE = 297;

// Whether each special item is among the four item numbers (-1 for an empty
// slot).
bool IsSpecialForgeRecipe(const std::int32_t (&items)[CRAFT_SLOT_COUNT]);

// The weapon: the sums of the slots' values held to the largest caps, a
// picture by the base's kind and the attack's tier, and a sale value. The
// special recipe overrides attack, name and picture (one GameRand draw) and
// sets g_SpecialRecipeMade; any other result clears it.
void ComputeForgedWeapon(Game* game);

// The consumable: sums and caps as the forge, the slots' mean target kind, a
// sale value, and a scope from the first three slots' types.
void ComputeCraftResultB(Game* game);

// The summon item: the averages of the materials (slots 1-3) held to caps
// drawn from the crafter's stats and skill tier, a picture by the mean grade.
void ComputeCraftResultC(Game* game);
