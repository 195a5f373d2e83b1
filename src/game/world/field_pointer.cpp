/*
 * Maps the pointer to field actions. FindEventObjectAt scans the two lists of g_MapObjectStates
 * for a click box and packs the list position with a layer-B bit; ObjectOfIndex unpacks that index
 * back into record, anchor and layer. UpdateMapCursor picks the exit, object or walking cursor,
 * and on a right click within reach uses the object up and starts its script. UpdateTalkCursor
 * does the same for a character under the pointer. Every script starts through StartSceneScript,
 * which rewinds the scene script.
 */
#include "game/world/field_pointer.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/input.h"
#include "engine/pic_frame.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "game/save/map_object_states.h"
#include "game/script/event_script.h"
#include "game/script/script_bank.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/ui/cursor_shape.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/actor_steps.h"
#include "game/world/direction.h"
#include "game/world/field.h"
#include "game/world/map_view.h"

namespace {

// The walking direction is read in units of this many pixels.
constexpr std::int64_t kDirectionUnit = 20;
// The sprite layer the leader must walk on to reach a layer-A or a layer-B object.
constexpr std::int32_t kLayerASpriteLayer = 1;
constexpr std::int32_t kLayerBSpriteLayer = 2;

// An object unpacked from a FindEventObjectAt index; a null record means no object.
struct ListedObject {
  const EventObjectRecord* record = nullptr;
  MapCellPosition anchor{};
  bool layerB = false;
};

ListedObject ObjectOfIndex(std::int32_t index) {
  const auto bits = static_cast<std::uint32_t>(index);
  const bool layerB = (bits & FIELD_OBJECT_LAYER_B) != 0;
  const MapObjectStates& list = g_MapObjectStates[layerB ? MAP_STATE_LAYER_B : MAP_STATE_LAYER_A];
  // Clearing the layer bit leaves the list position. An index of -1 has every bit set, so it
  // unpacks to a layer-B position far past any list's size and yields the empty object.
  const std::size_t at = bits & ~FIELD_OBJECT_LAYER_B;
  // Both vectors are read at the same position, so both bound it.
  if (at >= list.numbers.size() || at >= list.cells.size()) {
    return {};
  }
  return {FindEventObject(list.numbers[at]), list.cells[at], layerB};
}

// Inclusive at both ends: centre 10 with half 2 accepts 8 through 12.
bool WithinBox(std::int64_t value, std::int64_t centre, std::int64_t half) {
  return value >= centre - half && value <= centre + half;
}

std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t CameraX(const Game* game) {
  return game->mapView != nullptr ? game->mapView->cameraX : 0;
}
std::int32_t CameraY(const Game* game) {
  return game->mapView != nullptr ? game->mapView->cameraY : 0;
}

bool HasFlag(const MapCell* cell, std::int32_t flag) {
  return cell != nullptr && (cell->flags & flag) != 0;
}

// Exits are looked for in both layers, whichever one the leader walks on.
bool IsExitInEitherLayer(const Game* game, std::int32_t x, std::int32_t y) {
  const MapView* view = game->mapView;
  return view != nullptr && (HasFlag(MapLayer_At(view->layerA, x, y), MCF_EXIT) ||
                             HasFlag(MapLayer_At(view->layerB, x, y), MCF_EXIT));
}

// Starts a script of the scene's bank from its start as the one to resume.
void StartSceneScript(Game* game, std::int32_t script) {
  if (game->sceneScript == nullptr) {
    return;
  }
  // pc is rewound so the script runs from its first instruction rather than from where the scene
  // script last stopped.
  g_CurrentScriptIndex = script;
  game->sceneScript->pc = 0;
  RunEventScript(game, game->sceneScript, script, false);
}

// A visible one-shot object is used up: its anchor cell loses the object,
// its variable marks it and the lists are rebuilt (its marker then goes).
void UseUpObject(Game* game, const ListedObject& object) {
  // The anchor cell is looked up in the leader's layer. A missing layer, cell or record, or a
  // record with a negative frame, leaves everything unchanged.
  MapLayer* layer = ActorCellLayer(game, *game->leader);
  MapCell* cell =
      layer != nullptr ? MapLayer_At(*layer, object.anchor.column, object.anchor.row) : nullptr;
  const EventObjectRecord* record = cell != nullptr ? FindEventObject(cell->eventObject) : nullptr;
  if (record == nullptr || record->frame < 0) {
    return;
  }
  cell->flags &= ~MCF_EVENT_OBJECT;
  // The used mark sits at SCRIPT_VAR_OBJECT_USED plus the cell's object number.
  g_ScriptVars[SCRIPT_VAR_OBJECT_USED + cell->eventObject] = -1;
  // The lists are rebuilt after the cell loses its flag, so the object drops out of them.
  CollectMapObjectStates(game->mapView);
}

}  // namespace

