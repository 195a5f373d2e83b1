#pragma once
// The four crafting slots over the bag: placing takes one of a bag slot's
// count into a slot (its record copied into CraftMaterials), returning gives
// it back with AddInventoryItem, and accepting a named result uses the placed
// items up and bags the result.
#include <cstdint>

class Game;

enum class CraftScreen { Forge, B, C };

// The slots' buttons are Game.buttons 9-12 on every crafting screen.
inline constexpr std::int32_t CRAFT_FIRST_SLOT_BUTTON = 9;

// Whether the slot holds an item; false for a slot outside 0-3 (Game.listRow,
// the active slot, is shared with the party menu's lists and may be anything
// when a screen opens).
bool CraftSlot_IsOccupied(const Game& game, int slot);

// Puts bag index `bagIndex` into the slot, returning the slot's previous item
// first. False, with nothing changed, for a slot outside 0-3, an index outside
// the bag, a bag slot without a count, or an item that is not a forge
// material.
bool CraftSlot_Place(Game* game, int slot, int bagIndex);

// Gives the slot's item back to the bag and empties the slot (nothing for an
// empty slot or one outside 0-3). A full bag loses the item.
void CraftSlot_Return(Game* game, int slot);
void CraftSlots_ReturnAll(Game* game);

// Every screen's confirm rule: a base and at least one material (for screen
// B worded as two items in all, which is the same).
bool CraftConfirmAllowed(const Game& game);

// Whether the result came from the forge's special recipe: it keeps its own
// name and the naming offers no way back.
bool CraftResultIsSpecial(CraftScreen screen);

// Accepting the named result: false (nothing done) for an empty name, except
// for the forge's special recipe, which keeps its own name. The forge copies
// the name and, while the title bonus can be won and the name is the game's
// title, draws once for it. Then the slots are emptied (their items used up),
// the phase goes back to select and the result is bagged.
bool CraftAccept(Game* game, CraftScreen screen);
