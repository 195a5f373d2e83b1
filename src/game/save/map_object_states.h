#pragma once
// save/: the save files and what they keep. The lists of live event objects
// (map_object_states) so far.
//
// The live event objects of the map, one list per cell layer: the objects
// whose anchor cell has the event-object flag and that are not used one-shot
// objects. Saves store the lists, and a load restores the objects from them
// (dropping pictured objects that are not listed), so a list keeps every
// such cell, however many.
#include <array>
#include <cstdint>
#include <vector>

struct MapView;

struct MapCellPosition {
  std::int32_t column;
  std::int32_t row;
};

struct MapObjectStates {
  std::vector<std::int32_t> numbers;   // event-object numbers
  std::vector<MapCellPosition> cells;  // their anchor cells, in the same order
};

inline constexpr int MAP_STATE_LAYER_A = 0;
inline constexpr int MAP_STATE_LAYER_B = 1;

// The lists of layer A and layer B.
extern std::array<MapObjectStates, 2> g_MapObjectStates;

// Rebuilds both lists from the map, row by row and in a row column by column:
// an anchor cell whose object n lies in the event-object table and whose
// variable 1000 + n is not negative. No map view: both lists empty.
void CollectMapObjectStates(const MapView* view);

// Both lists emptied (tests).
void ResetMapObjectStates();
