#include "battle/battle_events.h"

#include "battle/actor_update.h"
#include "battle/battle_damage.h"
#include "battle/battle_functions.h"
#include "battle/battle_hit.h"
#include "engine/int_stack.h"
#include "engine/pic_frame.h"
#include "engine/sprite.h"
#include "engine/sprite_handle.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/game_battle_actor.h"

namespace {

// Hit boxes wider (or taller) than this, and narrower than the second
// bound, shrink to a centred strip this wide.
constexpr std::int64_t kHitStrip = 140;
constexpr std::int64_t kNoShrinkSize = 350;

// The attacker of an event: the owner its sender had when it was sent, as
// long as that actor still exists and is in the battle. Null drops the
// event.
Actor* PopAttacker(Game* game, Actor& actor) {
  std::int32_t handle = 0;
  IntStack_Pop(actor.events, handle);
  Actor* attacker = SpriteHandle_SenderOwner(handle);
  if (!Actor_IsAlive(attacker) || attacker->record == nullptr) {
    return nullptr;
  }
  // The battle's walk over its actors keeps its place in the list's cursor.
  Actor* const cursor = game->battleActors != nullptr ? game->battleActors->cursor : nullptr;
  const bool inBattle = IsBattleActor(game, attacker);
  if (game->battleActors != nullptr) {
    game->battleActors->cursor = cursor;
  }
  return inBattle ? attacker : nullptr;
}

// What codes 1, 5 and 7 do before their own work: out of the hurt state,
// and the action to go back to once the exchange is over.
void BeginExchange(Actor& actor) {
  if (actor.state == AS_HURT) {
    actor.state = actor.savedState;
  }
  if (actor.restoreAction == -1) {
    actor.restoreAction = actor.action;
  }
}

void RestorePose(Actor& actor) {
  if (actor.sprite->pushedScript != nullptr) {
    return;
  }
  Actor_SetAction(actor, BATTLE_ANIM_VARIANT, BattlePoseForHp(*actor.record, actor.restoreAction),
                  nullptr);
  if (actor.record->hp < 1) {
    // The fallen pose counts as finished at once.
    actor.sprite->flags = BATTLE_ANIMATION_DONE;
  }
  actor.restoreAction = -1;
}

// One side of a box: shrunk to the strip when it is between the two sizes.
void ShrinkSpan(std::int64_t& start, std::int64_t& size) {
  if (size > kHitStrip && size < kNoShrinkSize) {
    start += (size - kHitStrip) / 2;
    size = kHitStrip;
  }
}

}  // namespace

void Actor_EnterHurt(Actor& actor) {
  if (actor.state != AS_HURT) {
    actor.savedState = actor.state;
  }
  actor.state = AS_HURT;
}

std::int32_t ProcessBattleEvents(Game* game, Actor& actor) {
  std::int32_t code = 0;
  while (IntStack_Pop(actor.events, code)) {
    switch (code) {
      case BEV_HIT_CHECK: {
        Actor* attacker = PopAttacker(game, actor);
        if (attacker != nullptr) {
          BeginExchange(actor);
          RollAttackHit(game, actor, *attacker);
        }
        break;
      }
      case BEV_HURT: {
        std::int32_t sender = 0;
        IntStack_Pop(actor.events, sender);
        Actor_EnterHurt(actor);
        break;
      }
      case BEV_RESTORE_POSE:
        RestorePose(actor);
        break;
      case BEV_REMOVE:
        return -1;
      case BEV_SURE_HIT: {
        Actor* attacker = PopAttacker(game, actor);
        if (attacker != nullptr && actor.record->hp > 0) {
          BeginExchange(actor);
          ResolveAttackHit(game, actor, *attacker);
        }
        break;
      }
      case BEV_FUNCTION: {
        Actor* attacker = PopAttacker(game, actor);
        if (attacker != nullptr) {
          BeginExchange(actor);
          ApplyFunctionEffect(game, actor, *attacker);
        }
        break;
      }
      default:
        break;
    }
  }
  return 1;
}

bool Actor_HitTest(const Actor& actor, std::int32_t x, std::int32_t y) {
  if (actor.sprite == nullptr) {
    return false;
  }
  const PicFrame* frame = Sprite_GetCurrentFrame(*actor.sprite);
  if (frame == nullptr) {
    return false;
  }
  std::int64_t left = std::int64_t{actor.sprite->x} + frame->offsetX - frame->hotX;
  std::int64_t top = std::int64_t{actor.sprite->y} + frame->offsetY - frame->hotY;
  std::int64_t width = frame->width;
  std::int64_t height = frame->height;
  ShrinkSpan(left, width);
  ShrinkSpan(top, height);
  return left < x && x < left + width && top < y && y < top + height;
}
