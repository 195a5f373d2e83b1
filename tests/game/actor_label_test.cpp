// Name labels: the label sprite, the text drawn above the owner in the grey
// of its brightness, brightening when shown and darkening away when hidden.
#include "game/world/actor_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datakit/font_builder.h"
#include "engine/formatted_text.h"
#include "engine/glyph_blend.h"
#include "engine/surface.h"
#include "game/actor_test_support.h"
#include "game/spine/game_font_steps.h"
#include "game/world/map_view.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr std::int32_t kName = 7100;
constexpr std::int32_t kLongName = 7101;
constexpr char kNameText[] = "\xAA\xFC\xAA\x4C" /* 阿林 */;

struct Box {
  int left = 800, top = 600, right = -1, bottom = -1, pixels = 0;
  int brighter = 0;  // pixels brighter than the grey
};

int Green(std::uint32_t pixel) {
  return static_cast<int>((pixel >> 5) & 0x3F);
}

class ActorLabelTest : public ActorTest {
 protected:
  void AddTexts(datakit::StrResFile& texts) override {
    texts.Set(kName, kNameText);
    std::string longName;
    for (int i = 0; i < 700; ++i) {
      longName += kNameText;  // 2,800 bytes
    }
    texts.Set(kLongName, longName);
    ASSERT_TRUE(datakit::WriteDemoFonts(".", kNameText));
  }
  void SetUp() override {
    ActorTest::SetUp();
    Game_LoadFonts(game_);
    MapView_Construct(view_, nullptr);
    view_.cameraX = 50;
    view_.cameraY = 20;
    game_->mapView = &view_;
  }
  void TearDown() override {
    game_->mapView = nullptr;
    MapView_Release(view_);
    Game_FreeFonts();
    ActorTest::TearDown();
  }

  // An actor whose sprite shows a frame with its hot spot 10 pixels down.
  Actor& Owner() {
    Actor& actor = MakeActor();
    EXPECT_TRUE(Sprite_Load(*actor.sprite, kPictureA, nullptr));
    Sprite_SetPos(*actor.sprite, 300, 200);
    return actor;
  }
  // One frame of the label on a cleared back surface; the pixels drawn in
  // the grey `level` near the owner.
  std::int32_t DrawFrame(Sprite* label, int level, Box& box) {
    Surface_Fill(*game_->backSurface, 0);
    const std::int32_t result = DrawActorNameLabel(label);
    // A glyph's full coverage (255 of 256) on black.
    const auto grey = static_cast<std::uint32_t>(BlendGlyphPixel(
        0, PackTextColour(static_cast<std::uint32_t>(level * 0x010101), true), 255, true));
    box = Box{};
    for (int y = 140; y < 200; ++y) {
      for (int x = 200; x < 300; ++x) {
        const std::uint32_t pixel = Surface_GetPixel(*game_->backSurface, x, y);
        if (pixel == grey) {
          box = {std::min(box.left, x),   std::min(box.top, y), std::max(box.right, x),
                 std::max(box.bottom, y), box.pixels + 1,       box.brighter};
        }
        box.brighter += Green(pixel) > Green(grey) ? 1 : 0;
      }
    }
    return result;
  }

  MapView view_;
};

TEST_F(ActorLabelTest, AShownLabelBrightensToWhiteAndAHiddenOneFadesAway) {
  Actor& actor = Owner();
  Actor_ShowLabel(actor, kName);
  Sprite* label = actor.labelSprite;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(actor.labelTextId, kName);
  EXPECT_EQ(label->layer, ACTOR_LABEL_LAYER);
  EXPECT_EQ(label->owner, &actor);
  EXPECT_EQ(label->onFrameEnd, DrawActorNameLabel);

  std::vector<int> shown;
  for (int level = 100; level <= 250; level += 10) {
    shown.push_back(level);
  }
  shown.insert(shown.end(), {255, 255});
  Box box;
  for (int level : shown) {
    EXPECT_EQ(DrawFrame(label, level, box), 1) << level;
    EXPECT_GT(box.pixels, 0) << "drawn in grey " << level;
    EXPECT_EQ(box.brighter, 0) << level;
    // Centred on the owner's x, its top at the owner's y less the hot spot,
    // both less the camera.
    EXPECT_NEAR((box.left + box.right) / 2.0, 300 - 50, 2.0) << level;
    EXPECT_GE(box.top, 200 - 10 - 20);
    EXPECT_LT(box.bottom, 200 - 10 - 20 + 16);
  }

  Actor_HideLabel(actor);
  EXPECT_EQ(actor.labelTextId, -1);
  EXPECT_EQ(actor.labelSprite, label) << "it is still there while it fades";
  for (int level = 255; level >= 115; level -= 10) {
    EXPECT_EQ(DrawFrame(label, level, box), 1) << level;
    EXPECT_GT(box.pixels, 0) << level;
    EXPECT_EQ(box.brighter, 0) << level;
  }
  EXPECT_EQ(DrawFrame(label, 105, box), 0) << "the last draw, down to 95, ends it";
  EXPECT_GT(box.pixels, 0);
  EXPECT_EQ(actor.labelSprite, nullptr);
}

TEST_F(ActorLabelTest, ShowingAgainReplacesTheLabelAndHidingNoLabelIsHarmless) {
  Actor& actor = Owner();
  Actor_HideLabel(actor);
  EXPECT_EQ(actor.labelSprite, nullptr);
  Actor_ShowLabel(actor, kName);
  EXPECT_EQ(game_->drawList->count, 2);
  Actor_ShowLabel(actor, kLongName);
  EXPECT_NE(actor.labelSprite, nullptr);
  EXPECT_EQ(game_->drawList->count, 2) << "the first label left the draw list";
  for (Sprite* s = game_->drawList->head; s != nullptr; s = s->next) {
    EXPECT_TRUE(s == actor.sprite || s == actor.labelSprite);
  }

  SpriteList* list = game_->drawList;
  game_->drawList = nullptr;
  Actor_ShowLabel(actor, kName);  // no draw list: nothing to show it in
  EXPECT_EQ(actor.labelSprite, nullptr);
  game_->drawList = list;
}

TEST_F(ActorLabelTest, ALongTextIsCutAtTheLineBound) {
  Actor& actor = Owner();
  Actor_ShowLabel(actor, kLongName);
  Box box;
  EXPECT_EQ(DrawFrame(actor.labelSprite, 100, box), 1);
  // "-c" and nine digits, then 506 whole characters in the 1,023 bytes.
  EXPECT_EQ(std::string(g_TextBuffer).size(), 11u + 1012u);
}

TEST_F(ActorLabelTest, ALabelWhoseOwnerIsGoneEnds) {
  auto* actor = new Actor;
  Actor_Construct(*actor);
  actor->sprite = SpriteList_Append(*game_->drawList);
  Actor_ShowLabel(*actor, kName);
  Sprite* label = actor->labelSprite;
  Actor_Destruct(*actor);
  delete actor;
  EXPECT_EQ(DrawActorNameLabel(label), 0);
}

// An actor built where the owner was is not the owner: the label ends.
TEST_F(ActorLabelTest, ALabelEndsWhenAnotherActorTakesItsOwnersPlace) {
  Actor actor;
  Actor_Construct(actor);
  actor.sprite = SpriteList_Append(*game_->drawList);
  Actor_ShowLabel(actor, kName);
  Sprite* label = actor.labelSprite;
  Actor_Destruct(actor);
  Actor_Construct(actor);
  actor.sprite = SpriteList_Append(*game_->drawList);
  EXPECT_EQ(DrawActorNameLabel(label), 0);
  Actor_Destruct(actor);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
