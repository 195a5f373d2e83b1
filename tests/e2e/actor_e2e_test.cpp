// The demo hero as an actor, run headless on the real game objects over a
// copy of the built demo world (its tables, character sheets, texts and
// fonts) on a map view made here: it stands facing the eight directions,
// steps one cell at each step row with the glide the row gives, walks and
// runs at the paces of its outdoor and indoor sets, and its name label
// brightens in and fades out. Every check reads the presented frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim_script.h"
#include "engine/display.h"
#include "engine/glyph_blend.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/surface.h"
#include "game/game_test_support.h"
#include "game/spine/game_display_steps.h"
#include "game/spine/game_font_steps.h"
#include "game/spine/game_table_steps.h"
#include "game/tables/game_tables.h"
#include "game/world/actor.h"
#include "game/world/actor_label.h"
#include "game/world/actor_list.h"
#include "game/world/map_view.h"
#include "platform/headless/frame_capture.h"
#include "platform/headless/presented_frame.h"
#include "support/built_program.h"

namespace {
namespace QUORVEL_UNITY_FILE {

namespace headless = plat::headless;

constexpr std::int32_t kHeroLabel = 5450;  // the demo world's label text
constexpr std::uint16_t kGround = 0x8410;  // mid grey
constexpr std::int32_t kOutdoors = 1;
constexpr std::int32_t kIndoors = 0;
constexpr std::int32_t kRight = 2;
// The hero at cell (30, 25), pixel (360, 300); the camera at (100, 50).
constexpr std::int32_t kCameraX = 100;
constexpr std::int32_t kCameraY = 50;
constexpr int kScreenX = 360 - kCameraX;
constexpr int kScreenY = 300 - kCameraY;
// The demo sheet: hot spot (16, 44), the head's centre at (16, 10), the eye
// 4.5 pixels from it toward the facing side, in this colour.
constexpr int kHotX = 16;
constexpr int kHotY = 44;

class ActorEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CopyDemoWorldHere());
    plat::Backend_InitAs(plat::BackendKind::Headless);
    ResetGlobals();
    g_Config.gamma = 20;  // presented frames keep the drawn colours
    game_ = new Game;
    Game_Construct(game_);
    g_Game = game_;
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    Game_SelectPixelFuncs(game_);
    Game_LoadFonts(game_);
    Game_LoadTables();
    PictureCache_Construct(cache_, &game_->textRes, Display_GetDirectDraw(*game_->display));
    g_PictureCache = &cache_;
    game_->drawList = new SpriteList;
    SpriteList_Construct(*game_->drawList);
    game_->actors = new ActorList;
    ActorList_Construct(*game_->actors);
    game_->mapView = new MapView;
    MapView_Construct(*game_->mapView, Display_GetDirectDraw(*game_->display));
    MapView& view = *game_->mapView;
    view.columns = 66;
    view.rows = 50;
    for (MapLayer* layer : {&view.layerA, &view.layerB}) {
      layer->columns = view.columns;
      layer->rows = view.rows;
      layer->cells.assign(static_cast<std::size_t>(view.columns * view.rows),
                          MapCell{MCF_WALKABLE, 0, 0, 0, 0, 0});
    }
    view.cameraX = kCameraX;
    view.cameraY = kCameraY;

