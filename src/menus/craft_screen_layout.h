#pragma once
// What differs between the forge and crafting screens B and C, as one table
// the shared select and naming frames read: how many slots and where they
// stand and slide, which bag items each list shows, and the few steps only
// one screen takes.
#include <cstdint>

#include "game/spine/game_crafting.h"
#include "menus/craft_slots.h"
#include "menus/party_menu_globals.h"

struct CraftScreenLayout {
  CraftScreen screen;
  std::int32_t slotCount;
  const MenuPoint* buttons;  // the slot buttons' places
  MenuPoint pictures[CRAFT_SLOT_COUNT];
  MenuPoint slideSteps[CRAFT_SLOT_COUNT];  // per frame of the confirm slide
  std::int32_t idleMask;                   // the list outside pick mode
  std::int32_t baseMask;                   // the list serving slot 0
  std::int32_t materialMask;               // the list serving the other slots
  bool forgeFilter;        // the slot lists walk the forge's filter, not plain masks
  bool pictureFromBag;     // slot pictures read from the bag slot, not the copy
  std::int32_t listInfoY;  // the stat lines of the list's item
  bool pickModeOffAtConfirm;
  bool hasSpecialRecipe;  // fixed name, no back, title bonus: the forge
  bool dropsCutPair;      // a first half at byte 11 is dropped
  bool drawsValueColumn;  // text 403 and the eight values instead of stat lines
};

const CraftScreenLayout& CraftScreenLayoutOf(CraftScreen screen);
