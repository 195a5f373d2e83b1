// Maps: the map file read from memory, then scene 0 entered with it the way
// the game enters a scene: the map file, its background through the "tcs",
// "jpg" and picture-file chain, the ground items, the lists of live event
// objects, the scene's bank and its script 0. One frame of the map is then
// drawn (the window, tinted, and every sprite) before the scene is left.
//
// Input: a selector byte naming the file the background is written as
// (".tcs", ".jpg" or the picture file ".pic"; the other two stay empty), the
// map file as a piece, and the background as the rest.
#include <string>
#include <vector>

#include "datakit/jpeg_writer.h"
#include "datakit/map_writer.h"
#include "datakit/picture_writer.h"
#include "datakit/script_builder.h"
#include "engine/script_vars.h"
#include "engine/surface.h"
#include "game/save/map_object_states.h"
#include "game/script/script_bank.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/field.h"
#include "game/world/map_view.h"
#include "game/world/scene.h"
#include "platform/file.h"
#include "targets/fuzz_game.h"
#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {

constexpr std::uint8_t kTcs = 0;
constexpr std::uint8_t kJpg = 1;
constexpr std::uint8_t kPictureFile = 2;
constexpr const char* kBackgroundFiles[] = {"map\\back.tcs", "map\\back.jpg", "map\\back.pic"};
constexpr std::int32_t kChestObject = 0;
constexpr std::int32_t kHiddenObject = 1;

void Initialize() {
  FuzzGame_Initialize();
  plat::MakeFolder("map");
  plat::MakeFolder("script");
  // Script 0 takes the chest, as a scene's opening script may.
  datakit::ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0)).SetVar(SCRIPT_VAR_OBJECT_USED + kChestObject, 1);
  datakit::ScriptBankImage bank;
  std::vector<std::string> errors;
  if (builder.Build(bank, errors)) {
    plat::WriteWholeFile("script\\scene.scr", datakit::EncodeScriptBank(bank));
  }
}

// Scene 0 with the fixture's map and bank, the leader's animation set over
// the box picture, a chest that shows frame 0 and an object without a frame.
void SetSceneRow(Game* game) {
  SceneRecord& scene = g_SceneTable[0];
  scene = SceneRecord{};
  scene.mapTextId = FUZZ_MAP_TEXT;
  scene.scriptTextId = FUZZ_BANK_TEXT;
  scene.startX = 3;
  scene.startY = 2;
  scene.outdoor = 1;
  scene.lit = 1;
  g_EventObjectTable[kChestObject].frame = 0;
  g_EventObjectTable[kHiddenObject].frame = -1;
  for (AniActionEntry& action : g_AniTable[0].actions) {
    action = AniActionEntry{FUZZ_BOX_PICTURE, 0, 1, 1, 2, -1, {}};
  }
  auto* leader = new CharacterRecord{};
  leader->id = 1;
  game->party[0] = leader;
  game->stateArg = 0;
}

void DrawMapFrame(Game* game, std::int32_t lightRow) {
  MapView& view = *game->mapView;
  MapView_CenterOn(view, 12 * 3, 12 * 2);
  MapView_SetScrollTarget(view, view.cameraX + 40, view.cameraY + 30);
  MapView_ScrollStep(view, 7, 5);
  if (game->backSurface != nullptr) {
    MapView_Draw(view, *game->backSurface);
    MapView_DrawTinted(view, *game->backSurface, lightRow);
  }
  FuzzGame_DrawFrame(game);
  CollectMapObjectStates(&view);
}

bool Run(std::span<const std::uint8_t> input) {
  FuzzInput pieces(input);
  const std::uint8_t selector = pieces.TakeByte();
  const std::span<const std::uint8_t> map = pieces.TakePiece();
  const std::span<const std::uint8_t> background = pieces.Rest();
  for (std::uint8_t kind = kTcs; kind <= kPictureFile; ++kind) {
    plat::WriteWholeFile(kBackgroundFiles[kind],
                         kind == selector % 3 ? background : std::span<const std::uint8_t>{});
  }
  plat::WriteWholeFile("map\\scene.map", map);

  Game* game = FuzzGame_BeginBeforeScene();
  MapView check;
  MapView_Construct(check, FuzzSession_Display());
  std::string pictureName;
  const bool accepted = MapView_ReadMap(check, map, nullptr, false, pictureName);
  MapView_Release(check);

  SetSceneRow(game);
  LoadScene(game);
  if (game->mapView != nullptr) {
    DrawMapFrame(game, selector % LIGHT_TABLE_ROWS);
  }
  UnloadScene(game);
  FuzzGame_End(game);
  return accepted;
}

// A 10 x 8 map naming "back.pic": the chest on layer A, the hidden object on
// layer B, a trigger and an exit cell, and two decorations.
datakit::MapFile SceneMap(std::int32_t objectFormat) {
  datakit::MapFile map = datakit::NewMapFile(10, 8, MCF_WALKABLE);
  map.objectFormat = objectFormat;
  map.pictureName = "back.pic";
  MapCell& chest = datakit::MapFile_Cell(map, 0, 5, 6);
  chest.flags |= MCF_EVENT_OBJECT;
  chest.eventObject = kChestObject;
  MapCell& hidden = datakit::MapFile_Cell(map, 1, 2, 2);
  hidden.flags |= MCF_EVENT_OBJECT;
  hidden.eventObject = kHiddenObject;
  datakit::MapFile_Cell(map, 0, 1, 1).flags |= MCF_TRIGGER | MCF_DEPTH;
  datakit::MapFile_Cell(map, 0, 9, 7).flags |= MCF_EXIT;
  MapObjectRecord object{};
  object.picture = FUZZ_BOX_PICTURE;
  object.x = 30;
  object.y = 40;
  object.layer = 1;
  object.mode = MAP_OBJECT_MODE_OVERLAY;
  object.ticksPerFrame = 2;
  map.objects = {object, object};
  map.objects[1].mode = MAP_OBJECT_MODE_KEY;
  return map;
}

std::vector<FuzzSeed> Seeds() {
  const std::vector<std::uint8_t> map = datakit::MapFileBytes(SceneMap(MAP_OBJECTS_5_WORDS));
  const std::vector<std::uint8_t> sixWords = datakit::MapFileBytes(SceneMap(MAP_OBJECTS_6_WORDS));
  const std::vector<std::uint8_t> jpeg =
      datakit::EncodeJpeg(datakit::FlatJpegImage(150, 100, 0x00446688));
  datakit::PictureFrame frame;
  frame.width = 130;
  frame.height = 90;
  frame.pixels.assign(static_cast<std::size_t>(frame.width * frame.height), 0x2345);
  const std::vector<std::uint8_t> picture = datakit::PictureFileBytes(std::vector{frame});
  return {
      WithSelector(kTcs, JoinFuzzPieces({map, jpeg})),
      WithSelector(kJpg, JoinFuzzPieces({sixWords, jpeg})),
      WithSelector(kPictureFile, JoinFuzzPieces({map, picture})),
  };
}

}  // namespace

extern const FuzzTarget FUZZ_MAP{"map", Initialize, Run, Seeds};