    // The leader as a scene builds it: the party's first character, standing.
    hero_ = new Actor;
    Actor_Construct(*hero_);
    hero_->record = new CharacterRecord(g_People[0]);
    hero_->id = hero_->record->id;
    hero_->sprite = SpriteList_Append(*game_->drawList);
    hero_->sprite->layer = 1;
    hero_->boxW = 2;
    hero_->boxH = 2;
    hero_->speed = 4;
    Actor_SetAction(*hero_, kOutdoors, ACTOR_ACTION_STAND, nullptr);
    Actor_SetTilePos(*hero_, 30, 25);
    ActorList_Append(*game_->actors, hero_);
  }
  void TearDown() override {
    if (game_ == nullptr) {
      return;  // no demo world: nothing was started
    }
    if (game_->actors != nullptr) {
      ActorList_Clear(*game_->actors);
      delete game_->actors;
      game_->actors = nullptr;
    }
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
    PictureCache_Destruct(cache_);
    g_PictureCache = nullptr;
    Game_FreeFonts();
    Game_FreeTables();
    ResetGameTables();
    Game_Destruct(game_);
    delete game_;
    g_Game = nullptr;
    plat::Backend_Shutdown();
  }

  // One frame: the world's sprites through the camera, the screen layer
  // without it, a sprite whose run ends taken out; presented; then the
  // actors' tick.
  void Frame() {
    Surface_Fill(*game_->backSurface, kGround);
    SpriteList& list = *game_->drawList;
    for (Sprite* sprite = SpriteList_First(list); sprite != nullptr;) {
      const bool screen = sprite->layer == ACTOR_LABEL_LAYER;
      const std::int32_t ran = Sprite_RunScript(*sprite, *game_->backSurface, screen ? 0 : kCameraX,
                                                screen ? 0 : kCameraY, -1);
      if (ran == 0) {
        SpriteList_RemoveCurrent(list);
        sprite = list.cursor == nullptr ? nullptr : SpriteList_Next(list);
        continue;
      }
      sprite = SpriteList_Next(list);
    }
    Display_Present(*game_->display);
    for (Actor* actor = ActorList_First(*game_->actors); actor != nullptr;
         actor = ActorList_Next(*game_->actors)) {
      Actor_Tick(*actor);
    }
  }
  static const std::vector<std::uint16_t>& Shot() { return headless::LastPresentedFrame().pixels; }
  static std::uint16_t At(int x, int y) {
    return Shot()[static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)];
  }
  // The left edge of the hero's drawing (its shadow's), found on the row of its feet.
  static int HeroLeft() {
    for (int x = 0; x < 800; ++x) {
      if (At(x, kScreenY) != kGround) {
        return x;
      }
    }
    return -1;
  }
  // The hero's part of the frame, for telling its poses apart.
  static std::vector<std::uint16_t> HeroPixels(int left) {
    std::vector<std::uint16_t> pixels;
    for (int y = kScreenY - kHotY; y < kScreenY - kHotY + 48; ++y) {
      for (int x = left; x < left + 40; ++x) {
        pixels.push_back(At(x, y));
      }
    }
    return pixels;
  }
  static void Capture(const std::string& name) {
    if (const char* folder = std::getenv("QUORVEL_CAPTURE_DIR")) {
      std::string error;
      headless::WriteFramePng(std::string(folder) + "/" + name + ".png",
                              headless::LastPresentedFrame(), error);
    }
  }

  Game* game_ = nullptr;
  PictureCache cache_;
  Actor* hero_ = nullptr;
};

