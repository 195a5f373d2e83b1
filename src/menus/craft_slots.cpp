/*
 * Keeps the crafting slots as bag indices in Game.craftMaterials, with -1 for empty, plus a copy
 * of each placed record in CraftMaterials. Placing first returns any previous item, then takes one
 * from the bag slot's count. Returning adds the copy back to the bag. Accepting clears the indices
 * without returning anything, so the placed items are spent, and bags the result.
 */
#include "menus/craft_slots.h"

#include <cstring>
#include <string_view>

#include "engine/random.h"
#include "game/party/bag.h"
#include "game/party/save_flags.h"
#include "game/spine/game.h"
#include "game/tables/record_text.h"
#include "game/ui/game_edit_line.h"
#include "menus/craft_globals.h"
#include "menus/craft_screen_layout.h"

namespace {

constexpr std::int32_t kTitleBonusAttack = 30;
constexpr std::int32_t kTitleBonusChance = 5;  // in 100

bool IsSlot(int slot) {
  return slot >= 0 && slot < CRAFT_SLOT_COUNT;
}

void EmptySlots(Game* game) {
  for (std::int32_t& index : game->craftMaterials) {
    index = -1;
  }
}

void CopyEditLineName(ItemRecord& result) {
  std::memset(result.customName, 0, sizeof result.customName);
  // The name is zeroed first so any bytes past the EDIT_CARET_MAX copied from the edit line stay
  // zero.
  std::memcpy(result.customName, g_EditLine, EDIT_CARET_MAX);
}

// One draw, only while the bonus can be won and the name is the game's title.
void TryTitleNameBonus(ItemRecord& result) {
  // g_TitleNameBonusAvailable is cleared only on a win, so a losing draw leaves the bonus open for
  // a later forge result with the same name, at 5 in 100 each time.
  if (g_TitleNameBonusAvailable != 0 && RecordText(result.customName) == GAME_CAPTION &&
      GameRand() % 100 < kTitleBonusChance) {
    g_TitleNameBonusAvailable = 0;
    // The attack bonus is set to 30, replacing the value rather than adding to it.
    result.attackBonus = kTitleBonusAttack;
  }
}

}  // namespace

bool CraftSlot_IsOccupied(const Game& game, int slot) {
  return IsSlot(slot) && game.craftMaterials[slot] != -1;
}

bool CraftSlot_Place(Game* game, int slot, int bagIndex) {
  if (!IsSlot(slot) || bagIndex < 0 || bagIndex >= BAG_SLOT_COUNT) {
    return false;
  }
  ItemRecord& held = game->bag[static_cast<std::size_t>(bagIndex)];
  if (held.count <= 0 || held.forgeMaterial == 0) {
    return false;
  }
  // Returning first means placing over an occupied slot swaps the items: the old item goes back to
  // the bag before the new one's count drops.
  CraftSlot_Return(game, slot);
  game->craftMaterials[slot] = bagIndex;
  CraftMaterials[slot] = held;
  // The copy is taken before the decrement, so it keeps the count the bag slot had.
  --held.count;
  return true;
}

void CraftSlot_Return(Game* game, int slot) {
  if (CraftSlot_IsOccupied(*game, slot)) {
    AddInventoryItem(game->bag, CraftMaterials[slot], 1);
    game->craftMaterials[slot] = -1;
  }
}

void CraftSlots_ReturnAll(Game* game) {
  for (int slot = 0; slot < CRAFT_SLOT_COUNT; ++slot) {
    CraftSlot_Return(game, slot);
  }
}

bool CraftConfirmAllowed(const Game& game) {
  bool material = false;
  for (int slot = 1; slot < CRAFT_SLOT_COUNT; ++slot) {
    material = material || CraftSlot_IsOccupied(game, slot);
  }
  // For example, a base in slot 0 and a material in slot 2 allow confirm, while slot 0 alone does
  // not.
  return CraftSlot_IsOccupied(game, 0) && material;
}

bool CraftResultIsSpecial(CraftScreen screen) {
  return CraftScreenLayoutOf(screen).hasSpecialRecipe && g_SpecialRecipeMade != 0;
}

bool CraftAccept(Game* game, CraftScreen screen) {
  const bool special = CraftResultIsSpecial(screen);
  // An empty edit line refuses a normal result and changes nothing.
  if (!special && g_EditLine[0] == '\0') {
    return false;
  }
  if (!special) {
    CopyEditLineName(game->craftResult);
    if (screen == CraftScreen::Forge) {
      TryTitleNameBonus(game->craftResult);
    }
  }
  // The indices are cleared without CraftSlot_Return, so the placed items are not given back.
  EmptySlots(game);
  game->craftPhase = 0;
  AddInventoryItem(game->bag, game->craftResult, 1);
  return true;
}
