/*
 * Runs one frame of a crafting screen's select phase. While idle, hovering a slot makes it the
 * active slot (Game.listRow), a left click enters pick mode for it so the list places into it, and
 * a right click returns the active slot's item. Once confirm starts the countdown in
 * Game.craftAnim[0], the pointer is pinned where it was at confirm, input is cleared, the slots
 * slide inward and CraftTimeline_Step advances the crafting. The frame draws and presents before
 * it acts on leave or confirm.
 */
#include "menus/craft_screen_select.h"

#include <algorithm>

#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "game/spine/game.h"
#include "game/ui/item_stat_lines.h"
#include "game/ui/screen_exit.h"
#include "menus/craft_globals.h"
#include "menus/craft_screen_layout.h"
#include "menus/craft_screen_list.h"
#include "menus/craft_slots.h"
#include "menus/craft_timeline.h"
#include "menus/menu_member_panels.h"
#include "menus/party_menu_tabs.h"
#include "platform/window.h"

namespace {

constexpr std::int32_t kDecorationAnims[] = {14, 15};
constexpr std::int32_t kTitleLabel = 5;
constexpr std::int32_t kMarkerLabel = 6;
constexpr std::int32_t kFirstSlotLabel = 10;
constexpr std::int32_t kConfirmButton = 13;
constexpr std::int32_t kLeaveButton = 14;
constexpr MenuPoint kPickPointer{520, 290};
constexpr std::int32_t kSlideFrames = 10;
constexpr MenuPoint kInfoAt{460, 80};
constexpr std::int32_t kInfoStatsX = 560;
constexpr std::int32_t kSlotInfoStatsY = 80;
// Button states of Button_UpdateLeftRight: a left click, a right click.
constexpr std::int32_t kLeftClickState = 0x20;
constexpr std::int32_t kRightClickState = 0x10;

// How far the slots have slid: none while idle, one step a frame for ten
// frames once the countdown runs.
std::int32_t SlideFrames(const Game& game) {
  const std::int32_t countdown = game.craftAnim[0];
  // The slide grows as the countdown falls below its start and is capped at ten. A countdown three
  // below the start gives three steps, and a countdown of zero means idle with no slide.
  return countdown == 0 ? 0 : std::min(CRAFT_COUNTDOWN_START - countdown, kSlideFrames);
}

MenuPoint Slid(MenuPoint at, MenuPoint step, std::int32_t frames) {
  return {at.x + step.x * frames, at.y + step.y * frames};
}

MenuPoint SlotButtonAt(const Game& game, const CraftScreenLayout& layout, int slot) {
  return Slid(layout.buttons[slot], layout.slideSteps[slot], SlideFrames(game));
}

void PlaceSlots(Game* game, const CraftScreenLayout& layout) {
  // Slots at or past slotCount, which is slot 3 on screen B, are never moved.
  for (int slot = 0; slot < layout.slotCount; ++slot) {
    if (Button* button = game->buttons[CRAFT_FIRST_SLOT_BUTTON + slot]) {
      const MenuPoint at = SlotButtonAt(*game, layout, slot);
      Button_Move(*button, at.x, at.y);
    }
    if (TextLabel* label = game->labels[kFirstSlotLabel + slot]) {
      // Pictures slide from their own points with the same step as their buttons, so each keeps
      // its offset from its button.
      const MenuPoint at = Slid(layout.pictures[slot], layout.slideSteps[slot], SlideFrames(*game));
      TextLabel_Move(*label, at.x, at.y);
    }
  }
}

void MoveMarker(Game* game, MenuPoint slot) {
  if (TextLabel* marker = game->labels[kMarkerLabel]) {
    // The marker sits two pixels up and left of the slot's button point.
    TextLabel_Move(*marker, slot.x - 2, slot.y - 2);
  }
}

void DrawSlotPicture(Game* game, const CraftScreenLayout& layout, int slot) {
  TextLabel* label = game->labels[kFirstSlotLabel + slot];
  if (label == nullptr || !CraftSlot_IsOccupied(*game, slot)) {
    return;
  }
  // Screen C reads the live bag record the slot points at; the other screens read the copy taken
  // at placing.
  const ItemRecord& item = layout.pictureFromBag
                               ? game->bag[static_cast<std::size_t>(game->craftMaterials[slot])]
                               : CraftMaterials[slot];
  label->frame = item.pictureFrame;
  TextLabel_Draw(*label, *game->backSurface, 0, 0);
}

void EnterPickMode(Game* game, MenuPoint slotAt, int slot) {
  // Pick mode starts with the list at its top and the pointer moved onto the list.
  game->itemHeld = 1;
  if (ScrollBar* bar = game->scrollBars[CRAFT_LIST_BAR]) {
    ScrollBar_SetPosV(*bar, 0);
  }
  plat::SetCursorPos(kPickPointer.x, kPickPointer.y);
  MoveMarker(game, slotAt);
  game->listRow = slot;
}

// The slots from the last to the first; returns the hovered slot, or -1.
int UpdateSlots(Game* game, const CraftScreenLayout& layout) {
  int hovered = -1;
  // Walking down from the last slot means that, where several buttons report hover, the lowest
  // slot number is the one returned.
  for (int slot = layout.slotCount - 1; slot >= 0; --slot) {
    Button* button = game->buttons[CRAFT_FIRST_SLOT_BUTTON + slot];
    if (button == nullptr) {
      continue;
    }
    Button_UpdateLeftRight(*button, *game->backSurface, game->mouseX, game->mouseY, 0, 0,
                           game->inputBits);
    DrawSlotPicture(game, layout, slot);
    const MenuPoint at = SlotButtonAt(*game, layout, slot);
    if (button->state == BTN_HOVER) {
      hovered = slot;
      // Outside pick mode, hovering moves the marker and the active slot; in pick mode both stay
      // on the slot being filled.
      if (game->itemHeld == 0) {
        MoveMarker(game, at);
        game->listRow = slot;
      }
    }
    // A left click enters pick mode for this slot even when pick mode is already on, which
    // switches the slot the list fills.
    if ((button->state & kLeftClickState) != 0) {
      EnterPickMode(game, at, slot);
    }
    // A right click outside pick mode returns the item of the active slot, Game.listRow.
    if ((button->state & kRightClickState) != 0 && game->itemHeld == 0) {
      CraftSlot_Return(game, game->listRow);
    }
  }
  return hovered;
}

void DrawCraftItemInfo(Game* game, const ItemRecord& item, std::int32_t statsY) {
  if (game->itemSprite != nullptr) {
    Sprite_SetPos(*game->itemSprite, kInfoAt.x, kInfoAt.y);
    Sprite_DrawFrame(*game->itemSprite, item.pictureFrame, *game->backSurface, 0, 0);
  }
  DrawItemStatLines(game, kInfoStatsX, statsY, &item);
}

void Confirm(Game* game, const CraftScreenLayout& layout) {
  // The pointer is saved per screen so the countdown frames can pin it there.
  g_CraftPointerSave[static_cast<int>(layout.screen)] = {game->mouseX, game->mouseY};
  // Only the forge leaves pick mode here; B and C keep Game.itemHeld as it was.
  if (layout.pickModeOffAtConfirm) {
    game->itemHeld = 0;
  }
  CraftTimeline_Start(game);
}

}  // namespace

