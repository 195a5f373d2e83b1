/*
 * Keeps one constant layout per crafting screen in a table indexed by the CraftScreen value, so
 * the forge, B and C share the select, list and naming code and differ only in these fields.
 * Screen B lays out three slots, so its fourth picture and step are left zero, and its first
 * picture sits centred at x 181 with a straight downward step.
 */
#include "menus/craft_screen_layout.h"

#include "menus/menu_status_tab.h"

namespace {

// The forge and screen C place their four slots alike.
constexpr MenuPoint kPictures[CRAFT_SLOT_COUNT] = {{91, 133}, {91, 354}, {277, 354}, {277, 133}};
// Each step is added once per slide frame; over ten frames slot 0's picture goes from (91, 133) to
// (181, 243) and slot 3's from (277, 133) to (187, 243), so the corners close in on the middle.
constexpr MenuPoint kSteps[CRAFT_SLOT_COUNT] = {{9, 11}, {9, -11}, {-9, -11}, {-9, 11}};

// Must stay in the enum's order Forge, B, C, because CraftScreenLayoutOf indexes it by the enum's
// value.
const CraftScreenLayout kLayouts[] = {
    {.screen = CraftScreen::Forge,
     .slotCount = 4,
     .buttons = g_CraftSlotPositions,
     .pictures = {kPictures[0], kPictures[1], kPictures[2], kPictures[3]},
     .slideSteps = {kSteps[0], kSteps[1], kSteps[2], kSteps[3]},
     .idleMask = 0x150000,
     .baseMask = 0x10000,
     .materialMask = 0x140000,
     .forgeFilter = true,
     .pictureFromBag = false,
     .listInfoY = 80,
     .pickModeOffAtConfirm = true,
     .hasSpecialRecipe = true,
     .dropsCutPair = true,
     .drawsValueColumn = false},
    {.screen = CraftScreen::B,
     .slotCount = 3,
     .buttons = g_CraftSlotPositionsB,
     .pictures = {{181, 133}, kPictures[1], kPictures[2], {}},
     .slideSteps = {{0, 11}, kSteps[1], kSteps[2], {}},
     .idleMask = 0x4280000,
     .baseMask = 0x280000,
     .materialMask = 0x4280000,
     .forgeFilter = false,
     .pictureFromBag = false,
     .listInfoY = 80,
     .pickModeOffAtConfirm = false,
     .hasSpecialRecipe = false,
     .dropsCutPair = false,
     .drawsValueColumn = false},
    {.screen = CraftScreen::C,
     .slotCount = 4,
     .buttons = g_CraftSlotPositions,
     .pictures = {kPictures[0], kPictures[1], kPictures[2], kPictures[3]},
     .slideSteps = {kSteps[0], kSteps[1], kSteps[2], kSteps[3]},
     .idleMask = 0xC00000,
     .baseMask = 0x800000,
     .materialMask = 0x400000,
     .forgeFilter = false,
     .pictureFromBag = true,
     .listInfoY = 76,
     .pickModeOffAtConfirm = false,
     .hasSpecialRecipe = false,
     .dropsCutPair = false,
     .drawsValueColumn = true},
};

}  // namespace

// There is no range check; the table has entries for the three enum values only.
const CraftScreenLayout& CraftScreenLayoutOf(CraftScreen screen) {
  return kLayouts[static_cast<int>(screen)];
}
