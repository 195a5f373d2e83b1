/*
 * Chooses the pending battle action kind for an item or a magic. Each setter first stores its
 * selection in a global, then passes a scope or side and a pattern to ChooseKind. ChooseKind takes
 * the first matching row of the fixed rule table, using its kind when the variant is 1 and its
 * other kind otherwise. A side other than 1 or 2 shows a message box. A pattern with no matching
 * row returns false without a message, leaving g_BattleActionKind as it was.
 */
#include "battle/battle_target_modes.h"

#include "battle/battle_action_kind.h"
#include "battle/battle_globals.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "platform/message_box.h"

namespace {

// One row of the choice: side (or scope) and pattern (or target kind) give
// the kind, or for rows and columns the kind for variant 1 and the other one.
struct TargetRule {
  std::int32_t side;
  std::int32_t pattern;
  std::int32_t kind;
  std::int32_t otherVariantKind;
};

// Only side 1 has a pattern 0 row. Only the pattern 2 and 3 rows have two different kinds.
constexpr TargetRule kItemRules[] = {
    {1, 0, BA_ITEM_ALLY_DEFERRED, BA_ITEM_ALLY_DEFERRED},
    {1, 1, BA_ITEM_ALLY, BA_ITEM_ALLY},
    {1, 2, BA_ITEM_ALLY_ROW, BA_ITEM_ALLY_ROW_ALT},
    {1, 3, BA_ITEM_ALLY_COLUMN, BA_ITEM_ALLY_COLUMN_ALT},
    {1, 4, BA_ITEM_ALL_ALLIES, BA_ITEM_ALL_ALLIES},
    {2, 1, BA_ITEM_SINGLE, BA_ITEM_SINGLE},
    {2, 2, BA_ITEM_ROW, BA_ITEM_ROW_ALT},
    {2, 3, BA_ITEM_COLUMN, BA_ITEM_COLUMN_ALT},
    {2, 4, BA_ITEM_ALL, BA_ITEM_ALL},
};

// Magic has no side-1 rows for patterns 2 and 3, and no pattern 0, so these cases fall through to
// false.
constexpr TargetRule kMagicRules[] = {
    {1, 1, BA_MAGIC_ALLY, BA_MAGIC_ALLY},         {1, 4, BA_MAGIC_ALL_ALLIES, BA_MAGIC_ALL_ALLIES},
    {2, 1, BA_MAGIC_SINGLE, BA_MAGIC_SINGLE},     {2, 2, BA_MAGIC_ROW, BA_MAGIC_ROW_ALT},
    {2, 3, BA_MAGIC_COLUMN, BA_MAGIC_COLUMN_ALT}, {2, 4, BA_MAGIC_ALL, BA_MAGIC_ALL},
};

template <std::size_t N>
bool ChooseKind(Game* game, const TargetRule (&rules)[N], std::int32_t side, std::int32_t pattern,
                std::int32_t variant) {
  // An out-of-range bag index and a missing magic both pass side 0, which brings them to this box.
  if (side != 1 && side != 2) {
    plat::MessageBox(game->hWnd, BATTLE_BAD_TARGET_TEXT, "");
    return false;
  }
  for (const TargetRule& rule : rules) {
    if (rule.side == side && rule.pattern == pattern) {
      // For example, item scope 2, target kind 2 and variant 1 give BA_ITEM_ROW. Any other variant
      // gives BA_ITEM_ROW_ALT.
      g_BattleActionKind = variant == 1 ? rule.kind : rule.otherVariantKind;
      return true;
    }
  }
  return false;
}

}  // namespace

bool SetItemTargetMode(Game* game, std::int32_t bagIndex) {
  // The slot is stored before validation, so even a rejected index stays recorded.
  g_BattleItemSlot = bagIndex;
  if (bagIndex < 0 || bagIndex >= BAG_SLOT_COUNT) {
    return ChooseKind(game, kItemRules, 0, 0, 0);
  }
  const ItemRecord& item = game->bag[static_cast<std::size_t>(bagIndex)];
  const ToolFunctionRecord* effect = FindToolFunction(item.effect);
  // An effect missing from the function table gives variant 0, which selects the other kind for
  // rows and columns.
  return ChooseKind(game, kItemRules, item.scope, item.targetKind,
                    effect == nullptr ? 0 : effect->targetVariant);
}

bool SetMagicTargetMode(Game* game, std::int32_t magic) {
  g_BattleEffect = magic;
  const MagicRecord* record = FindMagic(magic);
  if (record == nullptr) {
    return ChooseKind(game, kMagicRules, 0, 0, 0);
  }
  return ChooseKind(game, kMagicRules, record->side, record->targetPattern, record->patternVariant);
}
