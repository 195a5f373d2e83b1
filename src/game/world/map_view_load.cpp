// Reading a map file: its cells, its decoration sprites, the ground items and
// the background picture.
#include <cstring>
#include <vector>

#include "engine/byte_reader.h"
#include "engine/config_options.h"
#include "engine/pic_frame.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/surface.h"
#include "game/script/event_script_dialogue.h"
#include "game/spine/game_messages.h"
#include "game/tables/game_tables.h"
#include "game/world/jpeg_picture.h"
#include "game/world/map_file.h"
#include "game/world/map_view.h"
#include "platform/allocation.h"
#include "platform/file.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kMapReadCaption =
    "\xC5\xAA\xA8\xFA\xA6\x61\xB9\xCF\xA6\xA8\xA5\x5C" /* 讀取地圖成功 */;

void ClearCells(MapView& view) {
  view.layerA = MapLayer{};
  view.layerB = MapLayer{};
  view.columns = 0;
  view.rows = 0;
}

constexpr std::uint64_t kRowPairBytes = 2 * sizeof(MapCell);  // a cell of each layer

// The bytes of the map a header announces, from the header on: what a file
// holds beyond them is never read. Only for counts HeaderFits has checked.
std::uint64_t MapBytesOf(const MapFileHeader& header) {
  return sizeof(MapFileHeader) +
         kRowPairBytes * static_cast<std::uint64_t>(header.columns) *
             static_cast<std::uint64_t>(header.rows) +
         static_cast<std::uint64_t>(header.objectCount) * MapObjectRecordBytes(header.objectFormat);
}

// Whether `size` bytes hold everything the header announces. Counts and sizes
// are outside input: negative ones fail, and the products are taken wide
// (the cells checked by division first, so they cannot wrap). Rows without
// columns (or columns without rows) hold no cell, however many there are:
// such a map fails too.
bool HeaderFits(const MapFileHeader& header, std::uint64_t size) {
  if (size < sizeof(MapFileHeader) || header.columns < 0 || header.rows < 0 ||
      header.objectCount < 0 || (header.columns == 0) != (header.rows == 0)) {
    return false;
  }
  const std::uint64_t available = size - sizeof(MapFileHeader);
  if (header.columns != 0 &&
      static_cast<std::uint64_t>(header.rows) > available / kRowPairBytes / header.columns) {
    return false;
  }
  return MapBytesOf(header) <= size;
}

// False when the cells cannot be had (the header fits a file that large, the
// memory does not).
bool ReadCells(MapView& view, ByteReader& reader) {
  const std::size_t cellCount = static_cast<std::size_t>(view.columns) * view.rows;
  for (MapLayer* layer : {&view.layerA, &view.layerB}) {
    layer->columns = view.columns;
    layer->rows = view.rows;
    if (!plat::TryResize(layer->cells, cellCount)) {
      return false;
    }
  }
  const std::size_t rowBytes = sizeof(MapCell) * static_cast<std::size_t>(view.columns);
  for (std::int32_t r = 0; r < view.rows; ++r) {
    const std::size_t first = static_cast<std::size_t>(r) * view.columns;
    reader.ReadBytes(view.layerA.cells.data() + first, rowBytes);
    reader.ReadBytes(view.layerB.cells.data() + first, rowBytes);
  }
  return true;
}

std::int32_t ObjectDrawMode(std::int32_t mode) {
  switch (mode) {
    case MAP_OBJECT_MODE_OVERLAY:
      return SDM_ALPHA | MAP_OVERLAY_FLAG;
    case MAP_OBJECT_MODE_ALPHA:
      return SDM_ALPHA;
    case MAP_OBJECT_MODE_KEY:
      return SDM_COLOUR_KEY;
    default:
      return SDM_OPAQUE;
  }
}

void ReadObjects(const MapFileHeader& header, ByteReader& reader, SpriteList* drawList) {
  const std::size_t recordBytes = MapObjectRecordBytes(header.objectFormat);
  if (recordBytes == 0) {
    return;
  }
  for (std::int32_t i = 0; i < header.objectCount; ++i) {
    MapObjectRecord object{};
    object.ticksPerFrame = 1;
    reader.ReadBytes(&object, recordBytes);
    if (drawList == nullptr) {
      continue;
    }
    Sprite* sprite = SpriteList_Append(*drawList);
    Sprite_Load(*sprite, object.picture, nullptr);
    Sprite_SetPos(*sprite, object.x, object.y);
    sprite->layer = object.layer;
    sprite->drawMode = ObjectDrawMode(object.mode);
    sprite->ticksPerFrame = object.ticksPerFrame;
  }
}

// The header's picture name, bounded by its field.
std::string PictureNameOf(const MapFileHeader& header) {
  return std::string(header.pictureName, strnlen(header.pictureName, MAP_PICTURE_NAME_SIZE));
}

// A frame of the decoded size, as a one-frame picture shows it.
void RealiseBackground(PicFrame& frame, std::unique_ptr<Surface> surface) {
  frame.width = surface->width;
  frame.height = surface->height;
  frame.realised = 1;
  frame.surface = std::move(surface);
}

