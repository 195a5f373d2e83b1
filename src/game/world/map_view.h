#pragma once
// The current map: the camera over the background picture, the target the
// camera scrolls toward, and the two layers of cells characters walk on
// (layer A for sprites on sprite layer 1, layer B for the others). Both
// layers always hold columns x rows cells; a map that failed to load leaves
// them empty.
#include <cstdint>

#include "game/world/map_cell.h"

namespace plat {
class DisplayDevice;
}
struct PicFrame;

inline constexpr std::int32_t MAP_VIEW_WIDTH = 800;
inline constexpr std::int32_t MAP_VIEW_HEIGHT = 600;
// Width and height of a map cell in pixels.
inline constexpr std::int32_t MAP_CELL_PIXELS = 12;

struct MapView {
  std::int32_t scrollTargetX = 0;  // camera position the scrolling moves toward
  std::int32_t scrollTargetY = 0;
  plat::DisplayDevice* directDraw = nullptr;  // makes the picture's surface; not owned
  std::int32_t viewWidth = MAP_VIEW_WIDTH;
  std::int32_t viewHeight = MAP_VIEW_HEIGHT;
  std::int32_t cameraX = 0;  // top-left pixel of the visible window in the picture
  std::int32_t cameraY = 0;
  std::int32_t columns = 0;  // map size in cells
  std::int32_t rows = 0;
  MapLayer layerA;
  MapLayer layerB;
  PicFrame* picture = nullptr;  // the background: one frame holding the whole map image
};

// View 800 x 600, camera and scroll target 0, an empty map (0 x 0 cells) and
// an empty picture frame.
void MapView_Construct(MapView& view, plat::DisplayDevice* directDraw);
// Deletes the picture and both layers' cells, leaving an empty map.
void MapView_Release(MapView& view);
