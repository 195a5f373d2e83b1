/*
 * Defines the crafting screens' shared globals, all starting zeroed; ResetCraftGlobals puts every
 * one of them back to that zeroed state.
 */
#include "menus/craft_globals.h"

ItemRecord CraftMaterials[CRAFT_SLOT_COUNT] = {};
std::uint8_t g_SpecialRecipeMade = 0;
std::int32_t g_NameCaretBlink[CRAFT_SCREEN_COUNT] = {};
MenuPoint g_CraftPointerSave[CRAFT_SCREEN_COUNT] = {};

void ResetCraftGlobals() {
  for (ItemRecord& item : CraftMaterials) {
    item = ItemRecord{};
  }
  g_SpecialRecipeMade = 0;
  for (std::int32_t& blink : g_NameCaretBlink) {
    blink = 0;
  }
  for (MenuPoint& pointer : g_CraftPointerSave) {
    pointer = MenuPoint{};
  }
}
