/*
 * Runs the equipment tab each frame in two modes chosen by game->itemHeld: browsing lists the
 * bag's wearable items, and choosing lists only those that fit the clicked slot and that the
 * member may use, where a click puts one on. A left click on an equipment row enters choosing mode
 * for slot row + 1; a right click leaves it. Items move between member.equipment and the bag, and
 * stats are recalculated every frame.
 */
#include "menus/menu_equip_tab.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "engine/anim_widget.h"
#include "engine/formatted_text.h"
#include "engine/input.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/text_surface.h"
#include "game/party/bag.h"
#include "game/party/bag_draw.h"
#include "game/party/character_stats.h"
#include "game/spine/game.h"
#include "game/ui/item_stat_lines.h"
#include "menus/bag_pick_list.h"
#include "menus/menu_member_panels.h"

namespace {

constexpr std::int32_t kEquipSprite = 6;
constexpr std::int32_t kRowLabel = 7;
constexpr std::int32_t kRows = 7;
constexpr std::int32_t kCandidateRows = 9;
constexpr std::int32_t kMenuInfoX = 562;
constexpr std::int32_t kMenuInfoY = 120;
// Equipping copies only the fields laid out before count; count itself is set apart.
constexpr std::size_t kBytesUpToCount = offsetof(ItemRecord, count);

std::int32_t EquipRowUnder(const Game* game) {
  const std::int32_t x = game->mouseX;
  const std::int32_t y = game->mouseY;
  if (x <= 298 || x >= 424) {
    return -1;
  }
  for (std::int32_t r = 0; r < kRows; ++r) {
    // Rows are 29 pixels apart and 25 tall with open edges. A y of 380 falls in row 1 (373 to
    // 399), while a y of 371 lies in the gap after row 0 and gives -1.
    if (344 + 29 * r < y && y < 370 + 29 * r) {
      return r;
    }
  }
  return -1;
}

// The equipment rows under the pointer: a left click starts choosing for the
// row, a right click takes its item off.
void ExamineEquipmentRows(Game* game, CharacterRecord& member) {
  const std::int32_t r = EquipRowUnder(game);
  if (r < 0) {
    return;
  }
  game->equipRow = r;
  if ((game->inputBits & MB_LEFT_CLICK) != 0) {
    game->listRow = r;
    game->itemHeld = 1;
    if (ScrollBar* bar = game->scrollBars[MENU_BAG_BAR]) {
      ScrollBar_SetPosV(*bar, 0);
    }
  } else if ((game->inputBits & MB_RIGHT_CLICK) != 0 && member.equipment[r + 1].count > 0) {
    TakeOffEquipment(game, member, r + 1);
  }
}

void ChooseCandidate(Game* game, CharacterRecord& member) {
  const std::int32_t s = game->listRow + 1;
  ScrollBar* bar = game->scrollBars[MENU_BAG_BAR];
  const int n = Bag_CountUsable(game->bag, member, MENU_EQUIPMENT_MASK, s);
  if (bar != nullptr) {
    ScrollBar_SetRange(*bar, n - kCandidateRows);
  }
  // Read after the range: an equip that shrank the list pulls the position
  // back, and the rows must follow it in the same frame.
  const std::int32_t position = bar == nullptr ? 0 : bar->position;
  bool equip = false;
  for (std::int32_t k = 0; k < kCandidateRows; ++k) {
    if (455 < game->mouseX && game->mouseX < 660 && 301 + 26 * k < game->mouseY &&
        game->mouseY < 327 + 26 * k) {
      game->pickCounter = k;
      equip = (game->inputBits & MB_LEFT_CLICK) != 0;
    }
  }
  // Past the last candidate nothing is equipped and the row is pulled back. With 3 candidates at
  // position 0, a pointer on row 5 sets pickCounter to 2.
  if (n <= game->pickCounter + position) {
    equip = false;
    game->pickCounter = n - 1 > 0 ? n - 1 : 0;
  }
  const int idx =
      Bag_FindNthUsable(game->bag, member, MENU_EQUIPMENT_MASK, s, game->pickCounter + position);
  if (idx >= 0) {
    const std::int32_t hovered = EquipRowUnder(game);
    // A filled equipment row under the pointer shows its worn item instead of the candidate.
    const ItemRecord& shown = hovered >= 0 && member.equipment[hovered + 1].count > 0
                                  ? member.equipment[hovered + 1]
                                  : game->bag[static_cast<std::size_t>(idx)];
    DrawItemInfo(game, shown, false);
    if (equip) {
      EquipFromBag(game, member, s, idx);
    }
  }
  if (AnimWidget* highlight = game->anims[MENU_BAG_HIGHLIGHT_ANIM]) {
    if (highlight->sprite != nullptr) {
      Sprite_SetPos(*highlight->sprite, highlight->sprite->x, 301 + 26 * game->pickCounter);
    }
    AnimWidget_Update(*highlight, *game->backSurface, nullptr);
  }
  Bag_DrawUsableList(game, position, 485, 304, kCandidateRows, member, MENU_EQUIPMENT_MASK, s);
  // A right click leaves choosing mode after this frame's drawing; the same click may also have
  // taken off the hovered row's item in ExamineEquipmentRows.
  if ((game->inputBits & MB_RIGHT_CLICK) != 0) {
    game->itemHeld = 0;
  }
}

}  // namespace

