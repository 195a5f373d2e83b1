#pragma once
// The game on the headless backend with a display, a picture cache over two
// small pictures, a draw list and empty tables, as a scene has them; actors
// made here get a sprite in the draw list and are freed with the fixture.
#include <string>
#include <vector>

#include "datakit/picture_writer.h"
#include "datakit/str_res_writer.h"
#include "engine/display.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/game_test_support.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"

// Text numbers of the two pictures, each 120 frames of 2 x 2 pixels with the
// hot spot 10 pixels below.
inline constexpr std::int32_t kPictureA = 7001;
inline constexpr std::int32_t kPictureB = 7002;

class ActorTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetGameTables();
    const std::vector<datakit::PictureFrame> frames(120, TinyFrame());
    ASSERT_TRUE(datakit::WritePictureFile("a.pic", frames));
    ASSERT_TRUE(datakit::WritePictureFile("b.pic", frames));
    datakit::StrResFile texts;
    texts.Set(kPictureA, "a.pic");
    texts.Set(kPictureB, "b.pic");
    AddTexts(texts);
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    PictureCache_Construct(cache_, &game_->textRes, Display_GetDirectDraw(*game_->display));
    g_PictureCache = &cache_;
    game_->drawList = new SpriteList;
    SpriteList_Construct(*game_->drawList);
  }
  void TearDown() override {
    for (Actor* actor : actors_) {
      Actor_Destruct(*actor);
      delete actor;
    }
    SpriteList_Destruct(*game_->drawList);
    delete game_->drawList;
    game_->drawList = nullptr;
    PictureCache_Destruct(cache_);
    g_PictureCache = nullptr;
    ResetPixelFuncs();
    ResetGameTables();
    GameTest::TearDown();
  }
  // Further texts a test's fixture needs.
  virtual void AddTexts(datakit::StrResFile&) {}

  // A constructed actor with a sprite on sprite layer `layer`.
  Actor& MakeActor(std::int32_t layer = 1) {
    auto* actor = new Actor;
    Actor_Construct(*actor);
    actor->sprite = SpriteList_Append(*game_->drawList);
    actor->sprite->layer = layer;
    actors_.push_back(actor);
    return *actor;
  }

  static datakit::PictureFrame TinyFrame() {
    datakit::PictureFrame frame;
    frame.width = 2;
    frame.height = 2;
    frame.hotY = 10;
    frame.pixels.assign(4, 0xFFFF);
    return frame;
  }

  PictureCache cache_;
  std::vector<Actor*> actors_;
};
