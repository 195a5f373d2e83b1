#pragma once
// The current map: the camera over the background picture (one frame whose
// surface holds the whole map image; cell (c, r) covers x = 12c .. 12c + 11
// and y = 12r .. 12r + 11, its centre is (12c + 6, 12r + 6)), the target the
// camera scrolls toward, and the two layers of cells characters walk on
// (layer A for sprites on sprite layer 1, layer B for the others). Both
// layers always hold columns x rows cells; a map that failed to load leaves
// them empty.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/world/map_cell.h"

namespace plat {
class DisplayDevice;
}
struct PicFrame;
struct Sprite;
struct SpriteList;
struct Surface;

inline constexpr std::int32_t MAP_VIEW_WIDTH = 800;
inline constexpr std::int32_t MAP_VIEW_HEIGHT = 600;
// Width and height of a map cell in pixels.
inline constexpr std::int32_t MAP_CELL_PIXELS = 12;
// The items picture of the ground items.
inline constexpr std::int32_t MAP_ITEMS_PICTURE = 11;
// Draw-mode flag of map decorations drawn only where they cover a character.
inline constexpr std::int32_t MAP_OVERLAY_FLAG = INT32_MIN;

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
void MapView_SetViewSize(MapView& view, std::int32_t width, std::int32_t height);

// The layer a character uses: A for sprite layer 1, B for every other layer.
MapLayer& MapView_LayerOf(MapView& view, std::int32_t spriteLayer);

// Reads a map file and its background picture "<data folder>map\<name>"
// (".tcs", then ".jpg", then the name itself as a one-frame picture file).
// The cells and object sprites go in first; false when the file does not
// open or is not a whole map (cells then 0 x 0, no sprite) and when no
// picture loads (cells kept). With g_DebugInfo on, a box names the file.
bool MapView_Load(MapView& view, std::string_view path, SpriteList* drawList,
                  bool spawnGroundItems);
// The part of the load that reads the map's bytes, public for tools that feed
// it bytes directly: checks the header against the bytes there, fills both
// layers, appends the object sprites (and the ground items when asked) to
// drawList (may be null: no sprites) and gives the picture's name. False,
// with no cells, no sprite and an empty name, for bytes that are not a whole
// map.
bool MapView_ReadMap(MapView& view, std::span<const std::uint8_t> bytes, SpriteList* drawList,
                     bool spawnGroundItems, std::string& pictureName);

// Camera (x - view width / 2, y - view height / 2), raised to 0 where
// negative, then lowered so the view ends at the picture's right and bottom
// edges (the second rule wins: a picture smaller than the view gives a
// negative camera).
void MapView_CenterOn(MapView& view, std::int32_t x, std::int32_t y);
// The same position stored as the scroll target; the camera stays.
void MapView_SetScrollTarget(MapView& view, std::int32_t x, std::int32_t y);
// One step toward the scroll target: each axis first moves by the remainder
// of its distance over the step, then by whole steps. True once both axes
// are there, and at once (nothing moved) when either step is 0.
bool MapView_ScrollStep(MapView& view, std::int32_t stepX, std::int32_t stepY);

// Copies the 800 x 600 window at the camera plus the screen shake to the
// destination's top-left. What of the window lies outside the picture is
// black; without a picture the whole window is black.
void MapView_Draw(MapView& view, Surface& destination);
// The same through the tint kernel with the factors of g_LightTable's row
// `lightRow` (a row outside the table copies untinted).
void MapView_DrawTinted(MapView& view, Surface& destination, std::int32_t lightRow);

// A sprite for every layer-A cell holding a one-shot object not yet taken
// (variable 1000 + n is 0) that has a frame: picture 11 at the cell centre,
// the column and row in userValue and userIndex, hidden by
// KeepEventMarkerAlive once the cell loses its object. Objects outside the
// table are skipped.
void MapView_SpawnGroundItems(MapView& view, SpriteList& drawList);
// One such marker: picture 11 at the centre of layer-A cell (column, row),
// showing frame `frame`, appended to the list (it becomes the cursor).
Sprite* MapView_AppendEventMarker(SpriteList& drawList, std::int32_t column, std::int32_t row,
                                  std::int32_t frame);
