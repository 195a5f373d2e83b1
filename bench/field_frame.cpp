// One field frame (UpdateField, headless present included) on a lit 200 x 150
// map with 200 sprites over the five layers (some of them decorations drawn
// over characters) and 20 characters walking their paths. The frame budget is
// 30 ms; the field's share should stay under a fifth of it (6 ms).
#include "game/world/field_frame.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_game_session.h"
#include "datakit/map_writer.h"
#include "datakit/picture_writer.h"
#include "datakit/script_bank_writer.h"
#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/pixel_funcs.h"
#include "engine/sprite.h"
#include "game/spine/engine_hooks_game.h"
#include "game/spine/game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/map_view.h"
#include "game/world/path_finder.h"
#include "game/world/scene.h"
#include "platform/backend.h"
#include "platform/file.h"

namespace {

// A 200 × 150 tile map. The background picture below is written at 12 pixels per tile, which makes
// it 2400 × 1800 pixels.
constexpr std::int32_t kColumns = 200;
constexpr std::int32_t kRows = 150;
constexpr std::int32_t kSpritePicture = 7001;
constexpr int kSprites = 200;
constexpr int kWalkers = 20;

// The alpha plane is filled only when asked for, so the map background is written without one,
// while sprites and HUD pictures carry partial alpha.
datakit::PictureFrame Flat(std::int32_t width, std::int32_t height, bool alpha) {
  datakit::PictureFrame frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.assign(static_cast<std::size_t>(width) * height, 0x7BEF);
  if (alpha) {
    frame.alpha.assign(frame.pixels.size(), 96);
  }
  return frame;
}

// Text ids 10 and 11 name the map and script files that g_SceneTable[0] refers to in
// BM_FieldFrame, so LoadScene finds the files written here. The folders are made first, because
// the files are written into them.
bool WriteWorld() {
  datakit::StrResFile texts;
  const auto picture = [&texts](std::int32_t id, const char* name,
                                const std::vector<datakit::PictureFrame>& frames) {
    texts.Set(id, name);
    return datakit::WritePictureFile(name, frames);
  };
  // Every cell of the map is made walkable.
  datakit::MapFile map = datakit::NewMapFile(kColumns, kRows, MCF_WALKABLE);
  map.pictureName = "back.pic";
  datakit::ScriptBankBuilder bank;
  bank.Script(bank.ScriptAt(0)).SetVar(2000, 1);
  datakit::ScriptBankImage image;
  std::vector<std::string> errors;
  texts.Set(10, "map\\bench.map");
  texts.Set(11, "script\\bench.scr");
  return plat::MakeFolder("pic") && plat::MakeFolder("map") && plat::MakeFolder("script") &&
         picture(1, "pic\\cursor.pic", std::vector(261, Flat(8, 8, true))) &&
         picture(12, "pic\\hud.pic", std::vector(3, Flat(90, 30, true))) &&
         picture(13, "pic\\vigor.pic", {Flat(14, 128, true), Flat(14, 136, true)}) &&
         picture(15, "pic\\clock.pic", std::vector(15, Flat(60, 60, true))) &&
         picture(kSpritePicture, "pic\\sprite.pic", std::vector(8, Flat(32, 48, true))) &&
         datakit::WritePictureFile("map\\back.pic",
                                   std::vector{Flat(kColumns * 12, kRows * 12, false)}) &&
         datakit::WriteMapFile("map\\bench.map", map) && bank.Build(image, errors) &&
         plat::WriteWholeFile("script\\bench.scr", datakit::EncodeScriptBank(image)) &&
         datakit::WriteStrRes("StrRes.bin", texts);
}

// Layers cycle 0..4. Every tenth sprite from index 1 (1, 11, 21, …) gets MAP_OVERLAY_FLAG, 20 in
// all. Positions start at (1000, 800) and step 37 and 53 modulo 800 and 600. depthKey takes the y
// that Sprite_SetPos has just set.
void AddSprites() {
  for (int i = 0; i < kSprites; ++i) {
    Sprite* sprite = SpawnDrawListSprite();
    Sprite_Load(*sprite, kSpritePicture, nullptr);
    sprite->layer = i % 5;
    if (i % 10 == 1) {
      sprite->drawMode |= MAP_OVERLAY_FLAG;
    }
    Sprite_SetPos(*sprite, 1000 + (i * 37) % 800, 800 + (i * 53) % 600);
    sprite->depthKey = sprite->y;
  }
}

// Walker n stands at tile (80 + (n % 10) × 4, 60 + (n / 10) × 6). Walker 13 is at (92, 66), and
// the twenty form two rows of ten from x 80 to 116, around the scene start (100, 75).
Actor* AddWalker(Game* game, int n) {
  auto* actor = new Actor;
  Actor_Construct(*actor);
  ActorList_Append(*game->actors, actor);
  actor->sprite = SpawnDrawListSprite();
  Sprite_Load(*actor->sprite, kSpritePicture, nullptr);
  actor->sprite->layer = 1;
  actor->sprite->drawMode = SCENE_ACTOR_SPRITE_FLAG;
  actor->boxW = 1;
  actor->boxH = 1;
  actor->speed = 2;
  Actor_SetTilePos(*actor, 80 + n % 10 * 4, 60 + n / 10 * 6);
  return actor;
}

// A walker at the end of its path walks back along the same row.
void KeepWalking(Game* game, std::vector<Actor*>& walkers) {
  for (Actor* actor : walkers) {
    if (actor->path == nullptr) {
      // A new path is asked for only once the old one is gone. A walker left of column 100 aims 40
      // tiles right, otherwise 40 tiles left: from 92 it goes to 132, and from 132 back to 92.
      actor->pathGoalX = actor->tileX < 100 ? actor->tileX + 40 : actor->tileX - 40;
      actor->pathGoalY = actor->tileY;
      actor->path = FindPath(game->mapView->layerA, actor->tileX, actor->tileY, actor->pathGoalX,
                             actor->pathGoalY, PATH_DEPTH_LIMIT);
    }
  }
}

// Setup order: the files, Game_Init, the pixel functions and hooks, scene 0 and LoadScene, then
// the sprites and walkers on the loaded field. The clock fields are set after LoadScene.
void BM_FieldFrame(benchmark::State& state) {
  BenchGameSession session("bench_field_frame");
  Game* game = session.game();
  if (!WriteWorld() || !Game_Init(game, "bench", true)) {
    state.SkipWithError("the bench world could not be made");
    return;
  }
  InitPixelFunctions(true);
  InstallGameEngineHooks();
  // Scene 0 is cleared first, so every field not set below is left at its default value.
  g_SceneTable[0] = SceneRecord{};
  g_SceneTable[0].mapTextId = 10;
  g_SceneTable[0].scriptTextId = 11;
  g_SceneTable[0].startX = 100;
  g_SceneTable[0].startY = 75;
  g_SceneTable[0].outdoor = 1;
  g_SceneTable[0].lit = 1;
  // LoadScene runs with party[0] already in place.
  game->party[0] = new CharacterRecord{};
  game->party[0]->level = 1;
  game->stateArg = 0;
  LoadScene(game);
  game->timeTintOn = 1;
  game->dayPeriod = 80;
  game->clockRunning = 1;
  AddSprites();
  std::vector<Actor*> walkers;
  for (int n = 0; n < kWalkers; ++n) {
    walkers.push_back(AddWalker(game, n));
  }
  game->mouseX = 500;
  game->mouseY = 300;
  for (auto _ : state) {
    // Walkers whose path has run out get a new one before each update, so they keep moving for the
    // whole run.
    KeepWalking(game, walkers);
    // The state is set to GS_FIELD on every frame, so each UpdateField starts on the field
    // whatever state the previous frame left behind.
    game->state = GS_FIELD;
    UpdateField(game);
  }
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
