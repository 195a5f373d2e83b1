#pragma once
// The pending action kind chosen from an item or a magic: by the item's scope
// and target kind, or the magic's side and target pattern, the row and column
// kinds split by the variant of the effect or the magic.
#include <cstdint>

class Game;

// "不正確的使用對象", shown for a scope or side other than 1 and 2.
inline constexpr const char* BATTLE_BAD_TARGET_TEXT =
    "\xA4\xA3\xA5\xBF\xBD\x54\xAA\xBA\xA8\xCF\xA5\xCE\xB9\xEF\xB6\x48";

// g_BattleItemSlot := bagIndex, then the kind from that bag slot; true when
// the table gives one. A scope other than 1 and 2 (or a bag index outside
// the bag) shows the box and sets no kind; a target kind outside the table
// sets none silently. Without a kind the old one is left pending, so the
// caller must not start targeting. An effect outside the function table has
// a variant other than 1.
bool SetItemTargetMode(Game* game, std::int32_t bagIndex);
// g_BattleEffect := magic, then the kind from its record, as for items.
bool SetMagicTargetMode(Game* game, std::int32_t magic);