// The background of `path`: the JPEG names first when asked, then the path as
// a one-frame picture file. False, with an empty picture, when none loads.
// A JPEG's surface holds its share of the frames' budget in the frame, as a
// picture file's pixels do.
bool LoadBackground(MapView& view, const std::string& path, bool tryJpegNames) {
  PicFrame_Destruct(*view.picture);
  PicFrame_Construct(*view.picture, view.directDraw);
  if (tryJpegNames) {
    auto surface = std::make_unique<Surface>();
    Surface_Construct(*surface, view.directDraw);
    if (LoadJpegPicture(path, *surface, view.picture->pixelMemory)) {
      RealiseBackground(*view.picture, std::move(surface));
      return true;
    }
    Surface_Destruct(*surface);
  }
  if (PicFrame_LoadFile(*view.picture, path)) {
    return true;
  }
  PicFrame_Construct(*view.picture, view.directDraw);
  return false;
}

bool IsOneShotNotTaken(std::int32_t object) {
  return object >= 0 && object < EVENT_OBJECT_TABLE_CAPACITY &&
         g_ScriptVars[SCRIPT_VAR_OBJECT_USED + object] == 0 &&
         g_EventObjectTable[static_cast<std::size_t>(object)].frame >= 0;
}

}  // namespace

bool MapView_ReadMap(MapView& view, std::span<const std::uint8_t> bytes, SpriteList* drawList,
                     bool spawnGroundItems, std::string& pictureName) {
  ClearCells(view);
  pictureName.clear();
  ByteReader reader(bytes);
  MapFileHeader header;
  if (!reader.ReadRecord(header) || !HeaderFits(header, bytes.size())) {
    return false;
  }
  view.columns = header.columns;
  view.rows = header.rows;
  if (!ReadCells(view, reader)) {
    ClearCells(view);
    return false;
  }
  ReadObjects(header, reader, drawList);
  if (spawnGroundItems && drawList != nullptr) {
    MapView_SpawnGroundItems(view, *drawList);
  }
  pictureName = PictureNameOf(header);
  return true;
}

bool MapView_Load(MapView& view, std::string_view path, SpriteList* drawList,
                  bool spawnGroundItems) {
  ClearCells(view);
  plat::File file;
  if (!file.Open(path, "rb")) {
    return false;
  }
  if (g_DebugInfo != 0) {
    const std::string shown(path);
    plat::MessageBox(nullptr, shown.c_str(), kMapReadCaption);
  }
  // The header first: checked against the file's size, it says how much
  // of the file is the map, and only that much is read.
  const std::int64_t size = file.Size();
  MapFileHeader header{};
  if (size < 0 || file.Read(&header, sizeof header) != sizeof header ||
      !HeaderFits(header, static_cast<std::uint64_t>(size))) {
    return false;
  }
  std::vector<std::uint8_t> bytes;
  if (!plat::TryResize(bytes, MapBytesOf(header))) {
    return false;
  }
  std::memcpy(bytes.data(), &header, sizeof header);
  const std::size_t rest = bytes.size() - sizeof header;
  if (file.Read(bytes.data() + sizeof header, rest) != rest) {
    return false;
  }
  file.Close();
  std::string pictureName;
  if (!MapView_ReadMap(view, bytes, drawList, spawnGroundItems, pictureName)) {
    return false;
  }
  // A name too short to carry an extension can only be a picture file.
  return LoadBackground(view, std::string(g_Config.dataFolder) + "map\\" + pictureName,
                        pictureName.size() >= 3);
}

void MapView_SpawnGroundItems(MapView& view, SpriteList& drawList) {
  for (std::int32_t r = 0; r < view.layerA.rows; ++r) {
    for (std::int32_t c = 0; c < view.layerA.columns; ++c) {
      const MapCell* cell = MapLayer_At(view.layerA, c, r);
      if (cell == nullptr || (cell->flags & MCF_EVENT_OBJECT) == 0 ||
          !IsOneShotNotTaken(cell->eventObject)) {
        continue;
      }
      MapView_AppendEventMarker(
          drawList, c, r, g_EventObjectTable[static_cast<std::size_t>(cell->eventObject)].frame);
    }
  }
}

Sprite* MapView_AppendEventMarker(SpriteList& drawList, std::int32_t column, std::int32_t row,
                                  std::int32_t frame) {
  Sprite* sprite = SpriteList_Append(drawList);
  Sprite_Load(*sprite, MAP_ITEMS_PICTURE, nullptr);
  sprite->drawMode = SDM_ALPHA;
  sprite->layer = 1;
  Sprite_SetPos(*sprite, MAP_CELL_PIXELS * column + MAP_CELL_PIXELS / 2,
                MAP_CELL_PIXELS * row + MAP_CELL_PIXELS / 2);
  sprite->frameBase = frame;
  sprite->frameCount = 1;
  sprite->ticksPerFrame = 1;
  sprite->userValue = column;
  sprite->userIndex = row;
  sprite->onFrameEnd = KeepEventMarkerAlive;
  return sprite;
}