MapCell* LeaderCell(Game* game) {
  if (game->leader == nullptr) {
    return nullptr;
  }
  MapLayer* layer = ActorCellLayer(game, *game->leader);
  return layer != nullptr ? MapLayer_At(*layer, game->leader->tileX, game->leader->tileY) : nullptr;
}

std::int32_t LeaderPointerDirection(Game* game) {
  if (game->leader == nullptr || game->leader->sprite == nullptr) {
    return DIRECTION_NONE_IN_TABLE;
  }
  // Worked out wide: the pointer may lie far off the letterbox and the camera
  // far from the leader.
  const Sprite& sprite = *game->leader->sprite;
  // Pointer and sprite are each divided into 20-pixel units before subtracting. For example, mouse
  // 130 with camera 0 gives 6, and sprite x 95 gives 4, so dx is 2. A pointer inside the sprite's
  // own unit gives 0.
  const std::int64_t dx = (std::int64_t{game->mouseX} + CameraX(game)) / kDirectionUnit -
                          std::int64_t{sprite.x} / kDirectionUnit;
  const std::int64_t dy = (std::int64_t{game->mouseY} + CameraY(game)) / kDirectionUnit -
                          std::int64_t{sprite.y} / kDirectionUnit;
  // Clamped because the table takes 32-bit offsets while the sums were done in 64 bits.
  return DirectionTableValue(ClampToInt32(dx), ClampToInt32(dy));
}

void UpdateMapCursor(Game* game, std::int32_t x, std::int32_t y) {
  // An exit cell wins over any object on it.
  if (IsExitInEitherLayer(game, x, y)) {
    SetCursorShape(FIELD_CURSOR_EXIT);
    return;
  }
  // When an object is found, x and y are moved to its anchor.
  const std::int32_t index = FindEventObjectAt(x, y);
  const ListedObject object = ObjectOfIndex(index);
  if (object.record == nullptr) {
    // With no object the shape is FIELD_CURSOR_WALK plus the direction value, 1 through 9.
    SetCursorShape(FIELD_CURSOR_WALK + LeaderPointerDirection(game));
    return;
  }
  SetCursorShape(object.record->cursor);
  // Using an object needs both the leader within its reach box and a right click this frame.
  if (!IsPlayerInEventObject(game, index) || (game->inputBits & MB_RIGHT_CLICK) == 0) {
    return;
  }
  const std::int32_t script = object.record->script;
  UseUpObject(game, object);
  // The input is cleared so later handlers in this frame do not act on the same click.
  game->inputBits = 0;
  StartSceneScript(game, script);
}

std::int32_t FindEventObjectAt(std::int32_t& x, std::int32_t& y) {
  // Layer A is scanned first, so where boxes of both lists overlap, the layer-A object is
  // returned.
  for (const int layer : {MAP_STATE_LAYER_A, MAP_STATE_LAYER_B}) {
    const MapObjectStates& list = g_MapObjectStates[static_cast<std::size_t>(layer)];
    const std::size_t count = std::min(list.numbers.size(), list.cells.size());
    for (std::size_t i = 0; i < count; ++i) {
      const EventObjectRecord* record = FindEventObject(list.numbers[i]);
      const MapCellPosition anchor = list.cells[i];
      if (record != nullptr && WithinBox(x, anchor.column, record->clickHalfW) &&
          WithinBox(y, anchor.row, record->clickHalfH)) {
        x = anchor.column;
        y = anchor.row;
        // The list position goes in the low bits and the layer-B flag in the top bit;
        // ObjectOfIndex splits them again.
        const auto bits = static_cast<std::uint32_t>(i) |
                          (layer == MAP_STATE_LAYER_B ? FIELD_OBJECT_LAYER_B : 0U);
        return static_cast<std::int32_t>(bits);
      }
    }
  }
  return -1;
}

