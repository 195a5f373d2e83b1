// The scene's characters: placing and removing them, facing, actions,
// cells, paths, labels, the camera's focus and the tests on their paths and
// cells. An actor the operand does not name, and every operation outside a
// scene, continue without effect.
#include <cstdint>

#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/script/event_script_ops.h"
#include "game/script/event_script_world.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_label.h"
#include "game/world/actor_list.h"
#include "game/world/actor_steps.h"
#include "game/world/direction.h"
#include "game/world/map_view.h"
#include "game/world/path_finder.h"
#include "game/world/scene.h"

namespace {

template <typename Act>
EventStep WithActor(EventContext& context, Act act) {
  if (Actor* actor = FindSceneActor(context.game, context.A(0))) {
    act(*actor);
  }
  return EVENT_CONTINUE;
}

template <typename Act>
EventStep WithEveryActor(EventContext& context, Act act) {
  for (Actor* actor = FindSceneActor(context.game, context.A(0)); actor != nullptr;
       actor = FindNextSceneActor(actor)) {
    act(*actor);
  }
  return EVENT_CONTINUE;
}

bool OnMap(const Game* game, std::int32_t column, std::int32_t row) {
  const MapView* view = game->mapView;
  return view != nullptr && column >= 0 && row >= 0 && column < view->columns && row < view->rows;
}

}  // namespace

// Only on a cell of the map and with somewhere to put the character.
EventStep EventOp_AddActor(EventContext& context) {
  Game* game = context.game;
  if (!OnMap(game, context.A(3), context.A(4)) || game->actors == nullptr) {
    return EVENT_CONTINUE;
  }
  Sprite* sprite = SpawnDrawListSprite();
  if (sprite == nullptr) {
    return EVENT_CONTINUE;
  }
  sprite->drawMode = SCENE_ACTOR_SPRITE_FLAG;
  sprite->layer = 1;
  auto* actor = new Actor;
  Actor_Construct(*actor);
  actor->id = context.A(0);
  actor->sprite = sprite;
  const std::int32_t direction = context.A(2);
  actor->direction = direction >= 0 && direction < DIRECTION_COUNT ? direction : 0;
  Actor_SetTilePos(*actor, context.A(3), context.A(4));
  actor->talkScript = context.A(6);
  actor->npcIndex = FindNpcRecord(context.A(7)) != nullptr ? context.A(7) : -1;
  actor->boxW = SCENE_SCRIPT_ACTOR_BOX;
  actor->boxH = SCENE_SCRIPT_ACTOR_BOX;
  actor->speed = context.A(5);
  actor->waitTicks = 0;
  Actor_SetAction(*actor, SCENE_SCRIPT_ACTOR_VARIANT, ACTOR_ACTION_STAND, nullptr);
  UpdateActorCellDepth(game, *actor);
  ActorList_Append(*game->actors, actor);
  return EVENT_CONTINUE;
}

// The leader stays: Game.leader would be left pointing at nothing. The focus
// and the talk partner forget a removed actor. The list's cursor stays where
// the removal leaves it, so a walk of the list that is running the actor's
// own script goes on from its predecessor.
EventStep EventOp_RemoveActor(EventContext& context) {
  Game* game = context.game;
  Actor* actor = FindSceneActor(game, context.A(0));
  if (actor == nullptr || actor == game->leader) {
    return EVENT_CONTINUE;
  }
  if (game->drawList != nullptr) {
    RemoveDrawListSprite(*game->drawList, actor->sprite);
    RemoveDrawListSprite(*game->drawList, actor->labelSprite);
  }
  if (game->focusActor == actor) {
    game->focusActor = nullptr;
  }
  if (game->talkPartner.actor == actor) {
    game->talkPartner = {};
  }
  ActorList_SetCursor(*game->actors, actor);
  ActorList_RemoveCurrent(*game->actors);
  return EVENT_CONTINUE;
}