bool TakeOffEquipment(Game* game, CharacterRecord& member, std::int32_t s) {
  ItemRecord& worn = member.equipment[s];
  if (!AddInventoryItem(game->bag, worn, 1)) {
    return false;
  }
  // Only the count marks the slot empty; the other bytes stay until the next equip overwrites
  // them.
  worn.count = 0;
  return true;
}

bool EquipFromBag(Game* game, CharacterRecord& member, std::int32_t s, std::int32_t idx) {
  ItemRecord& worn = member.equipment[s];
  // Taking the old item off first puts it in the bag before the new one leaves it; a full bag
  // stops the swap with nothing changed.
  if (worn.count > 0 && !TakeOffEquipment(game, member, s)) {
    return false;
  }
  ItemRecord& bagSlot = game->bag[static_cast<std::size_t>(idx)];
  std::memcpy(&worn, &bagSlot, kBytesUpToCount);
  worn.count = 1;
  bagSlot.count -= 1;
  return true;
}

void DrawItemInfo(Game* game, const ItemRecord& item, bool twoColourDescription) {
  Surface& back = *game->backSurface;
  if (game->itemSprite != nullptr) {
    Sprite_SetPos(*game->itemSprite, 460, kMenuInfoY);
    Sprite_DrawFrame(*game->itemSprite, item.pictureFrame, back, 0, 0);
  }
  if (item.descTextId < 0) {
    DrawItemStatLines(game, kMenuInfoX, kMenuInfoY, &item);
  } else if (twoColourDescription) {
    const char* text = MenuText(game, item.descTextId);
    char line[TEXT_BUFFER_SIZE];
    // Drawn black, then white one pixel right and down over it, giving a shadowed line; snprintf
    // cuts text longer than the buffer.
    std::snprintf(line, sizeof line, "-c000000000%s", text);
    DrawFormattedTextRows(line, kMenuInfoX, kMenuInfoY, back, 0, 0);
    std::snprintf(line, sizeof line, "-c255255255%s", text);
    DrawFormattedTextRows(line, kMenuInfoX + 1, kMenuInfoY + 1, back, 0, 0);
  } else {
    DrawFormattedResTextRows(item.descTextId, kMenuInfoX, kMenuInfoY, back, 0, 0);
  }
}

void UpdateEquipTab(Game* game) {
  if (game->backSurface == nullptr || MenuMemberOf(game) == nullptr) {
    return;
  }
  RunMemberTabCommon(game, kEquipSprite);
  UpdateMemberButtons(game);
  CharacterRecord& member = *MenuMemberOf(game);
  if (ScrollBar* bar = game->scrollBars[MENU_BAG_BAR]) {
    ScrollBar_UpdateV(*bar, *game->backSurface, game->mouseX, game->mouseY, game->inputBits);
  }
  if (TextLabel* label = game->labels[kRowLabel]) {
    // The label marks game->equipRow as ExamineEquipmentRows left it in the previous frame, so it
    // follows the pointer one frame late.
    TextLabel_Move(*label, label->x, 343 + 29 * game->equipRow);
    TextLabel_Draw(*label, *game->backSurface, 0, 0);
  }
  ExamineEquipmentRows(game, member);
  // Browsing mode sets the range from the count of all wearable items, shows 9 rows, and leaves
  // the pick list's hovered index unused.
  if (game->itemHeld == 0) {
    if (ScrollBar* bar = game->scrollBars[MENU_BAG_BAR]) {
      ScrollBar_SetRange(*bar, Bag_CountByMask(game->bag, MENU_EQUIPMENT_MASK) - kCandidateRows);
    }
    Bag_DrawPickList(game, game->scrollBars[MENU_BAG_BAR], 485, 304, kCandidateRows,
                     MENU_EQUIPMENT_MASK, false);
  } else {
    ChooseCandidate(game, member);
  }
  // Recalculated every frame after any equip or take-off, so the panels drawn next show the new
  // stats.
  RecalcEquipStats(member);
  DrawMemberPanels(game, member, MEMBER_PANELS_MAGIC);
}
