#pragma once
// The pending action kinds: what the command ring and menus leave in
// g_BattleActionKind for the dispatcher to launch on the next target click.
#include <cstdint>

enum BattleActionKind : std::int32_t {
  BA_NONE = 0,
  BA_ATTACK = 1,
  BA_ITEM_SINGLE = 2,
  BA_ITEM_ROW = 3,
  BA_ITEM_ROW_ALT = 4,
  BA_ITEM_COLUMN = 5,
  BA_ITEM_COLUMN_ALT = 6,
  BA_ITEM_ALL = 7,
  BA_MAGIC_SINGLE = 8,
  BA_MAGIC_ROW = 9,
  BA_MAGIC_ROW_ALT = 10,
  BA_MAGIC_COLUMN = 11,
  BA_MAGIC_COLUMN_ALT = 12,
  BA_MAGIC_ALL = 13,
  BA_MAGIC_ALLY = 14,
  BA_MAGIC_ALL_ALLIES = 15,
  BA_ITEM_ALLY = 16,
  BA_ITEM_ALLY_DEFERRED = 17,
  BA_ITEM_ALLY_ROW = 18,
  BA_ITEM_ALLY_ROW_ALT = 19,
  BA_ITEM_ALLY_COLUMN = 20,
  BA_ITEM_ALLY_COLUMN_ALT = 21,
  BA_ITEM_ALL_ALLIES = 22,
  BA_SPECIAL_SKILL_ALT = 23,
  BA_SUMMON = 24,
  BA_SPECIAL_SKILL = 25,
};
