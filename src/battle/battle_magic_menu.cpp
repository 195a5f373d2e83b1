/*
 * Runs and draws the battle magic menu for the selected party member. UpdateBattleMagicMenu first
 * works out the last page from the entry count. It then uses the sign of Game.battleMenuSel to
 * choose between the magic list (negative) and the summon-item list, where battleMenuSel doubles
 * as the summon page. Both lists draw through DrawBattleMagicList and store their hovered entry in
 * g_BattleEffect. A left click on an entry the member can use sets the action kind or target mode
 * and starts targeting. Choosing the summoner's special row sets battleMenuSel to 0, which
 * switches later frames to the summon list.
 */
#include "battle/battle_magic_menu.h"

#include <algorithm>

#include "battle/battle_action_kind.h"
#include "battle/battle_globals.h"
#include "battle/battle_item_menu.h"
#include "battle/battle_magic_play.h"
#include "battle/battle_menu_lines.h"
#include "battle/battle_ring.h"
#include "battle/battle_target_modes.h"
#include "engine/input.h"
#include "game/party/bag.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"

namespace {

constexpr int kMagicFrameLabel = 15;
constexpr int kSummonFrameLabel = 16;
// Pool entries of the two pairs of page-turn buttons. The magic pair is given no input while the
// summon list is open.
constexpr int kMagicPageBack = 6;
constexpr int kMagicPageForward = 7;
constexpr int kSummonPageBack = 8;
constexpr int kSummonPageForward = 9;
constexpr std::int32_t kMagicRowHeight = 22;
constexpr std::int32_t kSummonListX = 463;
constexpr std::int32_t kSummonListY = 306;
// Values of CharacterRecord.specialSkill that give a special row. Only kSkillSummon opens the
// summon list instead of targeting.
constexpr std::int32_t kSkillSummon = 2;
constexpr std::int32_t kSkillAlt = 4;
constexpr std::int32_t kSkillPlain = 5;
constexpr const char* kCaptionCopyColour = "-c255255255";

// A slot counts only when its magic exists and its required level is at or below the member's.
// Slots that fail this test are skipped in both counting and drawing, so list positions and slot
// numbers can differ.
const MagicRecord* UsableMagic(const CharacterRecord& member, int slot) {
  const MagicRecord* magic = FindMagic(member.magics[slot]);
  return magic != nullptr && magic->requiredLevel <= member.level ? magic : nullptr;
}

// With no magic record for the kind, the row shows cost 0 and CanPay refuses it.
const MagicRecord* SpecialMagic(const CharacterRecord& member) {
  return FindMagic(SpecialSkillMagic(member.specialSkill));
}

bool CanPay(const CharacterRecord& member, const MagicRecord* magic) {
  return magic != nullptr && member.mp >= magic->mpCost;
}

// Back one page, not below 0; forward one; then held to the last page.
void TurnPage(Game* game, int back, int forward, std::int32_t& page, std::int32_t lastPage) {
  if (MenuButtonClicked(game, back)) {
    page = std::max(page - 1, 0);
  }
  // The INT32_MAX test keeps the increment from overflowing. Example: on page 0 with both buttons
  // clicked, the page goes to 0, then 1, then is held to lastPage.
  if (MenuButtonClicked(game, forward) && page < INT32_MAX) {
    ++page;
  }
  page = std::min(page, lastPage);
}

void ChooseSpecialSkill(Game* game, Actor& member) {
  const CharacterRecord& record = *member.record;
  // battleMenuSel 0 makes UpdateBattleMagicMenu take the summon branch from the next frame,
  // starting on summon page 0.
  if (record.specialSkill == kSkillSummon) {
    game->battleMenuSel = 0;
    return;
  }
  g_BattleActionKind = record.specialSkill == kSkillAlt ? BA_SPECIAL_SKILL_ALT : BA_SPECIAL_SKILL;
  BeginTargeting(game, member);
}

void UpdateMagicList(Game* game, Actor& member) {
  const CharacterRecord& record = *member.record;
  const bool special = HasSpecialRow(record);
  UpdateMenuButton(game, kMagicPageBack, game->inputBits);
  UpdateMenuButton(game, kMagicPageForward, game->inputBits);
  TurnPage(game, kMagicPageBack, kMagicPageForward, g_BattleMenuPage, g_BattleMenuLastPage);
  std::int32_t hovered = DrawBattleMagicList(game, true, special);
  g_BattleEffect = hovered;
  const bool click = (game->inputBits & MB_LEFT_CLICK) != 0;
  // The special row is chosen only when the member can pay its MP. Otherwise hovered 0 falls
  // through, becomes -1 below, and the frame ends there.
  if (hovered == 0 && special && click && CanPay(record, SpecialMagic(record))) {
    ChooseSpecialSkill(game, member);
    return;
  }
  // This turns hovered into a magic slot index. Example: with special set, hovering slot 3 returns
  // 4, which becomes 3 here.
  if (special) {
    --hovered;
  }
  if (hovered < 0) {
    return;
  }
  // hovered now indexes record.magics directly, not a list position.
  const std::int32_t magic = record.magics[hovered];
  DrawMenuLabel(game, BATTLE_DESCRIPTION_LABEL);
  DrawMagicDescription(game, BATTLE_DESCRIPTION_X, BATTLE_DESCRIPTION_Y, magic);
  // A magic the tables give no kind stays in the menu: targeting would
  // launch the kind left from the last command.
  if (click && CanPay(record, FindMagic(magic)) && SetMagicTargetMode(game, magic)) {
    BeginTargeting(game, member);
  }
}

void UpdateSummonList(Game* game, Actor& member) {
  const std::int32_t lastPage = BattleLastPage(Bag_CountByMask(game->bag, SUMMON_ITEM_MASK));
  // The magic list's buttons get input bits 0, so they are drawn but cannot be clicked while
  // summons show.
  UpdateMenuButton(game, kMagicPageBack, 0);
  UpdateMenuButton(game, kMagicPageForward, 0);
  DrawMenuLabel(game, kSummonFrameLabel);
  UpdateMenuButton(game, kSummonPageBack, game->inputBits);
  UpdateMenuButton(game, kSummonPageForward, game->inputBits);
  // battleMenuSel acts as the summon page here, held to the last page of the bag's summon items.
  TurnPage(game, kSummonPageBack, kSummonPageForward, game->battleMenuSel, lastPage);
  // The magic list is drawn behind the summon list without hover, so it reports no entry.
  DrawBattleMagicList(game, false, HasSpecialRow(*member.record));
  const std::int32_t hovered = DrawSummonItemPage(game);
  g_BattleEffect = hovered;
  // Any hovered summon item is chosen on click, with no MP check; g_BattleEffect holds its bag
  // index.
  if (hovered >= 0 && (game->inputBits & MB_LEFT_CLICK) != 0) {
    g_BattleActionKind = BA_SUMMON;
    BeginTargeting(game, member);
  }
}

}  // namespace

