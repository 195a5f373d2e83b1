#include "game/save/save_load.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/config_options.h"
#include "engine/game_script.h"
#include "engine/log.h"
#include "engine/script_vars.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/surface.h"
#include "engine/text_res.h"
#include "game/party/game_clock.h"
#include "game/party/money.h"
#include "game/party/save_flags.h"
#include "game/save/save_body.h"
#include "game/save/save_image.h"
#include "game/save/save_paths.h"
#include "game/save/save_slot.h"
#include "game/script/script_bank.h"
#include "game/sound/game_music.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_label.h"
#include "game/world/actor_list.h"
#include "game/world/actor_steps.h"
#include "game/world/direction.h"
#include "game/world/field.h"
#include "game/world/field_merchant.h"
#include "game/world/loading_picture.h"
#include "game/world/map_view.h"
#include "game/world/path_finder.h"
#include "game/world/scene.h"
#include "platform/file.h"

namespace {

constexpr std::int32_t kMarkerLayerB = 2;
constexpr std::int32_t kLeaderLayerB = 2;
constexpr std::int32_t kPathDepthLimit = 9999;

template <typename Value>
bool Within(Value value, Value low, Value high) {
  return value >= low && value < high;
}

const EventObjectRecord* PicturedObject(std::int32_t object) {
  if (!Within(object, 0, EVENT_OBJECT_TABLE_CAPACITY)) {
    return nullptr;
  }
  const EventObjectRecord& record = g_EventObjectTable[static_cast<std::size_t>(object)];
  return record.frame >= 0 ? &record : nullptr;
}

void DeleteRecords(CharacterRecord** slots, int count) {
  for (int i = 0; i < count; ++i) {
    delete slots[i];
    slots[i] = nullptr;
  }
}

void FillRecords(CharacterRecord** slots, int count, const std::vector<CharacterRecord>& saved) {
  DeleteRecords(slots, count);
  for (std::size_t i = 0; i < saved.size() && i < static_cast<std::size_t>(count); ++i) {
    slots[i] = new CharacterRecord(saved[i]);
  }
}

void RestoreGameFields(Game* game, const SaveHeader& header, const SaveBody& body) {
  std::memcpy(g_ScriptVars, body.variables.data(), SAVE_VARS_BYTES);
  g_ScriptVars[SCRIPT_VAR_CAMERA_TARGET] = 0;
  std::memcpy(game->bag.data(), body.bag.data(), SAVE_BAG_BYTES);
  FillRecords(game->roster, ROSTER_SLOT_COUNT, body.roster);
  FillRecords(game->party, PARTY_SLOT_COUNT, body.party);
  g_CurrentScene = header.scene;
  game->stateArg = header.scene;
  game->money = std::clamp(header.money, 0, MAX_MONEY);
  g_TitleNameBonusAvailable = header.titleNameBonus;
  game->textResIndex = header.textResIndex;
  game->loadingPictureBase = header.loadingPictureBase;
  game->clockRunning = header.clockRunning;
  game->eventSerial = header.eventSerial;
  TextRes_Load(&game->textRes, TextResFileName(game->textResIndex));
}

// Pictured objects show only where the save lists them (and only while not
// used), so every pictured anchor is cleared first.
void ClearPicturedObjects(MapLayer& layer) {
  for (MapCell& cell : layer.cells) {
    if (PicturedObject(cell.eventObject) != nullptr) {
      cell.flags &= ~MCF_EVENT_OBJECT;
    }
  }
}

// One entry per anchor cell, the first: a list a save wrote holds each cell
// once, and a hostile one that repeats a cell would otherwise stack a marker
// per entry on it, every one drawn each frame.
void RestoreObjects(Game* game, MapLayer& layer, const MapObjectStates& states,
                    std::int32_t markerLayer) {
  std::vector<bool> restored(layer.cells.size(), false);
  for (std::size_t i = 0; i < states.numbers.size(); ++i) {
    const std::int32_t object = states.numbers[i];
    const MapCellPosition at = states.cells[i];
    const std::int64_t index = MapLayer_IndexOf(layer, at.column, at.row);
    if (index < 0 || restored[static_cast<std::size_t>(index)] ||
        !Within(object, 0, EVENT_OBJECT_TABLE_CAPACITY)) {
      continue;
    }
    restored[static_cast<std::size_t>(index)] = true;
    MapCell* cell = &layer.cells[static_cast<std::size_t>(index)];
    cell->eventObject = static_cast<std::int16_t>(object);
    const EventObjectRecord* record = PicturedObject(object);
    if (record == nullptr || g_ScriptVars[SCRIPT_VAR_OBJECT_USED + object] != 0) {
      continue;
    }
    cell->flags |= MCF_EVENT_OBJECT;
    Sprite* marker = MapView_AppendEventMarker(*game->drawList, at.column, at.row, record->frame);
    marker->layer = markerLayer;
  }
}

void RestoreSprites(Game* game, const std::vector<SavedSprite>& sprites) {
  for (const SavedSprite& saved : sprites) {
    Sprite* sprite = SpriteList_Append(*game->drawList);
    Sprite_Load(*sprite, saved.picture, GameScript_Get(saved.script));
    sprite->userValue = saved.picture;
    sprite->userIndex = saved.script;
    Sprite_SetPos(*sprite, saved.x, saved.y);
    sprite->layer = saved.layer;
    sprite->drawMode = SCENE_SCRIPT_SPRITE_FLAG;
    sprite->id = saved.id;
    sprite->placedByScript = 1;
  }
}

// A character whose cell is off the map is left out; rows, actions and
// scripts outside their tables count as none.
void RestoreActor(Game* game, const SavedActor& saved) {
  MapView& view = *game->mapView;
  if (MapLayer_At(view.layerA, saved.column, saved.row) == nullptr) {
    return;
  }
  Sprite* sprite = SpriteList_Append(*game->drawList);
  sprite->drawMode = SCENE_ACTOR_SPRITE_FLAG;
  sprite->layer = 1;
  auto* actor = new Actor;
  Actor_Construct(*actor);
  ActorList_Append(*game->actors, actor);
  actor->id = saved.id;
  actor->sprite = sprite;
  actor->direction = Within(saved.facing, 0, DIRECTION_COUNT) ? saved.facing : 0;
  Actor_SetTilePos(*actor, saved.column, saved.row);
  actor->talkScript = Within(saved.talkScript, 0, SCRIPT_BANK_SIZE) ? saved.talkScript : -1;
  actor->npcIndex = FindNpcRecord(saved.npcIndex) != nullptr ? saved.npcIndex : -1;
  if (saved.labelTextId >= 0) {
    Actor_ShowLabel(*actor, saved.labelTextId);
  }
  actor->boxW = SCENE_SCRIPT_ACTOR_BOX;
  actor->boxH = SCENE_SCRIPT_ACTOR_BOX;
  // The speed the script gave it, which the body keeps.
  actor->speed = saved.speed;
  actor->waitTicks = 0;
  const std::int32_t action = Within(saved.action, 0, ANI_ACTION_COUNT) ? saved.action : -1;
  Actor_SetAction(*actor, SCENE_SCRIPT_ACTOR_VARIANT, action, nullptr);
  if (saved.hasPath != 0) {
    actor->path = FindPath(MapView_LayerOf(view, sprite->layer), saved.column, saved.row,
                           saved.goalColumn, saved.goalRow, kPathDepthLimit);
    actor->ignoreBlocking = saved.ignoreBlocking != 0 ? 1 : 0;
    actor->pathGoalX = saved.goalColumn;
    actor->pathGoalY = saved.goalRow;
  }
  UpdateActorCellDepth(game, *actor);
}

// The leader as the header places it, its values held as a character's
// are: a facing outside 0-7 is 0, a layer other than 2 is 1, a cell off the
// map is the scene's start cell.
LeaderPlacement SavedLeaderPlacement(const SaveHeader& header, const SceneRecord& record,
                                     const MapView& view) {
  const bool onTheMap = MapLayer_At(view.layerA, header.leaderColumn, header.leaderRow) != nullptr;
  return LeaderPlacement{record.outdoor, header.leaderLayer == kLeaderLayerB ? kLeaderLayerB : 1,
                         Within(header.leaderFacing, 0, DIRECTION_COUNT) ? header.leaderFacing : 0,
                         onTheMap ? header.leaderColumn : record.startX,
                         onTheMap ? header.leaderRow : record.startY};
}

void BuildSavedScene(Game* game, const SaveHeader& header, const SaveBody& body) {
  Scene_Begin(game);
  game->focusActor = nullptr;
  game->talkPartner = {};
  const SceneRecord& record = SceneRecordOf(header.scene);
  game->sceneLit = record.lit;
  SetGameClock(game, header.hour);
  Scene_LoadMap(game, header.scene, record, false);
  MapView& view = *game->mapView;
  ClearPicturedObjects(view.layerA);
  ClearPicturedObjects(view.layerB);
  RestoreObjects(game, view.layerA, body.objects[MAP_STATE_LAYER_A], 1);
  RestoreObjects(game, view.layerB, body.objects[MAP_STATE_LAYER_B], kMarkerLayerB);
  RestoreSprites(game, body.sprites);
  for (const SavedActor& saved : body.actors) {
    RestoreActor(game, saved);
  }
  CollectMapObjectStates(game->mapView);
  view.cameraX = header.cameraX;
  view.cameraY = header.cameraY;
  Scene_BuildHud(game);
  Scene_LoadBank(game, record);
  Scene_PlaceLeader(game, SavedLeaderPlacement(header, record, view));
  Scene_AddScreenSprites(game);
}

// What a slot file longer than its format can hold gets: an image is read
// up to its end (whatever follows is never read), a body is refused unread.
enum class Overlong { ReadTheStart, Refuse };

// At most `limit` bytes of the file, however long it is.
bool ReadSlotFile(const std::string& name, std::size_t limit, Overlong overlong,
                  std::vector<std::uint8_t>& bytes) {
  plat::File file;
  if (!file.Open(name, "rb")) {
    return false;
  }
  const std::int64_t size = file.Size();
  if (size < 0 || (overlong == Overlong::Refuse && static_cast<std::uint64_t>(size) > limit)) {
    return false;
  }
  bytes.resize(std::min(static_cast<std::uint64_t>(size), std::uint64_t{limit}));
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  return true;
}

// Whatever of a scene is still up goes first, so nothing is left behind.
bool SceneLeftOver(const Game* game) {
  return game->drawList != nullptr || game->actors != nullptr || game->mapView != nullptr ||
         game->sceneScript != nullptr;
}

}  // namespace

