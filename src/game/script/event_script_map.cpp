// Sprites that scripts place on the map, and the event objects of its cells.
#include <cstdint>

#include "engine/game_script.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/save/map_object_states.h"
#include "game/script/event_script_ops.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/map_view.h"
#include "game/world/scene.h"

// The picture number and script stay on the sprite for the save file.
EventStep EventOp_AddSprite(EventContext& context) {
  Sprite* sprite = SpawnDrawListSprite();
  if (sprite == nullptr) {
    return EVENT_CONTINUE;
  }
  Sprite_Load(*sprite, context.A(1), GameScript_Get(context.A(2)));
  sprite->userValue = context.A(1);
  sprite->userIndex = context.A(2);
  Sprite_SetPos(*sprite, context.A(3), context.A(4));
  sprite->layer = context.A(5);
  sprite->drawMode = SCENE_SCRIPT_SPRITE_FLAG;
  sprite->id = context.A(0);
  sprite->placedByScript = 1;
  return EVENT_CONTINUE;
}

// Only a sprite a script placed: every other sprite of the list has id 0 as
// well (characters, markers, the cursor, the clock, the boxes), and others
// still point at those.
EventStep EventOp_RemoveSprite(EventContext& context) {
  SpriteList* list = context.game->drawList;
  if (list == nullptr) {
    return EVENT_CONTINUE;
  }
  for (Sprite* sprite = list->head; sprite != nullptr; sprite = sprite->next) {
    if (sprite->placedByScript != 0 && sprite->id == context.A(0)) {
      SpriteList_SetCursor(*list, sprite);
      SpriteList_RemoveCurrent(*list);
      break;
    }
  }
  return EVENT_CONTINUE;
}

// Anchors event object a0 on layer-A cell (a1, a2) with a marker showing its
// frame; a negative a0 takes the cell's object away. An object outside the
// table, or a cell off the map, changes nothing. The save lists then follow
// the map.
EventStep EventOp_SetEventObject(EventContext& context) {
  Game* game = context.game;
  const std::int32_t object = context.A(0);
  MapCell* cell = game->mapView != nullptr
                      ? MapLayer_At(game->mapView->layerA, context.A(1), context.A(2))
                      : nullptr;
  if (cell == nullptr || object >= EVENT_OBJECT_TABLE_CAPACITY) {
    return EVENT_CONTINUE;
  }
  if (object < 0) {
    cell->flags &= ~MCF_EVENT_OBJECT;
  } else {
    cell->flags |= MCF_EVENT_OBJECT;
    cell->eventObject = static_cast<std::int16_t>(object);
    if (game->drawList != nullptr) {
      MapView_AppendEventMarker(*game->drawList, context.A(1), context.A(2),
                                g_EventObjectTable[static_cast<std::size_t>(object)].frame);
    }
  }
  CollectMapObjectStates(game->mapView);
  return EVENT_CONTINUE;
}
