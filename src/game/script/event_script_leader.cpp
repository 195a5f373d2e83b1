// The leader's speed, scripted animation and layer. Outside a scene there is
// no leader and they continue without effect.
#include <cstdint>

#include "engine/game_script.h"
#include "engine/sprite.h"
#include "game/script/event_script_ops.h"
#include "game/script/event_script_world.h"
#include "game/spine/game.h"
#include "game/world/actor.h"
#include "game/world/map_view.h"

namespace {

// The leader's scripted action and the variant it is started with.
constexpr std::int32_t kScriptedAction = 3;
constexpr std::int32_t kScriptedVariant = 1;
// Sprite.flags once the animation script has played through.
constexpr std::int32_t kAnimationDone = 1;

Sprite* LeaderSprite(Game* game) {
  return game->leader != nullptr ? game->leader->sprite : nullptr;
}

}  // namespace

EventStep EventOp_SetLeaderSpeed(EventContext& context) {
  if (Actor* leader = context.game->leader) {
    leader->speed = context.A(0);
  }
  return EVENT_CONTINUE;
}

// Plays animation script a0 as the leader's action 3 (when that action has no
// script of its own) until the script sets the sprite's flags to exactly 1;
// the leader then stands on the cell the animation took it to.
EventStep EventOp_PlayLeaderAnimation(EventContext& context) {
  Game* game = context.game;
  Sprite* sprite = LeaderSprite(game);
  if (sprite == nullptr) {
    return EVENT_CONTINUE;
  }
  Actor& leader = *game->leader;
  if (game->scriptWaiting == 0) {
    Actor_SetAction(leader, kScriptedVariant, kScriptedAction, GameScript_Get(context.A(0)));
    game->scriptWaiting = 1;
    sprite->frameIndex = 0;
    sprite->flags = 0;
    sprite->moveX = 0;
    sprite->moveY = 0;
    return EVENT_HOLD;
  }
  if (sprite->flags != kAnimationDone) {
    return EVENT_HOLD;
  }
  Actor_SetAction(leader, SceneVariant(), ACTOR_ACTION_STAND, nullptr);
  Actor_SetTilePos(leader, sprite->x / MAP_CELL_PIXELS, sprite->y / MAP_CELL_PIXELS);
  sprite->frameIndex = 0;
  game->scriptWaiting = 0;
  return EVENT_CONTINUE;
}

// Layer 1 walks on cell layer A, layer 2 on layer B.
EventStep EventOp_SetLeaderLayer(EventContext& context) {
  if (Sprite* sprite = LeaderSprite(context.game)) {
    sprite->layer = context.A(0) == 0 ? 1 : 2;
  }
  return EVENT_CONTINUE;
}
