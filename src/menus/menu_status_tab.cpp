/*
 * Runs one frame of the party menu's status tab and handles its craft button. UpdateStatusTab runs
 * the widgets, then draws the member panels in the status layout, the learned magic names and, for
 * skills 2 and 3, the skill tier. It checks the craft button last. RunCraftAction picks the action
 * by the member's special skill. Skills 0 to 2 prepare a crafting screen from kCraftScreens:
 * state, intro picture, label frame and slot positions. Skill 3 sets the merchant shop and script
 * variable and releases the close button, so the menu ends in the same frame.
 */
#include "menus/menu_status_tab.h"

#include <cstdio>

#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/formatted_text.h"
#include "engine/script_vars.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/text_surface.h"
#include "game/party/bag.h"
#include "game/spine/game.h"
#include "game/tables/battle_records.h"
#include "game/world/field_merchant.h"
#include "menus/craft_screen_list.h"
#include "menus/craft_slots.h"
#include "menus/menu_magic_tab.h"
#include "menus/menu_member_panels.h"
#include "menus/party_menu_tabs.h"

// One position per material slot. The B table differs only in slot 0, which moves from x 64 to x
// 154.
const MenuPoint g_CraftSlotPositions[CRAFT_SLOT_COUNT] = {
    {64, 90}, {64, 310}, {244, 310}, {244, 90}};
const MenuPoint g_CraftSlotPositionsB[CRAFT_SLOT_COUNT] = {
    {154, 90}, {64, 310}, {244, 310}, {244, 90}};

namespace {

constexpr std::int32_t kStatusSprite = 4;
constexpr std::int32_t kSkillText = 405;
constexpr std::int32_t kMerchantSkill = 3;
constexpr std::int32_t kIntroAnim = 13;
constexpr std::int32_t kIntroX = 102;
constexpr std::int32_t kIntroY = 150;
constexpr std::int32_t kIntroTicksPerFrame = 2;
constexpr std::int32_t kSlotMarkerLabel = 6;
constexpr std::int32_t kScreenLabel = 5;
// Mask passed to Bag_CountByMask to size the crafting list.
constexpr std::int32_t kEquipmentMask = 0x70000;

// The per-screen differences. Everything else EnterCraftScreen sets up is shared by all three
// screens.
struct CraftScreen {
  std::int32_t state;
  std::int32_t introPicture;
  std::int32_t labelFrame;
  const MenuPoint* slots;
};
// Indexed by special skill: 0 is the forge, 1 is crafting B, 2 is crafting C.
constexpr CraftScreen kCraftScreens[] = {
    {GS_FORGE, 308, 2, g_CraftSlotPositions},
    {GS_CRAFT_B, 307, 1, g_CraftSlotPositionsB},
    {GS_CRAFT_C, 306, 0, g_CraftSlotPositions},
};

// Deletes whatever anim 13 held before storing the new widget there, so repeated entries do not
// stack intros. The new widget plays once at (102, 150), two ticks per frame.
void ShowIntro(Game* game, std::int32_t picture) {
  AnimWidget_Delete(game->anims[kIntroAnim]);
  auto* intro = new AnimWidget;
  AnimWidget_Construct(*intro);
  AnimWidget_Setup(*intro, picture, kIntroX, kIntroY, AWM_ONCE, 1, kIntroTicksPerFrame);
  game->anims[kIntroAnim] = intro;
}

// Resets the crafting state: the first craft anim counter and the phase are zeroed, every material
// slot becomes -1 (empty) and nothing is held. It then moves the slot buttons to this screen's
// positions.
void EnterCraftScreen(Game* game, const CraftScreen& screen) {
  game->state = screen.state;
  game->craftAnim[0] = 0;
  game->craftPhase = 0;
  ShowIntro(game, screen.introPicture);
  for (std::int32_t& material : game->craftMaterials) {
    material = -1;
  }
  game->itemHeld = 0;
  for (std::int32_t s = 0; s < CRAFT_SLOT_COUNT; ++s) {
    if (Button* button = game->buttons[CRAFT_FIRST_SLOT_BUTTON + s]) {
      Button_Move(*button, screen.slots[s].x, screen.slots[s].y);
    }
  }
  // The marker frames slot 0, 2 pixels up and to the left of its position.
  if (TextLabel* marker = game->labels[kSlotMarkerLabel];
      marker != nullptr && marker->sprite != nullptr) {
    Sprite_SetPos(*marker->sprite, screen.slots[0].x - 2, screen.slots[0].y - 2);
  }
  if (TextLabel* label = game->labels[kScreenLabel]) {
    label->frame = screen.labelFrame;
  }
  if (ScrollBar* bar = game->scrollBars[CRAFT_LIST_BAR]) {
    // The scroll range is how many more matching bag items there are than list rows fit.
    ScrollBar_SetRange(*bar, Bag_CountByMask(game->bag, kEquipmentMask) - CRAFT_LIST_ROWS);
  }
}

// n counts only learned magic, so unlearned entries leave no gap. For example, learned indices 0,
// 4 and 9 fill list places 0, 1 and 2.
void DrawLearnedNames(Game* game, const CharacterRecord& member) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < CHARACTER_MAGIC_COUNT; ++i) {
    if (const MagicRecord* magic = LearnedMagic(member, i)) {
      const MenuPoint at = LearnedMagicPlace(n++);
      DrawMenuTextPair(game, MenuText(game, magic->nameTextId), at.x, at.y, "-c255255255",
                       "-c000000000", -1, 2, 4);
    }
  }
}

