/*
 * Answers, for one actor on the field, which cell layer it walks on, whether a neighbouring cell
 * is free to step into, and which first step toward the cell under the pointer it may take; it
 * also gives its sprite the depth of a depth cell it stands on. CanActorStep joins the layer's own
 * blocking with IsTileTakenByActor's test against the other actors. FindActorNextStep asks the
 * path finder for a whole path, keeps only its first direction and passes it through CanActorStep.
 * IsTileTakenByActor walks the shared actor list through its cursor and puts the cursor back
 * afterwards.
 */
#include "game/world/actor_steps.h"

#include <algorithm>

#include "engine/sprite.h"
#include "game/spine/game.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/direction.h"
#include "game/world/map_view.h"
#include "game/world/path_finder.h"

namespace {

// The pointer's pixel in the map, as a cell of a layer of `size` cells.
std::int32_t PointerCell(std::int32_t pointer, std::int32_t camera, std::int32_t size) {
  // The 64-bit sum cannot overflow; division truncates, so a sum of three and a half cells' pixels
  // gives cell 3.
  const std::int64_t cell = (std::int64_t{pointer} + camera) / MAP_CELL_PIXELS;
  // Keeps the goal on the layer: a negative cell becomes 0 and one past the end becomes size - 1.
  // A size below 1 would leave the clamp no valid range.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(cell, 0, size - 1));
}

}  // namespace

MapLayer* ActorCellLayer(Game* game, const Actor& actor) {
  MapView* view = game->mapView;
  if (view == nullptr) {
    return nullptr;
  }
  // An actor without a sprite counts as being on sprite layer 0.
  return &MapView_LayerOf(*view, actor.sprite != nullptr ? actor.sprite->layer : 0);
}

bool IsTileTakenByActor(Game* game, const Actor& actor, std::int32_t x, std::int32_t y) {
  if (game->actors == nullptr || actor.sprite == nullptr) {
    return false;
  }
  ActorList& list = *game->actors;
  // ActorList_First and ActorList_Next move the list's cursor, so it is saved here and restored
  // after the loop.
  Actor* cursor = list.cursor;
  bool taken = false;
  for (Actor* other = ActorList_First(list); other != nullptr && !taken;
       other = ActorList_Next(list)) {
    // The actor itself, actors without a sprite and actors on another sprite layer never take the
    // tile.
    taken = other != &actor && other->sprite != nullptr &&
            other->sprite->layer == actor.sprite->layer && Actor_Overlaps(*other, actor, x, y);
  }
  ActorList_SetCursor(list, cursor);
  return taken;
}

bool CanActorStep(Game* game, const Actor& actor, std::int32_t d) {
  const MapLayer* layer = ActorCellLayer(game, actor);
  if (layer == nullptr || d < 0 || d >= DIRECTION_COUNT) {
    return false;
  }
  // Indexing is safe because d was checked against 0..DIRECTION_COUNT-1 above.
  const CellOffset offset = g_DirectionOffsets[static_cast<std::size_t>(d)];
  const std::int32_t x = WrappingAdd(actor.tileX, offset.dx);
  const std::int32_t y = WrappingAdd(actor.tileY, offset.dy);
  // The map test runs first, so the actor list is only walked for cells the map allows.
  return !IsCellBlocked(*layer, x, y) && !IsTileTakenByActor(game, actor, x, y);
}

std::int32_t FindActorNextStep(Game* game, const Actor& actor) {
  MapLayer* layer = ActorCellLayer(game, actor);
  // The path finder would report an unusable start in a box every frame.
  if (layer == nullptr || !MapLayer_IsUsable(*layer) ||
      MapLayer_At(*layer, actor.tileX, actor.tileY) == nullptr) {
    return -1;
  }
  const MapView& view = *game->mapView;
  const std::int32_t goalX = PointerCell(game->mouseX, view.cameraX, layer->columns);
  const std::int32_t goalY = PointerCell(game->mouseY, view.cameraY, layer->rows);
  PathNode* path = FindPath(*layer, actor.tileX, actor.tileY, goalX, goalY, PATH_DEPTH_LIMIT);
  if (path == nullptr) {
    return -1;
  }
  // Only the first step is used; the path is freed and planned again on the next call.
  const std::int32_t d = path->direction;
  FreePath(path);
  // The path finder's step still has to pass the actor test; a taken cell gives -1, not another
  // direction.
  return CanActorStep(game, actor, d) ? d : -1;
}

void UpdateActorCellDepth(Game* game, Actor& actor) {
  const MapLayer* layer = ActorCellLayer(game, actor);
  const MapCell* cell = layer == nullptr ? nullptr : MapLayer_At(*layer, actor.tileX, actor.tileY);
  if (cell == nullptr || (cell->flags & MCF_DEPTH) == 0 || actor.sprite == nullptr) {
    return;
  }
  actor.sprite->depthKey = cell->depthKey;
  // Row in the high 16 bits, column in the low: row 3, column 5 gives 0x30005, so later rows sort
  // after earlier ones, and within a row the sort goes by column.
  actor.sprite->sortKey = static_cast<std::int32_t>(static_cast<std::uint32_t>(actor.tileY) << 16 |
                                                    static_cast<std::uint32_t>(actor.tileX));
}
