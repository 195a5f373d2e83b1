#include "menus/craft_globals.h"

ItemRecord CraftMaterials[CRAFT_SLOT_COUNT] = {};
std::uint8_t g_SpecialRecipeMade = 0;
std::int32_t g_NameCaretBlink[CRAFT_SCREEN_COUNT] = {};
MenuPoint g_CraftPointerSave[CRAFT_SCREEN_COUNT] = {};
