// The basic attack and the two special skills: a magic played on the user's
// own sprite from its slot to the target's, aimed at the one target.
#include "battle/battle_globals.h"
#include "battle/battle_launchers.h"
#include "battle/battle_magic_play.h"
#include "engine/sprite.h"
#include "game/tables/battle_records.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"

namespace {

// Steps 2 to 6 of the attack, once the magic is known to play.
bool PlayAttack(Game* game, Actor* user, Actor* target, std::int32_t magic, bool takesMp) {
  MagicLaunch launch;
  if (target == nullptr || target->record == nullptr ||
      !PrepareMagicLaunch(user, magic, target->record->formationSlot, launch)) {
    return PassBattleTurn(game, user);
  }
  if (takesMp) {
    // The magic menu offers a skill only when its MP suffices.
    user->record->mp -= launch.magic->mpCost;
  }
  PlayMagicOnUser(*user, launch);
  user->sprite->targets.fill(nullptr);
  user->sprite->targets[0] = target;
  SetMagicEffectWord(launch);
  return true;
}

bool PlaySpecialSkill(Game* game, Actor* user, Actor* target) {
  if (user == nullptr || user->record == nullptr) {
    return PassBattleTurn(game, user);
  }
  return PlayAttack(game, user, target, SpecialSkillMagic(user->record->specialSkill), true);
}

}  // namespace

bool StartActorAttack(Game* game, Actor* user, Actor* target) {
  if (user == nullptr || user->record == nullptr) {
    return PassBattleTurn(game, user);
  }
  return PlayAttack(game, user, target, user->record->basicAttackMagic, false);
}

bool StartSpecialSkill(Game* game, Actor* user, Actor* target) {
  return PlaySpecialSkill(game, user, target);
}

bool StartSpecialSkillAlt(Game* game, Actor* user, Actor* target) {
  return PlaySpecialSkill(game, user, target);
}