bool IsPlayerInEventObject(Game* game, std::int32_t index) {
  const ListedObject object = ObjectOfIndex(index);
  const Actor* leader = game->leader;
  if (object.record == nullptr || leader == nullptr || leader->sprite == nullptr) {
    return false;
  }
  // The leader's sprite layer must match the object's list, and the reach box is measured in the
  // leader's tile coordinates.
  const std::int32_t layer = object.layerB ? kLayerBSpriteLayer : kLayerASpriteLayer;
  return leader->sprite->layer == layer &&
         WithinBox(leader->tileX, object.anchor.column, object.record->reachHalfW) &&
         WithinBox(leader->tileY, object.anchor.row, object.record->reachHalfH);
}

void CheckTriggerTile(Game* game) {
  const MapCell* cell = LeaderCell(game);
  if (HasFlag(cell, MCF_TRIGGER)) {
    // There is no once-only guard, so each call while the leader stays on the cell restarts the
    // script from its start.
    StartSceneScript(game, cell->triggerScript);
  }
}

Actor* FindActorAtCursor(Game* game, const Actor* except) {
  if (game->actors == nullptr) {
    return nullptr;
  }
  // The first actor in list order whose box holds the pointer wins.
  for (Actor* actor = game->actors->head; actor != nullptr; actor = actor->next) {
    const PicFrame* frame = actor != except && actor->sprite != nullptr
                                ? Sprite_GetCurrentFrame(*actor->sprite)
                                : nullptr;
    if (frame == nullptr) {
      continue;
    }
    // The box's left edge on screen is sprite position plus frame offset, minus hot spot, minus
    // camera. For example, x 400, offset 0, hot 16 and camera 100 give left 284.
    const std::int64_t left =
        std::int64_t{actor->sprite->x} + frame->offsetX - frame->hotX - CameraX(game);
    const std::int64_t top =
        std::int64_t{actor->sprite->y} + frame->offsetY - frame->hotY - CameraY(game);
    // Comparisons are strict, so a pointer on an edge pixel misses the actor.
    if (game->mouseX > left && game->mouseX < left + frame->width && game->mouseY > top &&
        game->mouseY < top + frame->height) {
      return actor;
    }
  }
  return nullptr;
}

void UpdateTalkCursor(Game* game) {
  Actor* partner = FindActorAtCursor(game, game->leader);
  // talkPartner is replaced on every call, and is null when no one is under the pointer.
  game->talkPartner = Actor_Ref(partner);
  if (partner == nullptr) {
    return;
  }
  SetCursorShape(FIELD_CURSOR_TALK);
  Actor* leader = game->leader;
  if ((game->inputBits & MB_RIGHT_CLICK) == 0 || game->scriptWaiting != 0 || leader == nullptr) {
    return;
  }
  const std::int64_t dx = std::int64_t{partner->tileX} - leader->tileX;
  const std::int64_t dy = std::int64_t{partner->tileY} - leader->tileY;
  // An offset of 5 or more cells on either axis is out of reach; 4 and -4 still talk.
  if (dx <= -FIELD_TALK_REACH || dx >= FIELD_TALK_REACH || dy <= -FIELD_TALK_REACH ||
      dy >= FIELD_TALK_REACH) {
    return;
  }
  const std::int32_t variant = CurrentSceneOutdoor();
  const auto cx = static_cast<std::int32_t>(dx);
  const auto cy = static_cast<std::int32_t>(dy);
  Actor_SetAction(*leader, variant, ACTOR_ACTION_STAND, nullptr);
  // Each faces the other: the leader by (dx, dy), the partner by its negation.
  Actor_SetDirection(*leader, variant, FacingTableValue(cx, cy));
  Actor_SetAction(*partner, variant, ACTOR_ACTION_STAND, nullptr);
  Actor_SetDirection(*partner, variant, FacingTableValue(-cx, -cy));
  partner->talking = 1;
  StartSceneScript(game, partner->talkScript);
}
