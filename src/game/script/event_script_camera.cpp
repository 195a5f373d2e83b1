// The camera and the screen shake. Outside a scene there is no camera.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/script_vars.h"
#include "game/script/event_script_ops.h"
#include "game/spine/game.h"
#include "game/world/map_view.h"

namespace {

constexpr std::int64_t kShakeFramesPerUnit = 15;

}  // namespace

EventStep EventOp_CenterCamera(EventContext& context) {
  if (MapView* view = context.game->mapView) {
    MapView_CenterOn(*view, context.A(0), context.A(1));
  }
  return EVENT_CONTINUE;
}

// Sets the target, then steps toward it once a frame by a2 pixels an axis;
// arriving clears the frame's mouse word. The field leaves the camera alone
// only while variable 0 is set and variable 2 is neither 0 nor 1.
EventStep EventOp_ScrollCamera(EventContext& context) {
  Game* game = context.game;
  MapView* view = game->mapView;
  if (view == nullptr) {
    return EVENT_CONTINUE;
  }
  if (game->scriptWaiting == 0) {
    game->scriptWaiting = 1;
    MapView_SetScrollTarget(*view, context.A(0), context.A(1));
    return EVENT_HOLD;
  }
  if (!MapView_ScrollStep(*view, context.A(2), context.A(2))) {
    return EVENT_HOLD;
  }
  game->inputBits = 0;
  game->scriptWaiting = 0;
  return EVENT_CONTINUE;
}

// a0 x 15 frames, held to the int32 range.
EventStep EventOp_ShakeScreen(EventContext& context) {
  g_ScriptVars[SCRIPT_VAR_SCREEN_SHAKE] = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      kShakeFramesPerUnit * context.A(0), std::numeric_limits<std::int32_t>::min(),
      std::numeric_limits<std::int32_t>::max()));
  return EVENT_CONTINUE;
}
