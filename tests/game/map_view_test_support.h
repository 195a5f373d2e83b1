#pragma once
// Map-view tests: the game started windowed on the headless backend, a
// picture cache, a draw list and a map view in Game.mapView, with small
// pictures for the ground items (text 11) and a decoration (text 20).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datakit/map_writer.h"
#include "datakit/picture_writer.h"
#include "datakit/str_res_writer.h"
#include "engine/display.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/game_test_support.h"
#include "game/save/map_object_states.h"
#include "game/tables/game_tables.h"
#include "game/world/map_view.h"

inline constexpr std::int32_t kDecorationPicture = 20;

// A one-frame picture whose pixel (x, y) is PatternPixel (x, y).
inline std::uint16_t PatternPixel(std::int32_t x, std::int32_t y) {
  return static_cast<std::uint16_t>(1 + x + 7 * y);
}
inline datakit::PictureFrame PatternFrame(std::int32_t width, std::int32_t height) {
  datakit::PictureFrame frame;
  frame.width = width;
  frame.height = height;
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      frame.pixels.push_back(PatternPixel(x, y));
    }
  }
  return frame;
}

// The sprites of a draw list from its head.
inline std::vector<Sprite*> SpritesOf(const SpriteList& list) {
  std::vector<Sprite*> sprites;
  for (Sprite* s = list.head; s != nullptr; s = s->next) {
    sprites.push_back(s);
  }
  return sprites;
}

class MapViewTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetGameTables();
    ResetMapObjectStates();
    ASSERT_TRUE(plat::MakeFolder("pic"));
    ASSERT_TRUE(plat::MakeFolder("map"));
    datakit::PictureFrame item = PatternFrame(4, 4);
    ASSERT_TRUE(datakit::WritePictureFile("pic\\items.pic", std::vector{item, item}));
    ASSERT_TRUE(datakit::WritePictureFile("pic\\deco.pic", std::vector{item, item, item}));
    datakit::StrResFile texts;
    texts.Set(MAP_ITEMS_PICTURE, "pic\\items.pic");
    texts.Set(kDecorationPicture, "pic\\deco.pic");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    directDraw_ = Display_GetDirectDraw(*game_->display);
    g_PictureCache = new PictureCache;
    PictureCache_Construct(*g_PictureCache, &game_->textRes, directDraw_);
    SpriteList_Construct(drawList_);
    MapView_Construct(view_, directDraw_);
    game_->mapView = &view_;
  }
  void TearDown() override {
    game_->mapView = nullptr;
    MapView_Release(view_);
    SpriteList_Destruct(drawList_);
    PictureCache_Destruct(*g_PictureCache);
    delete g_PictureCache;
    g_PictureCache = nullptr;
    ResetPixelFuncs();
    ResetGameTables();
    ResetMapObjectStates();
    GameTest::TearDown();
  }

  plat::DisplayDevice* directDraw_ = nullptr;
  SpriteList drawList_;
  MapView view_;
};
