#pragma once
// The battle's magic menu: the selected member's usable magics, six to a
// page, after a special-skill row for skills 2, 4 and 5; and, for skill 2,
// the list of summon items that its special row opens.
#include <cstdint>

class Game;
struct CharacterRecord;

inline constexpr std::int32_t SUMMON_ITEM_MASK = 0x2000000;
// The first of the special rows' names: text 550 + 2 x kind.
inline constexpr std::int32_t SPECIAL_SKILL_TEXT_BASE = 550;

// Whether the member's special skill has a row in the menu.
bool HasSpecialRow(const CharacterRecord& member);
// Entries of the magic list: usable magics (in 0..999, at or below the
// member's level) and the special row.
std::int32_t CountBattleMagicEntries(const CharacterRecord& member);

// Menu mode 1, once a frame while the menu is open.
void UpdateBattleMagicMenu(Game* game);
// Draws page g_BattleMenuPage of the selected member's list; with `special`
// row 0 is the special row (on page 0 only). The entry hovered (with `hover`):
// 0 the special row, else the magic slot, plus 1 when `special`; -1 none.
std::int32_t DrawBattleMagicList(Game* game, bool hover, bool special);
// Draws page Game.battleMenuSel of the summon items; the bag index hovered
// or -1.
std::int32_t DrawSummonItemPage(Game* game);
// The magic's caption at (x, y), when it has one.
void DrawMagicDescription(Game* game, std::int32_t x, std::int32_t y, std::int32_t magic);
