// The magic launchers: the caster's own sprite plays the magic, whose events
// reach one target, a row, a column or a whole side.
#include "battle/battle_globals.h"
#include "battle/battle_launchers.h"
#include "battle/battle_magic_play.h"
#include "battle/battle_targets.h"
#include "engine/sprite.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"

namespace {

// Which actors the magic's events reach, and which slot selects the script column.
enum class MagicReach { kSingle, kRow, kColumn, kAllOpponents, kAllAllies };

// Whole-side reaches work without a target.
bool NeedsTarget(MagicReach reach) {
  return reach != MagicReach::kAllOpponents && reach != MagicReach::kAllAllies;
}

// The script column: the single target's formation slot, the row's or
// column's battle slot, or the caster's own slot for a whole side.
std::int32_t ScriptColumn(MagicReach reach, const Actor& caster, const Actor* target) {
  switch (reach) {
    case MagicReach::kSingle:
      // CastMagic has already checked that target and its record are non-null for this reach.
      return target->record->formationSlot;
    case MagicReach::kRow:
    case MagicReach::kColumn:
      return target->battleSlot;
    case MagicReach::kAllOpponents:
    case MagicReach::kAllAllies:
      break;
  }
  return caster.record->formationSlot;
}

// Row, column and all-opponents gather from the caster's opposing side and all-allies from its own
// side. kSingle takes the given target on either side, so CastMagicSingleAlly shares its path.
BattleTargets MagicTargets(Game* game, MagicReach reach, const Actor& caster, Actor* target) {
  switch (reach) {
    case MagicReach::kSingle: {
      BattleTargets one;
      AddBattleTarget(one, target);
      return one;
    }
    case MagicReach::kRow:
      return CollectRow(game, OpposingSide(caster), target->battleSlot);
    case MagicReach::kColumn:
      return CollectColumn(game, OpposingSide(caster), target);
    case MagicReach::kAllOpponents:
      return CollectSide(game, OpposingSide(caster));
    case MagicReach::kAllAllies:
      break;
  }
  return CollectSide(game, OwnSide(caster));
}

bool CastMagic(Game* game, Actor* caster, Actor* target, MagicReach reach) {
  // Reaches that need a target also require its record, which ScriptColumn reads.
  const bool targetMissing = NeedsTarget(reach) && (target == nullptr || target->record == nullptr);
  if (caster == nullptr || caster->record == nullptr || targetMissing) {
    return PassBattleTurn(game, caster);
  }
  MagicLaunch launch;
  // The magic number is read from g_BattleEffect before SetMagicEffectWord overwrites the word
  // below.
  if (!PrepareMagicLaunch(caster, g_BattleEffect, ScriptColumn(reach, *caster, target), launch)) {
    return PassBattleTurn(game, caster);
  }
  // Targets are set on the caster's sprite before the magic starts playing on it.
  SetSpriteTargets(*caster->sprite, MagicTargets(game, reach, *caster, target));
  PlayMagicOnUser(*caster, launch);
  caster->gauge = 0.0F;
  // The menus and the AI test the MP beforehand.
  caster->record->mp -= launch.magic->mpCost;
  SetMagicEffectWord(launch);
  return true;
}

}  // namespace

bool CastMagicSingle(Game* game, Actor* caster, Actor* target) {
  return CastMagic(game, caster, target, MagicReach::kSingle);
}

bool CastMagicRow(Game* game, Actor* caster, Actor* target) {
  return CastMagic(game, caster, target, MagicReach::kRow);
}

// Identical to CastMagicRow; likewise, CastMagicColumnAlt matches CastMagicColumn.
bool CastMagicRowAlt(Game* game, Actor* caster, Actor* target) {
  return CastMagic(game, caster, target, MagicReach::kRow);
}

bool CastMagicColumn(Game* game, Actor* caster, Actor* target) {
  return CastMagic(game, caster, target, MagicReach::kColumn);
}

bool CastMagicColumnAlt(Game* game, Actor* caster, Actor* target) {
  return CastMagic(game, caster, target, MagicReach::kColumn);
}

// The target is dropped and null is passed, which is safe since whole-side reaches skip the target
// check.
bool CastMagicAllOpponents(Game* game, Actor* caster, Actor*) {
  return CastMagic(game, caster, nullptr, MagicReach::kAllOpponents);
}

// Same path as CastMagicSingle, so nothing restricts the target to the caster's side.
bool CastMagicSingleAlly(Game* game, Actor* caster, Actor* target) {
  return CastMagic(game, caster, target, MagicReach::kSingle);
}

bool CastMagicAllAllies(Game* game, Actor* caster, Actor*) {
  return CastMagic(game, caster, nullptr, MagicReach::kAllAllies);
}
