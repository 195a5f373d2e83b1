#pragma once
// Field tests: the game on the headless backend with a scene entered through
// LoadScene from small fixture files: an 80 x 60 walkable map over a flat
// 960 x 720 background, the HUD, clock and cursor pictures, a 12 x 24 hero
// whose sprite frame d faces direction d, and a bank each test fills before
// entering. Scene 0 is outdoor and lit, scene 1 indoor; both use the map.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "datakit/anim_script_assembler.h"
#include "datakit/map_writer.h"
#include "datakit/picture_writer.h"
#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/game_script.h"
#include "engine/pixel_funcs.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/game_test_support.h"
#include "game/party/game_clock.h"
#include "game/save/map_object_states.h"
#include "game/script/event_script.h"
#include "game/spine/engine_hooks_game.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/field.h"
#include "game/world/field_merchant.h"
#include "game/world/field_pictures.h"
#include "game/world/loading_picture.h"
#include "game/world/map_view.h"
#include "game/world/scene.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/headless/headless_control.h"
#include "platform/headless/presented_frame.h"

inline constexpr std::int32_t kFieldHeroPicture = 7001;
inline constexpr std::int32_t kFieldMapText = 7002;
inline constexpr std::int32_t kFieldBankText = 7003;
inline constexpr std::int32_t kFieldSayText = 7004;
inline constexpr std::int32_t kFieldBoxPicture = 7005;
inline constexpr std::uint16_t kFieldGroundColour = 0x4208;
inline constexpr std::int32_t kFieldMapColumns = 80;
inline constexpr std::int32_t kFieldMapRows = 60;
inline constexpr std::int32_t kFieldEnteredVar = 2599;
// The merchant the party menu calls: his picture, and the script of tier t at
// kFieldMerchantScriptBase + t + 1.
inline constexpr std::int32_t kFieldMerchantPicture = 1512;
inline constexpr std::int32_t kFieldMerchantScriptBase = 1654;

inline datakit::PictureFrame FieldFlatFrame(std::int32_t width, std::int32_t height,
                                            std::uint16_t colour, bool alpha = true) {
  datakit::PictureFrame frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.assign(static_cast<std::size_t>(width) * height, colour);
  if (alpha) {
    frame.alpha.assign(frame.pixels.size(), 128);
  }
  return frame;
}

// A presented frame's marked pixel and how long after the watch began it came.
struct PresentedStep {
  std::uint16_t pixel;
  std::uint32_t ms;
};

// Every frame presented from now on (until the headless state is reset): its
// pixel at (x, y) and its time, for the transitions that present many frames
// in one call.
inline std::vector<PresentedStep>& WatchPresentedPixel(std::int32_t x, std::int32_t y) {
  static std::vector<PresentedStep> steps;
  steps.clear();
  const std::uint32_t start = plat::TimeMs();
  plat::headless::WatchPresentedFrames([x, y, start](const plat::headless::PresentedFrame& frame) {
    steps.push_back(
        {frame.pixels[static_cast<std::size_t>(y) * frame.width + x], frame.timeMs - start});
  });
  return steps;
}

class FieldTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetGameTables();
    ResetMapObjectStates();
    EventScript_Reset();
    FieldPictures_Reset();
    FieldMerchant_Reset();
    GameClock_Reset();
    ResetGameRand();
    g_ShakeStep = 0;
    g_EncounterSteps = 0;
    plat::headless::ResetPresentedFrames();
    ASSERT_TRUE(plat::MakeFolder("pic"));
    ASSERT_TRUE(plat::MakeFolder("map"));
    ASSERT_TRUE(plat::MakeFolder("script"));
    texts_.Set(kFieldMapText, "map\\field.map");
    texts_.Set(kFieldBankText, "script\\field.scr");
    texts_.Set(kFieldSayText, "Hello");
    texts_.Set(995, "G");
    Picture(LOADING_PICTURE_TEXT, "pic\\loading.pic", {FieldFlatFrame(8, 8, 1, false)});
    Picture(1, "pic\\cursor.pic",
            std::vector<datakit::PictureFrame>(261, FieldFlatFrame(4, 4, 0xFFFF)));
    Picture(MAP_ITEMS_PICTURE, "pic\\items.pic", {FieldFlatFrame(6, 6, 1)});
    Picture(12, "pic\\hud.pic",
            {FieldFlatFrame(20, 10, 2), FieldFlatFrame(20, 10, 3), FieldFlatFrame(20, 10, 4)});
    Picture(13, "pic\\vigor.pic", {FieldFlatFrame(4, 128, 0x07E0), FieldFlatFrame(8, 136, 5)});
    std::vector<datakit::PictureFrame> clock;
    for (std::uint16_t f = 0; f < 15; ++f) {
      clock.push_back(FieldFlatFrame(2, 2, static_cast<std::uint16_t>(0x100 + f)));
    }
    Picture(15, "pic\\clock.pic", clock);
    std::vector<datakit::PictureFrame> hero;
    for (std::uint16_t d = 0; d < 8; ++d) {
      hero.push_back(FieldFlatFrame(12, 24, static_cast<std::uint16_t>(0xF800 + d)));
    }
    Picture(kFieldHeroPicture, "pic\\hero.pic", hero);
    Picture(kFieldBoxPicture, "pic\\box.pic", {FieldFlatFrame(40, 20, 6)});
    const datakit::PictureFrame back =
        FieldFlatFrame(kFieldMapColumns * 12, kFieldMapRows * 12, kFieldGroundColour, false);
    ASSERT_TRUE(datakit::WritePictureFile("map\\back.pic", std::vector{back}));
    map_ = datakit::NewMapFile(kFieldMapColumns, kFieldMapRows, MCF_WALKABLE);
    map_.pictureName = "back.pic";

    for (int scene : {0, 1}) {
      SceneRecord& record = g_SceneTable[static_cast<std::size_t>(scene)];
      record = SceneRecord{};
      record.mapTextId = kFieldMapText;
      record.scriptTextId = kFieldBankText;
      record.startX = 40;
      record.startY = 30;
      record.outdoor = scene == 0 ? 1 : 0;
      record.lit = 1;
    }
    for (AniActionEntry& action : g_AniTable[0].actions) {
      action = AniActionEntry{kFieldHeroPicture, 0, 1, 1, 1, -1, {}};
    }
    g_VigorTable[0] = VigorRecord{100, 2, 1};
    game_->party[0] = new CharacterRecord{};
    game_->party[0]->id = 1;
    game_->party[0]->level = 1;
    game_->party[0]->vigor = 100;
  }
  void TearDown() override {
    GameTest::TearDown();
    FieldPictures_Reset();
    ResetPixelFuncs();
    ResetGameTables();
    ResetMapObjectStates();
    GameClock_Reset();
  }

  void Picture(std::int32_t id, const char* name, std::vector<datakit::PictureFrame> frames) {
    texts_.Set(id, name);
    ASSERT_TRUE(datakit::WritePictureFile(name, frames));
  }

  // The merchant of `tier`'s animation script; by default the trade may start
  // at once.
  static void MerchantScript(std::int32_t tier, const char* source = "GameFlag 8 1\nWait 1\nEnd") {
    std::vector<std::int32_t> words;
    std::string error;
    ASSERT_TRUE(datakit::AssembleAnimScript(source, words, error)) << error;
    ASSERT_TRUE(GameScript_Set(kFieldMerchantScriptBase + tier + 1,
                               std::span(reinterpret_cast<const std::uint8_t*>(words.data()),
                                         words.size() * sizeof(std::int32_t))));
  }

  using BankFiller = std::function<void(datakit::ScriptBankBuilder&, datakit::ScriptWriter&)>;

  // Writes the files, starts the game and enters the scene; `bank` fills
  // the scene's scripts, given script 0 (which runs on entry and ends by
  // setting variable kFieldEnteredVar; add to it before any other script).
  void Enter(std::int32_t scene, const BankFiller& bank = nullptr) {
    datakit::ScriptBankBuilder builder;
    const datakit::ScriptLabel zero = builder.ScriptAt(0);
    if (bank) {
      bank(builder, builder.Script(zero));
    }
    builder.Script(zero).SetVar(kFieldEnteredVar, 1);
    datakit::ScriptBankImage image;
    std::vector<std::string> errors;
    ASSERT_TRUE(builder.Build(image, errors)) << (errors.empty() ? "" : errors.front());
    ASSERT_TRUE(plat::WriteWholeFile("script\\field.scr", datakit::EncodeScriptBank(image)));
    ASSERT_TRUE(datakit::WriteMapFile("map\\field.map", map_));
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts_));
    if (game_->display == nullptr) {
      ASSERT_TRUE(Game_Init(game_, "Quorvel", true));
      InitPixelFunctions(true);
      InstallGameEngineHooks();
    }
    game_->stateArg = scene;
    LoadScene(game_);
    ASSERT_NE(game_->leader, nullptr);
    // As the first field frame will have it.
    MapView_CenterOn(*game_->mapView, game_->leader->sprite->x, game_->leader->sprite->y);
  }

  MapCell& CellA(std::int32_t x, std::int32_t y) {
    return *MapLayer_At(game_->mapView->layerA, x, y);
  }
  // The leader moved, and the camera on it as the next frame will have it.
  void MoveLeader(std::int32_t x, std::int32_t y) {
    Actor_SetTilePos(*game_->leader, x, y);
    MapView_CenterOn(*game_->mapView, game_->leader->sprite->x, game_->leader->sprite->y);
  }
  // The pointer at the centre of a map cell, through the camera.
  void PointAtCell(std::int32_t x, std::int32_t y) {
    game_->mouseX = x * 12 + 6 - game_->mapView->cameraX;
    game_->mouseY = y * 12 + 6 - game_->mapView->cameraY;
  }
  // A scene character with the hero's sprite, standing at (x, y).
  Actor& AddCharacter(std::int32_t x, std::int32_t y) {
    auto* actor = new Actor;
    Actor_Construct(*actor);
    ActorList_Append(*game_->actors, actor);
    actor->sprite = SpawnDrawListSprite();
    actor->sprite->layer = 1;
    actor->sprite->drawMode = SCENE_ACTOR_SPRITE_FLAG;
    Sprite_Load(*actor->sprite, kFieldHeroPicture, nullptr);
    actor->boxW = 1;
    actor->boxH = 1;
    Actor_SetTilePos(*actor, x, y);
    return *actor;
  }

  datakit::StrResFile texts_;
  datakit::MapFile map_;
};