TEST_F(ActorEndToEnd, TheHeroStandsFacingEachOfTheEightDirections) {
  const std::uint16_t eye = PackRgb565(40, 30, 30);
  const int sign[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  for (int d = 0; d < 8; ++d) {
    Actor_SetDirection(*hero_, kOutdoors, d);
    Frame();
    Capture("actor_stand_" + std::to_string(d));
    EXPECT_EQ(hero_->sprite->frameBase, 96 + d);
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    for (int y = kScreenY - kHotY; y < kScreenY; ++y) {
      for (int x = kScreenX - kHotX; x < kScreenX + kHotX; ++x) {
        if (At(x, y) == eye) {
          sumX += x;
          sumY += y;
          ++count;
        }
      }
    }
    ASSERT_GT(count, 0) << d;
    // Pixel centres of the head's middle.
    const double dx = sumX / count - (kScreenX - 0.5);
    const double dy = sumY / count - (kScreenY - kHotY + 9.5);
    for (const auto& [offset, expected] : {std::pair{dx, sign[d][0]}, std::pair{dy, sign[d][1]}}) {
      if (expected == 0) {
        EXPECT_NEAR(offset, 0.0, 1.0) << d;
      } else {
        EXPECT_GT(offset * expected, 2.0) << d;
      }
    }
  }
}

TEST_F(ActorEndToEnd, OneCellAtEachStepRowGlidesInItsNumberOfFrames) {
  struct Row {
    std::int32_t pixels;
    std::int32_t frames;
  };
  const Row rows[] = {{1, 12}, {2, 6}, {3, 4}, {4, 3}, {6, 2}, {12, 1}};
  Frame();
  int left = HeroLeft();
  ASSERT_GT(left, 0);
  for (std::int32_t row = 0; row < 6; ++row) {
    hero_->speed = row;
    Actor_Move(*hero_, kRight, ACTOR_GAIT_WALK, kOutdoors, 0);
    EXPECT_EQ(hero_->action, ACTOR_ACTION_WALK);
    for (std::int32_t k = 0; k < rows[row].frames; ++k) {
      EXPECT_NE(hero_->timer, 0) << row << " " << k;
      Frame();
      EXPECT_EQ(HeroLeft(), left + k * rows[row].pixels) << "row " << row << " frame " << k;
      if (row == 0 && k == 6) {
        Capture("actor_glide_row0");
      }
    }
    EXPECT_EQ(hero_->timer, 0) << row;
    left += 12;
    Frame();
    EXPECT_EQ(HeroLeft(), left) << "row " << row << ": one cell further";
    EXPECT_EQ(hero_->sprite->x, hero_->tileX * 12) << row;
  }
  EXPECT_EQ(hero_->tileX, 36);
}

TEST_F(ActorEndToEnd, WalkingAndRunningPaceByTheOutdoorAndIndoorSets) {
  struct Gait {
    std::int32_t variant;
    std::int32_t action;
    int ticks;  // frames each pose is shown
  };
  const Gait gaits[] = {
      {kOutdoors, ACTOR_ACTION_WALK, 4},
      {kOutdoors, ACTOR_ACTION_RUN, 2},
      {kIndoors, ACTOR_ACTION_WALK, 6},
      {kIndoors, ACTOR_ACTION_RUN, 3},
  };
  Frame();
  const int left = HeroLeft();
  for (const Gait& gait : gaits) {
    Actor_SetActionRaw(*hero_, gait.variant, gait.action, nullptr);
    std::vector<int> runs;
    std::vector<std::uint16_t> last;
    std::vector<std::vector<std::uint16_t>> poses;
    for (int frame = 0; frame < 40; ++frame) {
      Frame();
      std::vector<std::uint16_t> pose = HeroPixels(left);
      if (!runs.empty() && pose == last) {
        ++runs.back();
      } else {
        runs.push_back(1);
        if (std::find(poses.begin(), poses.end(), pose) == poses.end()) {
          poses.push_back(pose);
        }
      }
      last = std::move(pose);
    }
    Capture("actor_gait_" + std::to_string(gait.variant) + "_" + std::to_string(gait.action));
    ASSERT_GE(runs.size(), 4u) << gait.action;
    // The first pose may be cut short (the frame index restarts, the tick
    // does not), and the last is cut by the end of the capture.
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
      EXPECT_EQ(runs[i], gait.ticks) << "variant " << gait.variant << " action " << gait.action;
    }
    EXPECT_EQ(poses.size(), 3u) << "the strip's feet together, left and right forward";
  }
}

TEST_F(ActorEndToEnd, TheNameLabelBrightensInAndFadesOut) {
  Frame();
  const std::vector<std::uint16_t> without = Shot();
  const auto fullGrey = [](int level) {
    return BlendGlyphPixel(0, PackTextColour(static_cast<std::uint32_t>(level * 0x010101), true),
                           255, true);
  };
  // The label's pixels are what differs from the frame without it.
  const auto labelPixels = [&without] {
    std::vector<std::uint16_t> changed;
    for (std::size_t i = 0; i < without.size(); ++i) {
      if (Shot()[i] != without[i]) {
        changed.push_back(Shot()[i]);
      }
    }
    return changed;
  };
  const auto brightest = [](const std::vector<std::uint16_t>& pixels) {
    int green = -1;
    for (std::uint16_t p : pixels) {
      green = std::max(green, (p >> 5) & 0x3F);
    }
    return green;
  };

  Actor_ShowLabel(*hero_, kHeroLabel);
  std::vector<int> levels;
  for (int level = 100; level <= 250; level += 10) {
    levels.push_back(level);
  }
  levels.insert(levels.end(), {255, 255, 255});
  for (int level : levels) {
    Frame();
    const std::vector<std::uint16_t> label = labelPixels();
    ASSERT_FALSE(label.empty()) << level;
    EXPECT_NE(std::find(label.begin(), label.end(), fullGrey(level)), label.end()) << level;
    EXPECT_EQ(brightest(label), (fullGrey(level) >> 5) & 0x3F) << level;
    if (level == 150) {
      Capture("actor_label_150");
    }
  }
  Capture("actor_label_white");

  Actor_HideLabel(*hero_);
  for (int level = 255; level >= 105; level -= 10) {
    ASSERT_NE(hero_->labelSprite, nullptr) << level;
    Frame();
    const std::vector<std::uint16_t> label = labelPixels();
    EXPECT_EQ(brightest(label), (fullGrey(level) >> 5) & 0x3F) << level;
  }
  EXPECT_EQ(hero_->labelSprite, nullptr) << "the draw down to 95 ended it";
  EXPECT_EQ(game_->drawList->count, 1);
  Frame();
  EXPECT_EQ(Shot(), without);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
