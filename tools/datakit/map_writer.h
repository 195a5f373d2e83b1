#pragma once
// Map files: the 64-byte header, both cell layers interleaved row by row
// (layer A's row, then layer B's), then the object records in the header's
// format (none for a format that stores none; the count is written anyway).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/map_cell.h"
#include "game/world/map_file.h"

namespace datakit {

struct MapFile {
  std::int32_t objectFormat = MAP_OBJECTS_5_WORDS;
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  std::string pictureName;      // at most 31 bytes are stored
  std::vector<MapCell> layerA;  // columns x rows, row by row
  std::vector<MapCell> layerB;
  std::vector<MapObjectRecord> objects;
};

// A map of columns x rows whose cells of both layers all have `flags`.
MapFile NewMapFile(std::int32_t columns, std::int32_t rows, std::int32_t flags);
// Cell (c, r) of layer A (0) or B (1).
MapCell& MapFile_Cell(MapFile& map, int layer, std::int32_t c, std::int32_t r);

std::vector<std::uint8_t> MapFileBytes(const MapFile& map);
// Written by a Windows-style name, making no folders.
bool WriteMapFile(std::string_view name, const MapFile& map);

}  // namespace datakit
