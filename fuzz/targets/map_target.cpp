// Maps: the map file read from memory, then scene 0 entered with it the way
// the game enters a scene: the map file, its background through the "tcs",
// "jpg" and picture-file chain, the ground items, the lists of live event
// objects, the scene's bank and its script 0. One frame of the map is then
// played (the window drawn tinted, the field updated with a click, every
// sprite drawn) before the scene is left.
//
// Input: a selector byte naming the file the background is written as
// (".tcs", ".jpg" or the picture file ".pic"; the other two stay empty), the
// map file as a piece, and the background as the rest.
#include <string>
#include <vector>

#include "datakit/jpeg_writer.h"
#include "datakit/map_writer.h"
#include "datakit/picture_writer.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/world/field.h"
#include "game/world/map_view.h"
#include "game/world/scene.h"
#include "platform/file.h"
#include "targets/fuzz_game.h"
#include "targets/fuzz_scene.h"
#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {

constexpr std::uint8_t kTcs = 0;
constexpr std::uint8_t kJpg = 1;
constexpr std::uint8_t kPictureFile = 2;
constexpr const char* kBackgroundFiles[] = {"map\\back.tcs", "map\\back.jpg", "map\\back.pic"};

int g_LastChosen = -1;  // the background file the last input chose, -1 before any

void InitializeMap() {
  g_LastChosen = -1;
  FuzzGame_Initialize();
  plat::MakeFolder("map");
  FuzzScene_WriteBank();
}

bool RunMap(std::span<const std::uint8_t> input) {
  FuzzInput pieces(input);
  const std::uint8_t selector = pieces.TakeByte();
  const std::span<const std::uint8_t> map = pieces.TakePiece();
  const std::span<const std::uint8_t> background = pieces.Rest();
  // After every input the chosen file holds the background and the other two
  // are empty; while the choice stays, those two are empty already.
  const int chosen = selector % 3;
  for (std::uint8_t kind = kTcs; kind <= kPictureFile; ++kind) {
    if (kind == chosen || chosen != g_LastChosen) {
      plat::WriteWholeFile(kBackgroundFiles[kind],
                           kind == chosen ? background : std::span<const std::uint8_t>{});
    }
  }
  g_LastChosen = chosen;
  plat::WriteWholeFile("map\\scene.map", map);

  Game* game = FuzzGame_BeginBeforeScene();
  MapView check;
  MapView_Construct(check, FuzzSession_Display());
  std::string pictureName;
  const bool accepted = MapView_ReadMap(check, map, nullptr, false, pictureName);
  MapView_Release(check);

  FuzzScene_SetRow(game);
  LoadScene(game);
  if (game->mapView != nullptr) {
    FuzzScene_PlayFrame(game, selector % LIGHT_TABLE_ROWS);
  }
  UnloadScene(game);
  FuzzGame_End(game);
  return accepted;
}

std::vector<FuzzSeed> MapSeeds() {
  const std::vector<std::uint8_t> map = datakit::MapFileBytes(FuzzScene_Map(MAP_OBJECTS_5_WORDS));
  const std::vector<std::uint8_t> sixWords =
      datakit::MapFileBytes(FuzzScene_Map(MAP_OBJECTS_6_WORDS));
  // The leader starts on an exit to a scene the table lacks.
  datakit::MapFile badExitMap = FuzzScene_Map(MAP_OBJECTS_5_WORDS);
  MapCell& start = datakit::MapFile_Cell(badExitMap, 0, 3, 2);
  start.flags |= MCF_EXIT;
  start.exitTarget = SCENE_TABLE_CAPACITY;
  const std::vector<std::uint8_t> badExit = datakit::MapFileBytes(badExitMap);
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
      WithSelector(kPictureFile, JoinFuzzPieces({badExit, picture})),
  };
}

}  // namespace

extern const FuzzTarget FUZZ_MAP{"map", InitializeMap, RunMap, MapSeeds};