bool HasSpecialRow(const CharacterRecord& member) {
  return member.specialSkill == kSkillSummon || member.specialSkill == kSkillAlt ||
         member.specialSkill == kSkillPlain;
}

// The count fixes the last page, so it must match what DrawBattleMagicList draws: the special row
// plus each slot that UsableMagic accepts.
std::int32_t CountBattleMagicEntries(const CharacterRecord& member) {
  std::int32_t count = HasSpecialRow(member) ? 1 : 0;
  for (int slot = 0; slot < CHARACTER_MAGIC_COUNT; ++slot) {
    if (UsableMagic(member, slot) != nullptr) {
      ++count;
    }
  }
  return count;
}

void UpdateBattleMagicMenu(Game* game) {
  // Cleared on every frame of the menu, before the member check, so it is 0 even with no member
  // selected.
  g_BattleDamageBonus = 0;
  DrawMenuLabel(game, kMagicFrameLabel);
  Actor* member = SelectedMember(game);
  if (member == nullptr) {
    return;
  }
  g_BattleMenuLastPage = BattleLastPage(CountBattleMagicEntries(*member->record));
  if (game->battleMenuSel < 0) {
    UpdateMagicList(game, *member);
  } else {
    UpdateSummonList(game, *member);
  }
}

std::int32_t DrawBattleMagicList(Game* game, bool hover, bool special) {
  Actor* member = SelectedMember(game);
  if (member == nullptr || game->backSurface == nullptr) {
    return -1;
  }
  const CharacterRecord& record = *member->record;
  Surface& back = *game->backSurface;
  // List position at the top of the page, kept in 64 bits so page × rows cannot overflow. With six
  // rows, page 2 starts at entry 12.
  const std::int64_t first = std::int64_t{g_BattleMenuPage} * BATTLE_MENU_PAGE_ROWS;
  std::int32_t hovered = -1;
  // Draws listed entry `entry` when it is on the page; true when hovered.
  const auto drawEntry = [&](std::int64_t entry, std::string_view name, std::int32_t cost) {
    // Entries off this page still advance the position but are neither drawn nor hovered.
    const std::int64_t row = entry - first;
    if (row < 0 || row >= BATTLE_MENU_PAGE_ROWS) {
      return false;
    }
    const std::int32_t y = BATTLE_LIST_Y + kMagicRowHeight * static_cast<std::int32_t>(row);
    const bool over = hover && IsEntryHovered(BATTLE_LIST_X, y);
    DrawListEntry(back, BATTLE_LIST_X, y, name, cost, over);
    return over;
  };
  std::int64_t entry = 0;
  if (special) {
    const MagicRecord* magic = SpecialMagic(record);
    // Name texts lie two apart per kind: kind 4 reads text 558.
    const std::int32_t nameText = SPECIAL_SKILL_TEXT_BASE + 2 * record.specialSkill;
    if (drawEntry(entry, BattleText(nameText), magic == nullptr ? 0 : magic->mpCost)) {
      hovered = 0;
    }
    // The special row takes position 0, so magics start at position 1 and the special row appears
    // only on page 0.
    ++entry;
  }
  for (int slot = 0; slot < CHARACTER_MAGIC_COUNT; ++slot) {
    const MagicRecord* magic = UsableMagic(record, slot);
    if (magic == nullptr) {
      continue;
    }
    // The position advances only for usable magics, so rows stay packed while the reported value
    // keeps the slot number.
    if (drawEntry(entry++, BattleText(magic->nameTextId), magic->mpCost)) {
      hovered = slot + (special ? 1 : 0);
    }
  }
  return hovered;
}

std::int32_t DrawSummonItemPage(Game* game) {
  return DrawItemListPage(
      game, {game->battleMenuSel, kSummonListX, kSummonListY, SUMMON_ITEM_MASK, false});
}

void DrawMagicDescription(Game* game, std::int32_t x, std::int32_t y, std::int32_t magic) {
  const MagicRecord* record = FindMagic(magic);
  if (record == nullptr || record->captionTextId < 0 || game->backSurface == nullptr) {
    return;
  }
  const std::string_view caption = BattleText(record->captionTextId);
  DrawBattleLine(*game->backSurface, NameLine(BATTLE_SHADOW_COLOUR, caption), x, y);
  DrawBattleLine(*game->backSurface, NameLine(kCaptionCopyColour, caption), x + 1, y + 1);
}
