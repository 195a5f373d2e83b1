/*
 * Rebuilds the global per-layer lists of live event objects by scanning every cell of both map
 * layers. A list's numbers and cells vectors grow together, so entry i of each belongs to the same
 * cell. CollectMapObjectStates empties both lists first, so a missing view leaves them empty
 * rather than stale.
 */
#include "game/save/map_object_states.h"

#include "engine/script_vars.h"
#include "game/tables/game_tables.h"
#include "game/world/map_view.h"

std::array<MapObjectStates, 2> g_MapObjectStates;

namespace {

void Collect(const MapLayer& layer, MapObjectStates& states) {
  for (std::int32_t r = 0; r < layer.rows; ++r) {
    for (std::int32_t c = 0; c < layer.columns; ++c) {
      // MapLayer_At may return null for a position; such cells are skipped.
      const MapCell* cell = MapLayer_At(layer, c, r);
      if (cell == nullptr || (cell->flags & MCF_EVENT_OBJECT) == 0) {
        continue;
      }
      const std::int32_t object = cell->eventObject;
      // The object number is bounds-checked before it indexes the script variables, so no variable
      // outside the table's range is read. A negative used-variable marks an object that is not
      // kept.
      if (object < 0 || object >= EVENT_OBJECT_TABLE_CAPACITY ||
          g_ScriptVars[SCRIPT_VAR_OBJECT_USED + object] < 0) {
        continue;
      }
      states.numbers.push_back(object);
      states.cells.push_back(MapCellPosition{c, r});
    }
  }
}

}  // namespace

void CollectMapObjectStates(const MapView* view) {
  ResetMapObjectStates();
  if (view != nullptr) {
    Collect(view->layerA, g_MapObjectStates[MAP_STATE_LAYER_A]);
    Collect(view->layerB, g_MapObjectStates[MAP_STATE_LAYER_B]);
  }
}

void ResetMapObjectStates() {
  for (MapObjectStates& states : g_MapObjectStates) {
    states.numbers.clear();
    states.cells.clear();
  }
}