bool LoadSaveSlotImage(Game* game, int slot) {
  SettleSaveSlot(slot);
  std::vector<std::uint8_t> bytes;
  SaveHeader header{};
  std::span<const std::uint8_t> thumbnail;
  const bool valid =
      ReadSlotFile(SaveImageName(slot), SAVE_IMAGE_SIZE, Overlong::ReadTheStart, bytes) &&
      ParseSaveImage(bytes, header, thumbnail);
  if (valid) {
    g_SaveHeader = header;
  }
  g_SaveHeaderValid = valid ? 1 : 0;
  if (game->previewSurface != nullptr) {
    DrawSaveThumbnail(thumbnail, *game->previewSurface);
  }
  return valid;
}

bool LoadSaveBody(Game* game, LeaveScreenForLoad leaveScreen) {
  const int slot = g_SaveSlot;
  const SaveHeader header = g_SaveHeader;
  SettleSaveSlot(slot);
  std::vector<std::uint8_t> bytes;
  SaveBody body;
  if (!SaveHeader_IsLoadable(header)) {
    Log_Printf(&g_Log, "Save slot %d not loaded: header version %d, scene %d, text file %d\n", slot,
               header.version, header.scene, header.textResIndex);
    return false;
  }
  if (!ReadSlotFile(SaveBodyName(slot), SAVE_BODY_MAX_BYTES, Overlong::Refuse, bytes) ||
      !ParseSaveBody(bytes, body)) {
    Log_Printf(&g_Log, "Save slot %d not loaded: its body is missing or damaged\n", slot);
    return false;
  }
  leaveScreen(game);
  if (SceneLeftOver(game)) {
    UnloadScene(game);
  }
  ShowLoadingPicture(game);
  // A merchant the left game called is no call of the loaded one: his sprite
  // went with the scene, and his wait would end the loaded game's own use
  // of the trade variables.
  FieldMerchant_Reset();
  RestoreGameFields(game, header, body);
  BuildSavedScene(game, header, body);
  game->state = GS_FIELD;
  game->sceneScript->pc = 0;
  g_Config.autoSaveCounter = 0;
  if (header.version >= SAVE_MUSIC_VERSION) {
    Game_PlayMusic(game, header.musicId);
  }
  HideLoadingPicture();
  return true;
}
