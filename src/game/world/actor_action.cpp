// Actions and facing: which entry of which animation set an actor draws, and
// how its sprite is aimed at the facing direction.
#include <cstddef>

#include "engine/game_script.h"
#include "engine/sprite.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/direction.h"

namespace {

// Battle poses: a stunned actor asked to idle or to look weak looks weak (an
// enemy) or fallen (the party) instead.
constexpr std::int32_t kActionIdle = 14;
constexpr std::int32_t kActionWeak = 20;
constexpr std::int32_t kActionFallen = 21;

// The set an actor draws from: a record's by the variant (non-zero: its
// outdoor set), else the set of its NPC row; null with neither, or for a row
// outside its table.
const AniSetRecord* ActorAnimSet(const Actor& actor, std::int32_t variant) {
  if (actor.record != nullptr) {
    return FindAniSet(variant != 0 ? actor.record->fieldAnimSet : actor.record->otherAnimSet);
  }
  if (actor.npcIndex >= 0) {
    const NpcRecord* npc = FindNpcRecord(actor.npcIndex);
    return npc == nullptr ? nullptr : FindAniSet(npc->aniSet);
  }
  return nullptr;
}

// The entry of the actor's current action, or null.
const AniActionEntry* CurrentEntry(const Actor& actor, std::int32_t variant) {
  const AniSetRecord* set = ActorAnimSet(actor, variant);
  if (set == nullptr || actor.action < 0 || actor.action >= ANI_ACTION_COUNT) {
    return nullptr;
  }
  return &set->actions[static_cast<std::size_t>(actor.action)];
}

// The first frame of direction d's strip; wraps as the data's numbers do.
std::int32_t DirectionFrameBase(const AniActionEntry& entry, std::int32_t d) {
  return static_cast<std::int32_t>(std::int64_t{entry.framesPerDirection} * d + entry.startFrame);
}

// The frames of the current action aimed at the facing direction.
void AimFrames(Actor& actor, std::int32_t variant) {
  const AniActionEntry* entry = CurrentEntry(actor, variant);
  if (actor.sprite != nullptr && entry != nullptr) {
    actor.sprite->frameBase = DirectionFrameBase(*entry, actor.direction);
  }
}

}  // namespace

void Actor_SetDirection(Actor& actor, std::int32_t variant, std::int32_t d) {
  if (d < 0 || d >= DIRECTION_COUNT) {
    return;
  }
  actor.direction = d;
  AimFrames(actor, variant);
}

void Actor_SetAction(Actor& actor, std::int32_t variant, std::int32_t action,
                     const GameScript* defaultScript) {
  if (action == -1) {
    return;
  }
  if (actor.stunIcon != nullptr && (action == kActionIdle || action == kActionWeak)) {
    action = actor.side != 0 ? kActionWeak : kActionFallen;
  }
  if (action == actor.action) {
    AimFrames(actor, variant);
    return;
  }
  Actor_SetActionRaw(actor, variant, action, defaultScript);
}

void Actor_SetActionRaw(Actor& actor, std::int32_t variant, std::int32_t action,
                        const GameScript* defaultScript) {
  actor.action = action;
  if (actor.sprite == nullptr) {
    return;
  }
  Sprite& sprite = *actor.sprite;
  sprite.frameIndex = 0;
  const AniActionEntry* entry = CurrentEntry(actor, variant);
  if (entry == nullptr || (actor.record != nullptr && entry->picture < 0)) {
    return;
  }
  // Script numbers outside the table are taken as "none", as negative ones are.
  const bool ownScript = entry->script >= 0 && entry->script < GAME_SCRIPT_COUNT;
  Sprite_ChangePictureAndScript(sprite, entry->picture,
                                ownScript ? GameScript_Get(entry->script) : defaultScript);
  const bool directional = entry->directional != 0 && entry->directional != -1;
  const std::int32_t base =
      directional ? DirectionFrameBase(*entry, actor.direction) : entry->startFrame;
  sprite.frameBase = base < 0 ? 0 : base;
  sprite.frameCount = entry->framesPerDirection;
  sprite.ticksPerFrame = entry->ticksPerFrame;
}
