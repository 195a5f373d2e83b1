#include "battle/battle_tick.h"

#include "battle/actor_update.h"
#include "battle/ai_state.h"
#include "battle/battle_actions.h"
#include "battle/battle_commands.h"
#include "battle/battle_flow.h"
#include "battle/battle_globals.h"
#include "battle/battle_rewards.h"
#include "battle/battle_scene.h"
#include "battle/battle_statuses.h"
#include "battle/status_countdowns.h"
#include "engine/anim_script.h"
#include "engine/anim_script_globals.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/script/event_script.h"
#include "game/script/script_bank.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/ui/cursor_shape.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"

namespace {

bool NearCentre(std::int32_t p, std::int32_t centre) {
  return centre - BATTLE_HOVER_HALF_SIZE < p && p < centre + BATTLE_HOVER_HALF_SIZE;
}

void SnapPointer(Game* game) {
  for (int i = 0; i < BATTLE_SLOT_COUNT; ++i) {
    for (const auto* centres : {&g_PartySlotCentres, &g_EnemySlotCentres}) {
      const BattlePoint& centre = (*centres)[static_cast<std::size_t>(i)];
      if (NearCentre(game->mouseX, centre.x) && NearCentre(game->mouseY, centre.y)) {
        g_BattlePointerX = centre.x;
        g_BattlePointerY = centre.y;
      }
    }
  }
}

// The sprites of the leaving actor still in the draw list (its body, its
// effects in flight) keep no pointer to it: an actor built later at its
// address must not be taken for their owner.
void DisownSprites(Game* game, const Actor& actor) {
  if (game->battleDrawList == nullptr) {
    return;
  }
  for (Sprite* sprite = game->battleDrawList->head; sprite != nullptr; sprite = sprite->next) {
    if (sprite->owner == &actor) {
      sprite->owner = nullptr;
    }
  }
}

// The leaving actor's statuses end, its icons leave the draw list, and
// nothing keeps pointing at it. Its body stays without an owner: a death
// animation plays to its end, which deletes the sprite.
void RemoveBattleActor(Game* game, Actor& actor) {
  CharacterRecord& record = *actor.record;
  record.poisoned = 0;
  record.confused = 0;
  record.unruly = 0;
  record.stunned = 0;
  record.attackSealed = 0;
  for (Sprite** icon : StatusIconFields(actor)) {
    RemoveStatusIcon(game, *icon);
  }
  DisownSprites(game, actor);
  if (actor.sprite != nullptr) {
    actor.sprite->owner = nullptr;
    actor.sprite = nullptr;
  }
  if (g_CommandRequester == &actor) {
    g_CommandRequester = nullptr;
  }
  if (game->battleSelected == &actor) {
    game->battleSelected = nullptr;
  }
  AiState_Forget(&actor);
  ActorList_SetCursor(*game->battleActors, &actor);
  ActorList_RemoveCurrent(*game->battleActors);
}

void RunAfterActionScript(Game* game) {
  if (game->battleScript == nullptr) {
    return;
  }
  g_CurrentScriptIndex = BATTLE_AFTER_ACTION_SCRIPT;
  game->battleScript->pc = 0;
  RunEventScript(game, game->battleScript, BATTLE_AFTER_ACTION_SCRIPT, false);
}

void DecideOutcome(Game* game) {
  if (game->actionDone == 0) {
    return;
  }
  if (g_LivingMonsters < 1) {
    ResolveVictory(game);
  }
  if (g_LivingPartyMembers < 1) {
    g_ScriptVars[SCRIPT_VAR_BATTLE_OUTCOME] = BATTLE_OUTCOME_DEFEAT;
    game->battlePhase = BS_LEAVE;
  }
}

}  // namespace

void UpdateBattleActors(Game* game, std::int32_t& request) {
  if (game->scriptWaiting != 0) {
    if (game->battleScript != nullptr) {
      RunEventScript(game, game->battleScript, g_CurrentScriptIndex, false);
    }
    return;
  }
  ActorList* list = game->battleActors;
  if (list == nullptr) {
    return;
  }
  Actor* actor = ActorList_First(*list);
  while (actor != nullptr) {
    const std::int32_t flags =
        Actor_Update(game, *actor, g_BattlePointerX, g_BattlePointerY, game->inputBits);
    if (flags == -1) {
      // The removal leaves the cursor on the predecessor, or on the new head
      // when the head went, which is then the follower itself.
      const bool wasHead = actor == list->head;
      RemoveBattleActor(game, *actor);
      actor = wasHead ? list->cursor : ActorList_Next(*list);
      continue;
    }
    if ((flags & ACTOR_ACTION_ENDED) != 0) {
      request = 1;
    }
    ActorList_SetCursor(*list, actor);
    ExecuteBattleAction(game, *actor);
    ActorList_SetCursor(*list, actor);
    actor = ActorList_Next(*list);
  }
}

void BattleTick(Game* game) {
  SetCursorShape(BATTLE_CURSOR_SHAPE);
  DrawBattleScene(game);
  g_HudRowCount = 0;
  if (game->ringOpen == 0) {
    SnapPointer(game);
  }
  if ((game->inputBits & MB_RIGHT_CLICK) != 0) {
    CancelBattleCommand(game);
  }
  std::int32_t request = 0;
  if (g_AniEventCounter < 1) {
    UpdateBattleActors(game, request);
  }
  if (request != 0) {
    RunAfterActionScript(game);
  }
  UpdateBattleCommandUi(game);
  DecideOutcome(game);
  if (game->cursorSprite != nullptr && game->backSurface != nullptr) {
    Sprite_RunScript(*game->cursorSprite, *game->backSurface, -g_BattlePointerX, -g_BattlePointerY,
                     -1);
  }
  if (game->display != nullptr) {
    Display_Present(*game->display);
  }
}
