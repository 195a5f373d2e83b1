/*
 * Holds the menu's changing state (the effect sprite and the chosen and pending magic) and its
 * constant layout tables. It also provides lookups that keep the table indices in range:
 * FormationPlaceOf for the formation tables and CraftButtonFramesOf for the craft frames.
 */
#include "menus/party_menu_globals.h"

#include <algorithm>

#include "engine/sprite.h"
#include "game/tables/character_record.h"

Sprite* g_MenuEffectSprite = nullptr;
std::int32_t g_SelectedMagic = -1;
std::int32_t g_PendingMenuMagic = -1;

const MenuPoint g_MenuFormationPositions[FORMATION_PLACE_COUNT] = {
    {258, 402}, {329, 303}, {452, 254}, {371, 479}, {436, 371}, {569, 305}};
const MenuPoint g_MenuFormationMarkers[FORMATION_PLACE_COUNT] = {
    {140, 331}, {212, 234}, {337, 186}, {256, 412}, {320, 303}, {453, 238}};
const CraftButtonFrames g_CraftButtonFrames[CRAFT_SKILL_COUNT] = {
    {31, 32}, {23, 24}, {3, 4}, {15, 16}};

// Example: a formationSlot of 9 gives 5 and -2 gives 0.
std::int32_t FormationPlaceOf(const CharacterRecord& member) {
  // Tables, saves and scripts may hold any number here.
  return std::clamp(member.formationSlot, 0, FORMATION_PLACE_COUNT - 1);
}

const CraftButtonFrames* CraftButtonFramesOf(std::int32_t specialSkill) {
  // Example: skill 2 gives {3, 4}, while 4 or -1 give null.
  if (specialSkill < 0 || specialSkill >= CRAFT_SKILL_COUNT) {
    return nullptr;
  }
  return &g_CraftButtonFrames[specialSkill];
}

void DeleteMenuEffectSprite() {
  Sprite_Delete(g_MenuEffectSprite);
  g_MenuEffectSprite = nullptr;
}

// Deleting the sprite also clears the pointer, so this can run more than once.
void ResetPartyMenuGlobals() {
  DeleteMenuEffectSprite();
  g_SelectedMagic = -1;
  g_PendingMenuMagic = -1;
}
