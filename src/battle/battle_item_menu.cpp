/*
 * Runs the battle item menu once a frame. UpdateBattleItemMenu first updates the frame label, the
 * two page buttons and the three category toggles. It then maps the selected toggle to a category
 * mask, recomputes g_BattleMenuLastPage from the bag, and turns the page. Next it draws the page's
 * rows through DrawBagItemPage and DrawItemListPage. A hovered row adds its description and stat
 * lines, and a left click with a selected member sets the item's target mode and begins targeting.
 * The page and last page are battle globals, so the last page must be recomputed before
 * TurnItemPage clamps against it.
 */
#include "battle/battle_item_menu.h"

#include <algorithm>

#include "battle/battle_globals.h"
#include "battle/battle_menu_lines.h"
#include "battle/battle_ring.h"
#include "battle/battle_target_modes.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/text_label.h"
#include "engine/toggle_button.h"
#include "game/party/bag.h"
#include "game/party/bag_draw.h"
#include "game/spine/game.h"
#include "game/ui/item_stat_lines.h"
#include "game/world/actor.h"

namespace {

// Label and button indices passed to DrawMenuLabel and UpdateMenuButton.
constexpr int kFrameLabel = 6;
constexpr int kPageBack = 4;
constexpr int kPageForward = 5;
constexpr int kCategoryCount = 3;
// Pixel distance between drawn rows: row 5 sits 120 px below list.y.
constexpr std::int32_t kRowHeight = 24;

// The selected category, -1 when no toggle is selected.
int SelectedCategory(const Game* game) {
  // Returns the lowest selected index if more than one toggle reports selected.
  for (int i = 0; i < kCategoryCount; ++i) {
    if (game->toggles[i] != nullptr && game->toggles[i]->selected != 0) {
      return i;
    }
  }
  return -1;
}

// Must run before TurnItemPage, which reads the click state these updates leave.
void UpdateWidgets(Game* game, Surface& back) {
  DrawMenuLabel(game, kFrameLabel);
  UpdateMenuButton(game, kPageBack, game->inputBits);
  UpdateMenuButton(game, kPageForward, game->inputBits);
  for (int i = 0; i < kCategoryCount; ++i) {
    if (game->toggles[i] != nullptr) {
      ToggleButton_Update(*game->toggles[i], back, g_BattlePointerX, g_BattlePointerY, 0, 0,
                          game->inputBits);
    }
  }
}

// Battle items stop at their last page only when paging forward; the other
// categories are held to it every frame.
void TurnItemPage(const Game* game, int category) {
  // Paging back stops at page 0.
  if (MenuButtonClicked(game, kPageBack)) {
    g_BattleMenuPage = std::max(g_BattleMenuPage - 1, 0);
  }
  // In category 0 a page already past the last one, left over from another category, is not pulled
  // back.
  if (category == 0) {
    if (MenuButtonClicked(game, kPageForward) && g_BattleMenuPage < g_BattleMenuLastPage) {
      ++g_BattleMenuPage;
    }
    return;
  }
  if (MenuButtonClicked(game, kPageForward)) {
    ++g_BattleMenuPage;
  }
  // Example: page 3 with a last page of 1 becomes 1.
  g_BattleMenuPage = std::min(g_BattleMenuPage, g_BattleMenuLastPage);
}

}  // namespace

std::int32_t BattleLastPage(std::int32_t count) {
  // Integer division truncates toward zero: 13 entries give 12/6 = 2 (pages 0..2), 6 give 0, and 0
  // give -1/6 = 0.
  return (count - 1) / BATTLE_MENU_PAGE_ROWS;
}

std::int32_t DrawItemListPage(Game* game, const ItemListPage& list) {
  if (game->backSurface == nullptr) {
    return -1;
  }
  // Index of the page's first matching entry, in 64 bits so page * 6 cannot overflow.
  const std::int64_t first = std::int64_t{list.page} * BATTLE_MENU_PAGE_ROWS;
  std::int64_t entry = 0;
  std::int32_t hovered = -1;
  for (int i = 0; i < BAG_SLOT_COUNT; ++i) {
    const ItemRecord& slot = game->bag[static_cast<std::size_t>(i)];
    // A mask of 0 matches no slot, so nothing is drawn and -1 is returned.
    if (slot.count <= 0 || (slot.type & list.mask) == 0 || (list.usableOnly && slot.usable == 0)) {
      continue;
    }
    // entry counts matching slots across the whole bag. On page 1, entries 0..5 are skipped, 6..11
    // become rows 0..5, and entry 12 ends the loop.
    const std::int64_t row = entry++ - first;
    if (row < 0) {
      continue;
    }
    if (row >= BATTLE_MENU_PAGE_ROWS) {
      break;
    }
    const std::int32_t y = list.y + kRowHeight * static_cast<std::int32_t>(row);
    const bool over = IsEntryHovered(list.x, y);
    if (over) {
      // The bag index is kept, not the row. If several rows report hovered, the last one wins.
      hovered = i;
    }
    DrawListEntry(*game->backSurface, list.x, y, ItemDisplayName(&game->textRes, slot), slot.count,
                  over);
  }
  return hovered;
}

std::int32_t DrawBagItemPage(Game* game, std::int32_t mask) {
  // The page comes from the global, at the battle list's fixed position, usable items only.
  return DrawItemListPage(game, {g_BattleMenuPage, BATTLE_LIST_X, BATTLE_LIST_Y, mask, true});
}

void UpdateBattleItemMenu(Game* game) {
  // Without a back surface, nothing updates, not even the widgets.
  if (game->backSurface == nullptr) {
    return;
  }
  UpdateWidgets(game, *game->backSurface);
  const int category = SelectedCategory(game);
  const std::int32_t mask = category < 0 ? 0 : ITEM_MENU_MASKS[category];
  // Recomputed every frame, because the category and the bag contents can change.
  g_BattleMenuLastPage = BattleLastPage(Bag_CountByMaskFlagged(game->bag, mask));
  TurnItemPage(game, category);
  const std::int32_t hovered = DrawBagItemPage(game, mask);
  // With no hovered row, the description and the click are both skipped.
  if (hovered < 0) {
    return;
  }
  DrawMenuLabel(game, BATTLE_DESCRIPTION_LABEL);
  DrawItemStatLines(game, BATTLE_DESCRIPTION_X, BATTLE_DESCRIPTION_Y,
                    &game->bag[static_cast<std::size_t>(hovered)]);
  // May be null, and the click is then ignored.
  Actor* member = SelectedMember(game);
  // An item the tables give no kind stays in the menu, as a magic does.
  if ((game->inputBits & MB_LEFT_CLICK) != 0 && member != nullptr &&
      SetItemTargetMode(game, hovered)) {
    BeginTargeting(game, *member);
  }
}
