#include "menus/craft_globals.h"

ItemRecord CraftMaterials[CRAFT_SLOT_COUNT] = {};
std::uint8_t g_SpecialRecipeMade = 0;
