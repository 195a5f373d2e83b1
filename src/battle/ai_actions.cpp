/*
 * Carries out a computer-controlled actor's chosen action: an attack, a magic, an item or a pass.
 * A magic picks its launcher from its side and target pattern; an item picks one from its scope
 * and target kind. The launcher is called with the acting actor, and `game->actionDone` is cleared
 * only when it reports the action started. Items come from the shared bag for side 0 actors and
 * from the record's drop entries otherwise, and are taken only after a started launch. The
 * NeedsTarget tests reuse the same launcher choice, so a caller can tell in advance whether a
 * missing target matters.
 */
#include "battle/ai_actions.h"

#include "battle/ai_opcodes.h"
#include "battle/ai_targets.h"
#include "battle/battle_globals.h"
#include "battle/battle_launchers.h"
#include "battle/battle_magic_play.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

namespace {

// Sides of a magic and scopes of an item.
constexpr std::int32_t kForAllies = 1;
constexpr std::int32_t kForOpponents = 2;
// Target patterns of a magic and target kinds of an item.
constexpr std::int32_t kTargetDeferred = 0;
constexpr std::int32_t kTargetSingle = 1;
constexpr std::int32_t kTargetRow = 2;
constexpr std::int32_t kTargetColumn = 3;
constexpr std::int32_t kTargetAll = 4;

// The item the acting actor took, kept while its action plays.
ItemRecord g_AiItem{};

// With no battle actor list there is no cursor to move, and the action itself still counts.
void CursorBack(Game* game, Actor& actor) {
  if (game->battleActors != nullptr) {
    ActorList_SetCursor(*game->battleActors, &actor);
  }
}

ActorLauncher MagicLauncherFor(const MagicRecord& magic) {
  // Pattern variant 1 selects the plain row and column launchers and any other value the Alt ones;
  // for example side 2, pattern 3, variant 0 gives CastMagicColumnAlt.
  const bool plain = magic.patternVariant == 1;
  // Magics for allies have only single and all-allies launchers, so an ally row or column pattern
  // yields null, which the callers treat as a pass.
  if (magic.side == kForAllies) {
    switch (magic.targetPattern) {
      case kTargetSingle:
        return CastMagicSingleAlly;
      case kTargetAll:
        return CastMagicAllAllies;
      default:
        return nullptr;
    }
  }
  if (magic.side == kForOpponents) {
    switch (magic.targetPattern) {
      case kTargetSingle:
        return CastMagicSingle;
      case kTargetRow:
        return plain ? CastMagicRow : CastMagicRowAlt;
      case kTargetColumn:
        return plain ? CastMagicColumn : CastMagicColumnAlt;
      case kTargetAll:
        return CastMagicAllOpponents;
      default:
        return nullptr;
    }
  }
  // A side other than 1 or 2 has no launcher.
  return nullptr;
}

ItemLauncher ItemLauncherFor(const ItemRecord& item) {
  // Items for allies accept all five target kinds, the deferred one included; items for opponents
  // have no deferred launcher.
  if (item.scope == kForAllies) {
    switch (item.targetKind) {
      case kTargetDeferred:
        return UseItemDeferredAlly;
      case kTargetSingle:
        return UseItemSingleAlly;
      case kTargetRow:
        return UseItemAllyRow;
      case kTargetColumn:
        return UseItemAllyColumn;
      case kTargetAll:
        return UseItemAllAllies;
      default:
        return nullptr;
    }
  }
  if (item.scope == kForOpponents) {
    // The row/column variant of an opposing item comes from its effect's function row rather than
    // the item; an effect missing from the table counts as not plain and selects the Alt
    // launchers.
    const ToolFunctionRecord* effect = FindToolFunction(item.effect);
    const bool plain = effect != nullptr && effect->targetVariant == 1;
    switch (item.targetKind) {
      case kTargetSingle:
        return UseItemSingle;
      case kTargetRow:
        return plain ? UseItemRow : UseItemRowAlt;
      case kTargetColumn:
        return plain ? UseItemColumn : UseItemColumnAlt;
      case kTargetAll:
        return UseItemAllOpponents;
      default:
        return nullptr;
    }
  }
  return nullptr;
}

// The item at the index, where the actor carries it; null when there is none.
const ItemRecord* CarriedItem(Game* game, const Actor& actor, std::int32_t index) {
  const CharacterRecord& record = *actor.record;
  // Side 0 reads the shared bag and is checked only against the bag's size, so callers pass an
  // index of 0 or more.
  if (record.side == 0) {
    return index < static_cast<std::int32_t>(game->bag.size())
               ? &game->bag[static_cast<std::size_t>(index)]
               : nullptr;
  }
  // Other actors index their own drop entries, bounded by CHARACTER_DROP_ITEM_COUNT.
  if (index >= CHARACTER_DROP_ITEM_COUNT) {
    return nullptr;
  }
  return FindItemRow(record.dropItems[index]);
}

void TakeItem(Game* game, Actor& actor, std::int32_t index) {
  if (actor.record->side == 0) {
    // The slot stays in the bag at count 0; AiPickItemOfClass skips such slots.
    game->bag[static_cast<std::size_t>(index)].count -= 1;
  } else {
    // Given away: it can no longer be dropped or stolen.
    actor.record->dropItems[index] = -1;
  }
}

}  // namespace

