/*
 * Moves the scene's characters for one frame. UpdateFieldActors takes the actor list as
 * references, then for each actor that is still alive it advances its path, runs its hourly
 * schedule or its tick, and refreshes its depth cell. A path is a linked list of PathNode held by
 * the actor. A step that succeeds frees the head node. A blocked step counts waitTicks until the
 * path is planned again. A node whose direction is -1 ends the walk and the actor stands.
 */
#include "game/world/field_actors.h"

#include <cstddef>
#include <vector>

#include "engine/script_vars.h"
#include "game/party/game_clock.h"
#include "game/script/event_script.h"
#include "game/script/script_bank.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/actor_steps.h"
#include "game/world/field.h"
#include "game/world/map_view.h"
#include "game/world/path_finder.h"
#include "game/world/path_node.h"

namespace {

void Stand(Actor& actor) {
  // The stand animation uses the current scene's outdoor variant.
  Actor_SetAction(actor, CurrentSceneOutdoor(), ACTOR_ACTION_STAND, nullptr);
}

void DropPath(Actor& actor) {
  FreePath(actor.path);
  // Cleared so that later frames see no path, not a freed one.
  actor.path = nullptr;
}

// The passed node goes; the next one becomes the path.
void AdvancePath(Actor& actor) {
  // Callers reach this only with a non-null path.
  PathNode* passed = actor.path;
  actor.path = passed->next;
  if (actor.path != nullptr) {
    // The new head must not point back at the node freed below.
    actor.path->prev = nullptr;
  }
  // FreePath also frees whole paths; cutting next first limits it to the passed node.
  passed->next = nullptr;
  FreePath(passed);
}

void Replan(Game* game, Actor& actor) {
  DropPath(actor);
  MapLayer* layer = ActorCellLayer(game, actor);
  if (layer != nullptr) {
    // The new plan runs from the actor's current cell to the goal it kept.
    actor.path = FindPath(*layer, actor.tileX, actor.tileY, actor.pathGoalX, actor.pathGoalY,
                          PATH_DEPTH_LIMIT);
  }
  if (actor.path == nullptr) {
    Stand(actor);
  }
}

}  // namespace

void UpdateActorPath(Game* game, Actor& actor) {
  // A nonzero timer means the previous step is still running; talking actors and actors without a
  // path stay put.
  if (actor.talking != 0 || actor.path == nullptr || actor.timer != 0) {
    return;
  }
  const std::int32_t d = actor.path->direction;
  // Direction -1 marks the goal node.
  if (d == -1) {
    DropPath(actor);
    Stand(actor);
    return;
  }
  // With ignoreBlocking set, neither the map nor the other actors can stop the step.
  if (actor.ignoreBlocking != 0 || CanActorStep(game, actor, d)) {
    Actor_Move(actor, d, ACTOR_GAIT_WALK, CurrentSceneOutdoor(), 0);
    UpdateActorCellDepth(game, actor);
    actor.waitTicks = 0;
    AdvancePath(actor);
    return;
  }
  actor.waitTicks += 1;
  // With 100 blocked frames nothing happens; at 101 the path is planned again. waitTicks is reset
  // only by a successful step.
  if (actor.waitTicks > FIELD_REPLAN_AFTER_BLOCKED) {
    Replan(game, actor);
  }
}

void RunActorSchedule(Game* game, Actor& actor) {
  const NpcRecord* row = FindNpcRecord(actor.npcIndex);
  const bool runs = g_HourChanged != 0 && game->scriptWaiting == 0 && row != nullptr &&
                    actor.timer == 0 && actor.scheduleOff == 0 && game->sceneScript != nullptr &&
                    game->hour >= 0 && game->hour < NPC_HOUR_SCRIPT_COUNT;
  if (!runs) {
    // An actor whose schedule does not run this frame ticks instead.
    Actor_Tick(actor);
    return;
  }
  // The script restarts from its beginning; the hour was range-checked above before indexing
  // hourScripts.
  game->sceneScript->pc = 0;
  RunEventScript(game, game->sceneScript, row->hourScripts[static_cast<std::size_t>(game->hour)],
                 false);
}

void UpdateFieldActors(Game* game) {
  if (game->actors == nullptr) {
    return;
  }
  // Scripts run here may remove actors and add new ones, which can take a
  // removed one's address: each is known by its reference.
  std::vector<ActorRef> actors;
  // Reserving the count means the loop below does not reallocate.
  actors.reserve(static_cast<std::size_t>(game->actors->count));
  for (Actor* actor = game->actors->head; actor != nullptr; actor = actor->next) {
    actors.push_back(Actor_Ref(actor));
  }
  for (const ActorRef& ref : actors) {
    // Null when a script run earlier in this loop removed the actor.
    Actor* actor = ActorRef_Get(ref);
    if (actor == nullptr) {
      continue;
    }
    // The leader is steered by the player outside cutscenes, so its path is walked only in
    // cutscene mode.
    if (actor != game->leader || InCutsceneMode()) {
      UpdateActorPath(game, *actor);
    }
    RunActorSchedule(game, *actor);
    // Fetched again because the schedule's script may have removed this very actor.
    if (ActorRef_Get(ref) != nullptr) {
      UpdateActorCellDepth(game, *actor);
    }
  }
}
