/*
 * Runs one battle actor's frame. Actor_Update records the pointer's hover and click, gives up on
 * an actor lacking a sprite or record, lets ProcessBattleEvents act first, then dispatches on
 * actor.state. A charging actor grows its gauge and, once the gauge is full, becomes ready. A
 * ready one gets its command from the AI, a click or the shared g_CommandRequester. An acting one
 * returns home with an empty gauge when its animation ends. game->actionDone gates both charging
 * and taking commands.
 */
#include "battle/actor_update.h"

#include "battle/battle_ai.h"
#include "battle/battle_events.h"
#include "battle/battle_gauge.h"
#include "battle/battle_globals.h"
#include "battle/status_countdowns.h"
#include "engine/game_script.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kNoSpriteText =
    "\xA8\x53\xA6\xB3\xA4\x48\xAA\xAB\xB0\xCA\xB5\x65" /* 沒有人物動畫 */;
constexpr const char* kNoSpriteCaption = "\xB0\xCA\xB5\x65\xBF\xF9\xBB\x7E" /* 動畫錯誤 */;

// The sprite's flags serve as the done marker; Actor_Update clears them after every state handled
// by the switch.
bool AnimationDone(const Actor& actor) {
  return actor.sprite->flags == BATTLE_ANIMATION_DONE;
}

void RunCountdowns(Game* game, Actor& actor) {
  Actor_TickPoison(game, actor);
  Actor_TickConfusion(game, actor);
  Actor_TickUnruly(game, actor);
  Actor_TickStun(game, actor);
  Actor_TickSeals(game, actor);
  Actor_TickStatModifiers(actor);
}

// Nothing happens for a fallen actor. Otherwise a finished animation goes back to idle, and only
// while actionDone is nonzero does the gauge grow, or, once full, the countdowns run and the actor
// becomes ready unless stunned.
void UpdateCharging(Game* game, Actor& actor) {
  CharacterRecord& record = *actor.record;
  if (record.hp <= 0) {
    return;
  }
  if (AnimationDone(actor)) {
    Actor_SetAction(actor, BATTLE_ANIM_VARIANT, BATTLE_ACTION_IDLE, nullptr);
  }
  if (game->actionDone == 0) {
    return;
  }
  if (actor.gauge >= BATTLE_GAUGE_FULL) {
    RunCountdowns(game, actor);
    if (record.stunned < 1) {
      actor.state = AS_READY;
      record.turnCount += 1;
    } else {
      // The gauge stays full: the countdowns run again next frame.
      record.turnCount = 0;
    }
    return;
  }
  actor.gauge = GrowGauge(actor.gauge, record.speed, record.speedMod);
}

// An unruly actor may take a computer turn in place of the player's command.
void OfferCommand(Game* game, Actor& actor) {
  // With unruly above 0, the lowest bit of GameRand sends about half of the offered commands to
  // the AI.
  if (actor.record->unruly > 0 && (GameRand() & 1) != 0) {
    AiTakeTurn(game, actor);
  } else {
    actor.mouseFlags |= ACTOR_WANTS_RING;
  }
}

void UpdateReady(Game* game, Actor& actor) {
  CharacterRecord& record = *actor.record;
  if (record.stunned > 0) {
    actor.state = AS_CHARGING;
    record.turnCount += 1;
    return;
  }
  // Only a living player-side actor (side 0) that is not on auto battle can claim the command by
  // clicking.
  const bool clickable = (actor.mouseFlags & ACTOR_MOUSE_CLICKED) != 0 && actor.side == 0 &&
                         record.hp > 0 && record.autoBattle == 0;
  if (clickable) {
    g_CommandRequester = &actor;
  }
  // A requester that has fallen (to 0 HP too) or is no longer ready is
  // forgotten, so the clock never waits on it.
  if (g_CommandRequester != nullptr &&
      (g_CommandRequester->record->hp < 1 || g_CommandRequester->state != AS_READY)) {
    g_CommandRequester = nullptr;
  }
  if (game->actionDone == 0) {
    return;
  }
  if ((record.confused > 0 || record.autoBattle != 0) && record.hp > 0) {
    // A player's pending command goes first.
    if (g_CommandRequester == nullptr || g_CommandRequester == &actor) {
      AiTakeTurn(game, actor);
    }
  } else if (g_CommandRequester == &actor) {
    g_CommandRequester = nullptr;
    OfferCommand(game, actor);
  } else if (clickable) {
    OfferCommand(game, actor);
  }
}