void AiPass(Game* game, Actor& actor) {
  PassBattleTurn(game, &actor);
  CursorBack(game, actor);
}

void AiAttack(Game* game, Actor& actor, Actor* target) {
  // Only an attack that StartActorAttack accepts clears actionDone; a refused one leaves the flag
  // as it was.
  if (target != nullptr && StartActorAttack(game, &actor, target)) {
    game->actionDone = 0;
  }
  CursorBack(game, actor);
}

void AiPlainAttack(Game* game, Actor& actor) {
  AiAttack(game, actor, AiSelectTarget(game, actor, AI_SIDE_OPPOSING, AI_PICK_RANDOM_LIVING));
}

bool AiMagicNeedsTarget(std::int32_t magic) {
  // Magic numbers below 1 stand for the attack, which always needs a target.
  if (magic < 1) {
    return true;
  }
  const MagicRecord* record = FindMagic(magic);
  // A magic missing from the table or without a launcher needs no target, so the caller goes on to
  // AiCastMagic, which passes the turn.
  return record != nullptr && MagicLauncherFor(*record) != nullptr &&
         record->targetPattern != kTargetAll;
}

bool AiItemNeedsTarget(Game* game, const Actor& actor, std::int32_t index) {
  const ItemRecord* carried = index >= 0 ? CarriedItem(game, actor, index) : nullptr;
  // Opposing items draw their own target in AiUseItem, so they report false here even though their
  // launcher takes one.
  return carried != nullptr && ItemLauncherFor(*carried) != nullptr &&
         carried->scope == kForAllies && carried->targetKind != kTargetDeferred &&
         carried->targetKind != kTargetAll;
}

void AiCastMagic(Game* game, Actor& actor, std::int32_t magic, Actor* target) {
  if (magic < 1) {
    AiAttack(game, actor, target);
    return;
  }
  const MagicRecord* record = FindMagic(magic);
  const ActorLauncher launcher = record != nullptr ? MagicLauncherFor(*record) : nullptr;
  if (launcher == nullptr) {
    AiPass(game, actor);
    return;
  }
  // The magic number is stored before the launcher runs and stays stored even when the launcher
  // does not start.
  g_BattleEffect = magic;
  if (launcher(game, &actor, target)) {
    game->actionDone = 0;
  }
  CursorBack(game, actor);
}

std::int32_t AiUseItem(Game* game, Actor& actor, std::int32_t index, Actor* target) {
  const ItemRecord* carried = index >= 0 ? CarriedItem(game, actor, index) : nullptr;
  if (carried == nullptr) {
    return -1;
  }
  const ItemLauncher launcher = ItemLauncherFor(*carried);
  if (launcher == nullptr) {
    AiPass(game, actor);
    return 0;
  }
  // The launcher works on this copy, so decrementing the bag slot or clearing the drop entry
  // afterwards leaves what it uses unchanged.
  g_AiItem = *carried;
  if (g_AiItem.scope == kForOpponents) {
    // The target passed in is replaced here and may come back null when no opponent is alive.
    target = AiSelectTarget(game, actor, AI_SIDE_OPPOSING, AI_PICK_RANDOM_LIVING);
  } else if (g_AiItem.targetKind == kTargetDeferred) {
    // A deferred ally item always targets its user.
    target = &actor;
  }
  // A launcher that needs the target it lacks passes the turn.
  if (launcher(game, &actor, target, &g_AiItem)) {
    // The item is spent only when the launcher started the action.
    TakeItem(game, actor, index);
    game->actionDone = 0;
  }
  CursorBack(game, actor);
  return 0;
}
