#pragma once
// The party menu's globals, tables and pool numbers. The menu is built by
// script 0 of the bank named by text Game.stateArg (52): the script makes the
// widgets, the menu wires their callbacks and reads them by number. The same
// script makes the options, save, load and crafting pages' widgets, which run
// while the menu stays built.
#include <cstdint>

class Game;
struct CharacterRecord;
struct Sprite;

// A magic or item effect played from the menu (owned; null when none).
extern Sprite* g_MenuEffectSprite;
// The magic chosen in the magic tab and the one waiting for its target; -1
// none.
extern std::int32_t g_SelectedMagic;
extern std::int32_t g_PendingMenuMagic;

inline constexpr std::int32_t PARTY_MENU_TAB_COUNT = 7;
enum : std::int32_t {
  MENU_TAB_STATUS = 0,
  MENU_TAB_MAGIC = 1,
  MENU_TAB_EQUIPMENT = 2,
  MENU_TAB_ITEMS = 3,
  MENU_TAB_FORMATION = 4,
  MENU_TAB_JOURNAL = 5,
  MENU_TAB_SYSTEM = 6,
};

// Toggles.
inline constexpr std::int32_t MENU_TAB_TOGGLE = 0;           // 0-6, by tab
inline constexpr std::int32_t MENU_MEMBER_TOGGLE = 7;        // 7-12, by party slot
inline constexpr std::int32_t MENU_AUTO_OFF_TOGGLE = 13;     // 13-18, by party slot
inline constexpr std::int32_t MENU_AUTO_ON_TOGGLE = 19;      // 19-24, by party slot
inline constexpr std::int32_t MENU_ITEM_FILTER_TOGGLE = 25;  // 25-28
inline constexpr std::int32_t MENU_ITEM_FILTER_COUNT = 4;
// Buttons.
inline constexpr std::int32_t MENU_CLOSE_BUTTON = 0;
inline constexpr std::int32_t MENU_CRAFT_BUTTON = 1;
inline constexpr std::int32_t MENU_SAVE_BUTTON = 2;
inline constexpr std::int32_t MENU_LOAD_BUTTON = 3;
inline constexpr std::int32_t MENU_OPTIONS_BUTTON = 4;
inline constexpr std::int32_t MENU_QUIT_BUTTON = 5;
inline constexpr std::int32_t MENU_TITLE_BUTTON = 6;
inline constexpr std::int32_t MENU_MEMBER_BUTTON = 19;  // 19-24, by party slot
// Animation widgets.
inline constexpr std::int32_t MENU_HOVER_MARKER = 0;
inline constexpr std::int32_t MENU_PICKED_MARKER = 1;
inline constexpr std::int32_t MENU_MEMBER_ANIM = 2;  // 2-7, by party slot
inline constexpr std::int32_t MENU_ANIM_COUNT = 13;  // 0-12
// Labels, scroll bars, sprites.
inline constexpr std::int32_t MENU_ELEMENT_LABEL = 3;
inline constexpr std::int32_t MENU_BAG_BAR = 0;  // the bag lists of the equipment and items tabs
inline constexpr std::int32_t MENU_JOURNAL_BAR = 1;
inline constexpr std::int32_t MENU_FORMATION_SPRITE = 7;
inline constexpr std::int32_t MENU_JOURNAL_SPRITE = 8;
inline constexpr std::int32_t MENU_SYSTEM_SPRITE = 9;

// The member picture made by code.
inline constexpr std::int32_t MENU_PORTRAIT_PICTURE = 20;
inline constexpr std::int32_t MENU_PORTRAIT_X = 36;
inline constexpr std::int32_t MENU_PORTRAIT_Y = 86;
// Game.itemSprite's picture.
inline constexpr std::int32_t MENU_ITEM_PICTURE = 10;
// The field action the formation shows each member in.
inline constexpr std::int32_t MENU_MEMBER_ACTION = 14;

// Game.formationSwap's words.
enum : std::int32_t {
  SWAP_PICKED_SLOT = 0,
  SWAP_PICKED_PLACE = 1,
  SWAP_TARGET_SLOT = 2,
  SWAP_TARGET_PLACE = 3,
  SWAP_PICKED = 4,
};

struct MenuPoint {
  std::int32_t x;
  std::int32_t y;
};
struct CraftButtonFrames {
  std::int32_t normal;
  std::int32_t pressed;
};

inline constexpr std::int32_t FORMATION_PLACE_COUNT = 6;
inline constexpr std::int32_t CRAFT_SKILL_COUNT = 4;
// Where the animation of the member at each formation place stands, and
// where the place's markers are drawn.
extern const MenuPoint g_MenuFormationPositions[FORMATION_PLACE_COUNT];
extern const MenuPoint g_MenuFormationMarkers[FORMATION_PLACE_COUNT];
// The craft button's frames by special skill.
extern const CraftButtonFrames g_CraftButtonFrames[CRAFT_SKILL_COUNT];

// The member's formation place, held to 0-5 (the record keeps its value).
std::int32_t FormationPlaceOf(const CharacterRecord& member);
// The craft button's frames for a special skill; null (no skill) for one
// outside 0-3.
const CraftButtonFrames* CraftButtonFramesOf(std::int32_t specialSkill);

// Deletes g_MenuEffectSprite.
void DeleteMenuEffectSprite();

// Menu globals back to their state before any menu (tests).
void ResetPartyMenuGlobals();
