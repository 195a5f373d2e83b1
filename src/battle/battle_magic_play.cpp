/*
 * Shared steps for launching a magic from the acting actor's own sprite. PrepareMagicLaunch runs
 * every check first and fills the MagicLaunch only when all of them pass. PlayMagicOnUser and
 * SetMagicEffectWord then read that launch and rely on its magic and script being non-null and on
 * the user having a sprite. PassBattleTurn is the way out when a launch cannot be prepared.
 */
#include "battle/battle_magic_play.h"

#include <cstddef>

#include "battle/actor_update.h"
#include "battle/battle_globals.h"
#include "engine/game_script.h"
#include "engine/sprite.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"

namespace {

bool IsSlot(std::int32_t slot) {
  return slot >= 0 && slot < MAGIC_ANI_SCRIPT_SLOTS;
}

}  // namespace

// Kinds 0, 1 and 3 hold 0 here; SpecialSkillMagic hands that value on unchanged.
const std::array<std::int32_t, SPECIAL_SKILL_KIND_COUNT> g_SpecialSkillMagic = {0, 0,   46,
                                                                                0, 422, 412};

std::int32_t SpecialSkillMagic(std::int32_t kind) {
  if (kind < 0 || kind >= SPECIAL_SKILL_KIND_COUNT) {
    return -1;
  }
  return g_SpecialSkillMagic[static_cast<std::size_t>(kind)];
}

bool PrepareMagicLaunch(const Actor* user, std::int32_t number, std::int32_t column,
                        MagicLaunch& launch) {
  if (user == nullptr || user->sprite == nullptr || user->record == nullptr) {
    return false;
  }
  const MagicRecord* magic = FindMagic(number);
  // The row comes from the user's formation slot and the column from the caller. Both index the
  // magic's table of animation scripts, so both are range-checked before the lookup.
  const std::int32_t row = user->record->formationSlot;
  if (magic == nullptr || !IsSlot(row) || !IsSlot(column)) {
    return false;
  }
  const GameScript* script = GameScript_Get(magic->aniScripts[row][column]);
  if (script == nullptr) {
    return false;
  }
  // The launch is written only here, so a failed check leaves the caller's MagicLaunch as it was.
  launch = MagicLaunch{magic, number, script};
  return true;
}

void PlayMagicOnUser(Actor& user, const MagicLaunch& launch) {
  Sprite& sprite = *user.sprite;
  if (!Sprite_ChangePictureAndScript(sprite, launch.magic->effectPicture, launch.script)) {
    Sprite_SetScript(sprite, launch.script);
  }
  sprite.frameBase = launch.magic->effectStartFrame;
  user.action = BATTLE_ACTION_CAST;
  user.state = AS_ACTING;
}

void SetMagicEffectWord(const MagicLaunch& launch) {
  g_BattleMagic = launch.number;
  // Clearing the two top bits keeps a magic's effect from being read as an item effect or as one
  // already applied.
  g_BattleEffect = launch.magic->effect & ~(BATTLE_EFFECT_ITEM | BATTLE_EFFECT_APPLIED);
}

bool PassBattleTurn(Game* game, Actor* user) {
  game->actionDone = 1;
  if (user != nullptr) {
    user->state = AS_CHARGING;
    // An empty gauge makes the user charge again from zero.
    user->gauge = 0.0F;
  }
  return false;
}
