#pragma once
// Tests of the operations on the world: a scene as LoadScene leaves it, built
// by hand. A display and a picture cache over two small pictures (A and B,
// 120 frames each, and the markers' picture 11), a draw list, a 20 x 15 map
// walkable on both layers, scene 0 indoors and current, the leader playing
// party slot 0 (id 1, level 5, animation set 0 showing picture A; set 1
// shows picture B) on cell (3, 4).
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/str_res_writer.h"
#include "engine/display.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "event_script_test_support.h"
#include "game/save/map_object_states.h"
#include "game/script/event_script_opcodes.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/map_view.h"
#include "game/world/scene.h"

inline constexpr std::int32_t kWorldPictureA = 7001;
inline constexpr std::int32_t kWorldPictureB = 7002;
inline constexpr std::int32_t kMapColumns = 20;
inline constexpr std::int32_t kMapRows = 15;
inline constexpr std::int32_t kLeaderId = 1;
inline constexpr std::int32_t kLeaderLevel = 5;

class WorldScriptTest : public EventScriptTest {
 protected:
  void SetUp() override {
    EventScriptTest::SetUp();
    ResetGameTables();
    ResetMapObjectStates();
    datakit::PictureFrame frame;
    frame.width = 2;
    frame.height = 2;
    frame.pixels.assign(4, 0xFFFF);
    const std::vector<datakit::PictureFrame> frames(120, frame);
    ASSERT_TRUE(datakit::WritePictureFile("a.pic", frames));
    ASSERT_TRUE(datakit::WritePictureFile("b.pic", frames));
    datakit::StrResFile texts;
    texts.Set(kWorldPictureA, "a.pic");
    texts.Set(kWorldPictureB, "b.pic");
    texts.Set(MAP_ITEMS_PICTURE, "a.pic");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    PictureCache_Construct(cache_, &game_->textRes, Display_GetDirectDraw(*game_->display));
    g_PictureCache = &cache_;
    for (AniActionEntry& action : g_AniTable[0].actions) {
      action = AniActionEntry{kWorldPictureA, 0, 1, 0, 1, -1, {}};
    }
    for (AniActionEntry& action : g_AniTable[1].actions) {
      action = AniActionEntry{kWorldPictureB, 0, 1, 0, 1, -1, {}};
    }
    g_SceneTable[0].outdoor = 0;
    g_CurrentScene = 0;
    BuildScene();
  }
  void TearDown() override {
    TearDownScene();
    PictureCache_Destruct(cache_);
    g_PictureCache = nullptr;
    ResetPixelFuncs();
    ResetGameTables();
    ResetMapObjectStates();
    EventScriptTest::TearDown();
  }

  // What a screen bank sees: no scene at all.
  void TearDownScene() {
    if (game_->actors != nullptr) {
      ActorList_Clear(*game_->actors);
      delete game_->actors;
      game_->actors = nullptr;
    }
    game_->leader = game_->focusActor = nullptr;
    game_->talkPartner = {};
    if (game_->drawList != nullptr) {
      SpriteList_Destruct(*game_->drawList);
      delete game_->drawList;
      game_->drawList = nullptr;
    }
    if (game_->mapView != nullptr) {
      MapView_Release(*game_->mapView);
      delete game_->mapView;
      game_->mapView = nullptr;
    }
  }

  static CharacterRecord* NewRecord(std::int32_t id, std::int32_t level = 1) {
    auto* record = new CharacterRecord{};
    record->id = id;
    record->level = level;
    return record;
  }

  // A character placed as EV_ADD_ACTOR places it, on layer 1.
  Actor& AddActor(std::int32_t id, std::int32_t x, std::int32_t y) {
    auto* actor = new Actor;
    Actor_Construct(*actor);
    actor->id = id;
    actor->sprite = SpawnDrawListSprite();
    actor->sprite->layer = 1;
    actor->boxW = actor->boxH = 2;
    Actor_SetTilePos(*actor, x, y);
    ActorList_Append(*game_->actors, actor);
    return *actor;
  }

  // Script 1 is `words`; true when the script ran on to its end.
  bool RunsThrough(std::vector<std::int32_t> words) {
    words.insert(words.end(), {EV_SET_VAR, 2, kRanVar, 1});
    SetScript(1, words);
    g_ScriptVars[kRanVar] = 0;
    return Start(1) == 0 && g_ScriptVars[kRanVar] == 1;
  }

  std::vector<Sprite*> Sprites() const {
    std::vector<Sprite*> sprites;
    for (Sprite* s = game_->drawList->head; s != nullptr; s = s->next) {
      sprites.push_back(s);
    }
    return sprites;
  }

  static constexpr std::int32_t kRanVar = 9000;
  PictureCache cache_;
  Actor* leader_ = nullptr;

 private:
  void BuildScene() {
    game_->drawList = new SpriteList;
    SpriteList_Construct(*game_->drawList);
    game_->actors = new ActorList;
    ActorList_Construct(*game_->actors);
    game_->mapView = new MapView;
    MapView_Construct(*game_->mapView, Display_GetDirectDraw(*game_->display));
    for (MapLayer* layer : {&game_->mapView->layerA, &game_->mapView->layerB}) {
      layer->columns = kMapColumns;
      layer->rows = kMapRows;
      layer->cells.assign(kMapColumns * kMapRows, MapCell{MCF_WALKABLE, 0, 0, 0, 0, 0});
    }
    game_->mapView->columns = kMapColumns;
    game_->mapView->rows = kMapRows;
    game_->party[0] = NewRecord(kLeaderId, kLeaderLevel);
    leader_ = &AddActor(kLeaderId, 3, 4);
    leader_->record = game_->party[0];
    leader_->ownsRecord = 0;
    game_->leader = leader_;
    Actor_SetAction(*leader_, 0, ACTOR_ACTION_STAND, nullptr);
  }
};