// Once the animation ends, sets actionDone back to 1, puts the actor on its formation slot in the
// pose its HP warrants, and restarts charging from an empty gauge.
void EndAction(Game* game, Actor& actor) {
  if (!AnimationDone(actor)) {
    return;
  }
  const CharacterRecord& record = *actor.record;
  game->actionDone = 1;
  actor.restoreAction = -1;
  actor.mouseFlags |= ACTOR_ACTION_ENDED;
  Actor_SetAction(actor, BATTLE_ANIM_VARIANT, BattlePoseForHp(record, BATTLE_ACTION_IDLE), nullptr);
  actor.sprite->flags = 0;
  const BattlePoint home = BattleSlotCentre(record.side, record.formationSlot);
  Sprite_SetPos(*actor.sprite, home.x, home.y);
  actor.state = AS_CHARGING;
  actor.gauge = 0.0F;
}

void UpdateHurt(Actor& actor) {
  if (AnimationDone(actor)) {
    Sprite_SetScript(*actor.sprite, GameScript_Get(BATTLE_HURT_RECOVER_SCRIPT));
    actor.state = actor.savedState;
  }
}

}  // namespace

bool BattleIsWeak(const CharacterRecord& record) {
  // Uses integer division: maxHp 95 gives 9, so HP 8 is weak and HP 9 is not. With maxHp under 10
  // the bound is 0, so an actor with positive HP is never weak.
  return record.hp < record.maxHp / 10;
}

// Fallen is checked before weak, so HP 0 gives BATTLE_ACTION_FALLEN even though HP 0 is also below
// a tenth of max.
std::int32_t BattlePoseForHp(const CharacterRecord& record, std::int32_t healthy) {
  if (record.hp < 1) {
    return BATTLE_ACTION_FALLEN;
  }
  return BattleIsWeak(record) ? BATTLE_ACTION_WEAK : healthy;
}

std::int32_t Actor_Update(Game* game, Actor& actor, std::int32_t x, std::int32_t y,
                          std::int32_t buttons) {
  // The flags are rebuilt every frame: hover and click come from this frame's pointer, and the
  // other bits from the state handlers below.
  actor.mouseFlags = 0;
  if (Actor_HitTest(actor, x, y)) {
    actor.mouseFlags |= ACTOR_MOUSE_OVER;
    if ((buttons & MB_LEFT_CLICK) != 0) {
      actor.mouseFlags |= ACTOR_MOUSE_CLICKED;
    }
  }
  if (actor.sprite == nullptr || actor.record == nullptr) {
    // Nothing to animate: reported, and the actor does nothing this frame.
    plat::MessageBox(game->hWnd, kNoSpriteText, kNoSpriteCaption);
    return actor.mouseFlags;
  }
  // A -1 from the events is passed straight up, skipping both the state update and the clearing of
  // the sprite's flags.
  if (ProcessBattleEvents(game, actor) == -1) {
    return -1;
  }
  switch (actor.state) {
    case AS_CHARGING:
      UpdateCharging(game, actor);
      break;
    case AS_READY:
      UpdateReady(game, actor);
      break;
    case AS_ACTING:
    case AS_USING_ITEM:
      EndAction(game, actor);
      break;
    case AS_HURT:
      UpdateHurt(actor);
      break;
    case 6:
    case 7:
      // No behaviour of their own; the sprite's flags are left as they are.
      actor.mouseFlags |= ACTOR_IDLE_STATE;
      return actor.mouseFlags;
    default:
      break;
  }
  actor.sprite->flags = 0;
  return actor.mouseFlags;
}
