/*
 * Builds the actor lists that battle launchers aim at, and answers formation questions. Slots 0..2
 * are the front row and 3..5 the back row, and a column pairs slot s with s plus or minus 3.
 * Collect walks the battle list from its head by next links and keeps each actor a predicate
 * picks. Once SPRITE_TARGET_COUNT actors are kept, further ones are dropped. IsTargetReachable
 * decides whether a back-row target can be hit by looking for a same-side actor in front of it.
 */
#include "battle/battle_targets.h"

#include "battle/battle_launchers.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

namespace {

// Appends the picked actors in list order.
template <typename Pick>
BattleTargets Collect(Game* game, Pick pick, BattleTargets targets = {}) {
  if (game->battleActors == nullptr) {
    return targets;
  }
  for (Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
    if (pick(*actor)) {
      AddBattleTarget(targets, actor);
    }
  }
  return targets;
}

}  // namespace

std::int32_t OwnSide(const Actor& user) {
  // This reads the record's side, while the collectors test Actor.side. The user must have a
  // record.
  return user.record->side;
}

std::int32_t OpposingSide(const Actor& user) {
  // A party user faces the monsters; a user with any other side value faces the party.
  return user.record->side == BATTLE_SIDE_PARTY ? BATTLE_SIDE_MONSTERS : BATTLE_SIDE_PARTY;
}

bool IsFrontSlot(std::int32_t slot) {
  // Negative slots also count as front; IsTargetReachable adds its own test for slot >= 0.
  return slot < BATTLE_ROW_SIZE;
}

std::int32_t ColumnPartnerSlot(std::int32_t slot) {
  return IsFrontSlot(slot) ? slot + BATTLE_ROW_SIZE : slot - BATTLE_ROW_SIZE;
}

void AddBattleTarget(BattleTargets& targets, Actor* actor) {
  // Once the list is full, further actors are dropped without notice.
  if (targets.count < SPRITE_TARGET_COUNT) {
    targets.actors[static_cast<std::size_t>(targets.count)] = actor;
    targets.count += 1;
  }
}

BattleTargets CollectSide(Game* game, std::int32_t side) {
  return Collect(game, [side](const Actor& actor) { return actor.side == side; });
}

BattleTargets CollectRow(Game* game, std::int32_t side, std::int32_t slot) {
  const bool front = IsFrontSlot(slot);
  return Collect(game, [side, front](const Actor& actor) {
    return actor.side == side && IsFrontSlot(actor.battleSlot) == front;
  });
}

BattleTargets CollectColumn(Game* game, std::int32_t side, Actor* target) {
  // Seeding the list with the target puts it first, wherever the walk meets it. The walk matches
  // only the partner slot, so the target is not added again.
  const std::int32_t partner = ColumnPartnerSlot(target->battleSlot);
  BattleTargets first;
  AddBattleTarget(first, target);
  return Collect(
      game,
      [side, partner](const Actor& actor) {
        return actor.side == side && actor.battleSlot == partner;
      },
      first);
}

void SetSpriteTargets(Sprite& sprite, const BattleTargets& targets) {
  sprite.targets = targets.actors;
}

bool IsTargetReachable(Game* game, Actor*, Actor* target) {
  if (target == nullptr || target->record == nullptr) {
    return false;
  }
  const CharacterRecord& record = *target->record;
  // A front slot (0..2) can always be reached.
  if (IsFrontSlot(record.formationSlot) && record.formationSlot >= 0) {
    return true;
  }
  // With no battle list, nothing can block the target.
  if (game->battleActors == nullptr) {
    return true;
  }
  // For example, a target in slot 4 is blocked by any same-side actor whose record sits in slot 1.
  const std::int32_t front = record.formationSlot - BATTLE_ROW_SIZE;
  for (const Actor* actor = game->battleActors->head; actor != nullptr; actor = actor->next) {
    // A fallen actor still on the field shields the one behind it too.
    if (actor->record != nullptr && actor->record->side == record.side &&
        actor->record->formationSlot == front) {
      return false;
    }
  }
  return true;
}