// Only skills 2 and 3 show a tier. The tier is shown from 1, so a skillTier of 0 prints text 405
// followed by "1". The red pass lies one pixel up and to the left of the first.
void DrawSkillTier(Game* game, const CharacterRecord& member) {
  if (member.specialSkill != 2 && member.specialSkill != kMerchantSkill) {
    return;
  }
  Surface& back = *game->backSurface;
  const char* name = MenuText(game, kSkillText);
  const int tier = static_cast<int>(member.skillTier) + 1;
  char line[TEXT_BUFFER_SIZE];
  std::snprintf(line, sizeof line, "-c150000150%s%d", name, tier);
  DrawFormattedText(line, 320, 244, back, 2, 4);
  std::snprintf(line, sizeof line, "-c255000000%s%d", name, tier);
  DrawFormattedText(line, 319, 243, back, 2, 4);
}

}  // namespace

// Skills 0 to 2 choose a row of kCraftScreens. Skill 3 sets the shop to tier + 1 and releases the
// close button so the menu closes. Other values fall through and do nothing.
void RunCraftAction(Game* game, const CharacterRecord& member) {
  if (member.specialSkill >= 0 && member.specialSkill < kMerchantSkill) {
    EnterCraftScreen(game, kCraftScreens[member.specialSkill]);
  } else if (member.specialSkill == kMerchantSkill) {
    g_MerchantShop = member.skillTier + 1;
    g_ScriptVars[SCRIPT_VAR_MERCHANT_TRADE] = 1;
    if (Button* close = game->buttons[MENU_CLOSE_BUTTON]) {
      close->state = BTN_RELEASED;
    }
  }
}

// Returns without drawing when there is no back surface or no valid member.
void UpdateStatusTab(Game* game) {
  CharacterRecord* member = MenuMemberOf(game);
  if (game->backSurface == nullptr || member == nullptr) {
    return;
  }
  RunMenuSprites(game, {0, 1, 2, kStatusSprite});
  // This range runs from the tab toggles through the last member toggle, so it includes the member
  // toggles. RunMemberTabCommon covers only the tabs.
  UpdateMenuToggles(game, MENU_TAB_TOGGLE, MENU_MEMBER_TOGGLE + PARTY_SLOT_COUNT - 1);
  DrawMenuLabels(game, {0, 1, 2, 3});
  UpdateMenuButton(game, MENU_CLOSE_BUTTON);
  UpdateMenuButton(game, MENU_CRAFT_BUTTON);
  member = MenuMemberOf(game);  // a member toggle may have chosen another
  DrawMemberPanels(game, *member, MEMBER_PANELS_STATUS);
  DrawLearnedNames(game, *member);
  DrawSkillTier(game, *member);
  // The craft button is read after drawing, so its release takes effect once this frame's panels
  // are already drawn.
  if (Button* craft = game->buttons[MENU_CRAFT_BUTTON];
      craft != nullptr && craft->state == BTN_RELEASED) {
    RunCraftAction(game, *member);
  }
}