void CraftSelect_RunFrame(Game* game, const CraftScreenLayout& layout) {
  if (game->backSurface == nullptr) {
    return;
  }
  // The party menu's bank makes the crafting widgets too; without the leave
  // button the screen could not be left.
  if (ScreenExitMissing(game, kLeaveButton, "crafting screen")) {
    CraftScreen_Leave(game);
    return;
  }
  Surface& back = *game->backSurface;
  // A nonzero countdown means confirm has started the crafting timeline.
  const bool idle = game->craftAnim[0] == 0;
  if (!idle) {
    const MenuPoint held = g_CraftPointerSave[static_cast<int>(layout.screen)];
    plat::SetCursorPos(held.x, held.y);
    // Clearing the input bits and pinning the mouse fields makes every button and the list below
    // see no clicks and the saved position during the countdown.
    game->inputBits = 0;
    game->mouseX = held.x;
    game->mouseY = held.y;
  }
  RunMenuSprites(game, {10, 11});
  for (const std::int32_t anim : kDecorationAnims) {
    if (game->anims[anim] != nullptr) {
      AnimWidget_Update(*game->anims[anim], back, nullptr);
    }
  }
  DrawMenuLabels(game, {kTitleLabel});
  PlaceSlots(game, layout);
  const int hovered = UpdateSlots(game, layout);
  // Hovering an empty slot shows the list's item instead.
  const bool slotHovered = hovered >= 0 && CraftSlot_IsOccupied(*game, hovered);
  UpdateMenuButton(game, kConfirmButton);
  UpdateMenuButton(game, kLeaveButton);
  if (idle) {
    // The slot marker is drawn only while idle.
    DrawMenuLabels(game, {kMarkerLabel});
  }
  if (ScrollBar* bar = game->scrollBars[CRAFT_LIST_BAR]) {
    ScrollBar_UpdateV(*bar, back, game->mouseX, game->mouseY, game->inputBits);
  }
  const std::int32_t listed = CraftList_Run(game, layout);
  // A hovered occupied slot's info takes the place of the list's item info.
  if (listed >= 0 && !slotHovered) {
    DrawCraftItemInfo(game, game->bag[static_cast<std::size_t>(listed)], layout.listInfoY);
  }
  if (slotHovered) {
    DrawCraftItemInfo(game, CraftMaterials[hovered], kSlotInfoStatsY);
  }
  if (idle) {
    if (game->cursorSprite != nullptr) {
      Sprite_SetPos(*game->cursorSprite, game->mouseX, game->mouseY);
      Sprite_DrawAnimated(*game->cursorSprite, back, 0, 0);
    }
  } else {
    // During the countdown the timeline steps instead of the cursor being drawn.
    CraftTimeline_Step(game, layout.screen);
  }
  if (game->display != nullptr) {
    Display_Present(*game->display);
  }
  // Leave takes priority over confirm. Confirm needs a base and a material and runs after
  // presenting, so the slide first shows on the next frame.
  if (MenuButtonReleased(game, kLeaveButton)) {
    CraftScreen_Leave(game);
  } else if (MenuButtonReleased(game, kConfirmButton) && CraftConfirmAllowed(*game)) {
    Confirm(game, layout);
  }
}
