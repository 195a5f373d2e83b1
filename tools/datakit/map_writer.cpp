/*
 * Builds map files in memory. A MapFile holds two equal-sized cell layers and its object records,
 * and MapFileBytes lays them out as the header record, then the rows of both layers interleaved,
 * then each object cut to the size its format names.
 */
#include "datakit/map_writer.h"

#include <algorithm>
#include <cstring>

#include "datakit/byte_writer.h"
#include "platform/file.h"

namespace datakit {

MapFile NewMapFile(std::int32_t columns, std::int32_t rows, std::int32_t flags) {
  MapFile map;
  map.columns = columns;
  map.rows = rows;
  MapCell cell{};
  cell.flags = flags;
  // Both layers start as identical grids of columns x rows cells.
  map.layerA.assign(static_cast<std::size_t>(columns) * rows, cell);
  map.layerB = map.layerA;
  return map;
}

MapCell& MapFile_Cell(MapFile& map, int layer, std::int32_t c, std::int32_t r) {
  std::vector<MapCell>& cells = layer == 0 ? map.layerA : map.layerB;
  // The flat index r x columns + c is checked by at, which throws std::out_of_range past the end
  // of the layer.
  return cells.at(static_cast<std::size_t>(r) * map.columns + c);
}

std::vector<std::uint8_t> MapFileBytes(const MapFile& map) {
  MapFileHeader header{};
  header.objectFormat = map.objectFormat;
  header.columns = map.columns;
  header.rows = map.rows;
  header.objectCount = static_cast<std::int32_t>(map.objects.size());
  // The header was zero-filled, so copying at most size - 1 bytes keeps the name NUL-terminated
  // and cuts longer names short.
  std::memcpy(header.pictureName, map.pictureName.data(),
              std::min(map.pictureName.size(), MAP_PICTURE_NAME_SIZE - 1));
  ByteWriter out;
  out.RecordBytes(header);
  for (std::int32_t r = 0; r < map.rows; ++r) {
    // Each row writes layer A's columns x sizeof(MapCell) bytes and then layer B's, so both layers
    // must hold columns x rows cells.
    const std::size_t first = static_cast<std::size_t>(r) * map.columns;
    out.Bytes(map.layerA.data() + first, sizeof(MapCell) * map.columns);
    out.Bytes(map.layerB.data() + first, sizeof(MapCell) * map.columns);
  }
  for (const MapObjectRecord& object : map.objects) {
    // Only MapObjectRecordBytes(objectFormat) bytes of each record are written; a format that
    // stores none writes nothing here, though the header still gives the count.
    out.Bytes(&object, MapObjectRecordBytes(map.objectFormat));
  }
  return out.Data();
}

bool WriteMapFile(std::string_view name, const MapFile& map) {
  return plat::WriteWholeFile(name, MapFileBytes(map));
}

}  // namespace datakit