EventStep EventOp_SetActorDirection(EventContext& context) {
  const std::int32_t variant = SceneVariant();
  return WithEveryActor(context, [&](Actor& a) { Actor_SetDirection(a, variant, context.A(1)); });
}

EventStep EventOp_SetActorScheduleOff(EventContext& context) {
  return WithEveryActor(context, [&](Actor& a) { a.scheduleOff = context.A(1) != 0; });
}

// A new path on the actor's cell layer; the field walks it. A negative goal
// is the path finder's to report.
EventStep EventOp_MoveActor(EventContext& context) {
  Game* game = context.game;
  if (game->mapView == nullptr) {
    return EVENT_CONTINUE;
  }
  return WithActor(context, [&](Actor& a) {
    FreePath(a.path);
    a.path = nullptr;
    a.pathGoalX = context.A(1);
    a.pathGoalY = context.A(2);
    a.ignoreBlocking = context.A(3) != 0;
    MapLayer& layer = MapView_LayerOf(*game->mapView, a.sprite != nullptr ? a.sprite->layer : 0);
    a.path = FindPath(layer, a.tileX, a.tileY, a.pathGoalX, a.pathGoalY, PATH_DEPTH_LIMIT);
  });
}

// Waits until the actor has walked its path; an actor that is not (or no
// longer) on the scene counts as stopped.
EventStep EventOp_WaitActorStopped(EventContext& context) {
  Game* game = context.game;
  if (game->scriptWaiting == 0) {
    game->scriptWaiting = 1;
    return EVENT_HOLD;
  }
  const Actor* actor = FindSceneActor(game, context.A(0));
  if (actor != nullptr && actor->path != nullptr) {
    return EVENT_HOLD;
  }
  game->scriptWaiting = 0;
  return EVENT_CONTINUE;
}

EventStep EventOp_SetActorAction(EventContext& context) {
  const std::int32_t variant = SceneVariant();
  return WithActor(context, [&](Actor& a) { Actor_SetAction(a, variant, context.A(1), nullptr); });
}

// A step under way ends where the actor now stands; its glide would carry
// the sprite off the new cell.
EventStep EventOp_SetActorTile(EventContext& context) {
  return WithActor(context, [&](Actor& a) {
    a.timer = 0;
    if (a.sprite != nullptr) {
      a.sprite->moveFrames = 0;
    }
    Actor_SetTilePos(a, context.A(1), context.A(2));
  });
}

// a1 0 sets the outdoor set, 1 the other one; anything else nothing.
EventStep EventOp_SetCharacterAnimSet(EventContext& context) {
  return WithActor(context, [&](Actor& a) {
    if (a.record == nullptr) {
      return;
    }
    if (context.A(1) == 0) {
      a.record->fieldAnimSet = context.A(2);
    } else if (context.A(1) == 1) {
      a.record->otherAnimSet = context.A(2);
    }
  });
}

EventStep EventOp_ShowActorLabel(EventContext& context) {
  return WithActor(context, [&](Actor& a) { Actor_ShowLabel(a, context.A(1)); });
}

EventStep EventOp_HideActorLabel(EventContext& context) {
  return WithActor(context, [](Actor& a) { Actor_HideLabel(a); });
}

EventStep EventOp_SetFocusActor(EventContext& context) {
  if (context.game->actors != nullptr) {
    context.game->focusActor = FindSceneActor(context.game, context.A(0));
  }
  return EVENT_CONTINUE;
}

// Jumps once the actor's path is walked; goes on while it has one.
EventStep EventOp_IfActorMoving(EventContext& context) {
  const Actor* actor = FindSceneActor(context.game, context.A(0));
  return actor == nullptr || actor->path != nullptr ? EVENT_CONTINUE : JumpTo(context.A(1));
}

EventStep EventOp_IfActorAt(EventContext& context) {
  const Actor* actor = FindSceneActor(context.game, context.A(0));
  if (actor == nullptr || (actor->tileX == context.A(1) && actor->tileY == context.A(2))) {
    return EVENT_CONTINUE;
  }
  return JumpTo(context.A(3));
}
