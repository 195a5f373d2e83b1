#include "game/script/screen_ops.h"

#include <string>

#include "datakit/str_res_writer.h"
#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/picture.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/toggle_button.h"
#include "game/event_script_test_support.h"
#include "game/title_fixture.h"
#include "game/ui/widget_pools.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using datakit::ScriptBankBuilder;

// Pictures of the fixture's title world.
constexpr std::int32_t kBackdrop = TITLE_FIXTURE_BACKDROP;
constexpr std::int32_t kHover = TITLE_FIXTURE_HOVER;
constexpr std::int32_t kButtons = TITLE_FIXTURE_BUTTONS;
constexpr std::int32_t kHeader = TITLE_FIXTURE_HEADER;
constexpr std::int32_t kToggle = TITLE_FIXTURE_TOGGLE;
constexpr std::int32_t kSlider = TITLE_FIXTURE_SLIDER;
constexpr std::int32_t kMissing = 7099;  // names a picture file that does not exist

// The game on the headless backend with the fixture's title pictures and a
// picture cache, as a screen has while its script 0 runs.
class ScreenOpsTest : public EventScriptTest {
 protected:
  void SetUp() override {
    EventScriptTest::SetUp();
    datakit::StrResFile texts;
    ASSERT_TRUE(WriteTitleFixture(texts));
    texts.Set(kMissing, "pic\\missing.pic");
    ASSERT_TRUE(datakit::WriteStrRes("StrRes.bin", texts));
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    PictureCache_Construct(cache_, &game_->textRes, Display_GetDirectDraw(*game_->display));
    g_PictureCache = &cache_;
  }
  void TearDown() override {
    Game_FreeWidgetPools(game_);
    PictureCache_Destruct(cache_);
    g_PictureCache = nullptr;
    ResetPixelFuncs();
    EventScriptTest::TearDown();
  }

  // Runs script 0 made of the given instructions; it must run to its end.
  void Run(ScriptBankBuilder& builder) {
    Install(builder);
    EXPECT_EQ(Start(0), 0);
  }

  // Whether the sprite's picture copies its opaque pixels unblended.
  static bool CopiesOpaque(const Sprite* sprite) {
    return sprite != nullptr && sprite->picture != nullptr &&
           sprite->picture->alphaKernel == g_PixelFuncs.alphaCopyOpaque;
  }

  PictureCache cache_;
};

TEST_F(ScreenOpsTest, EachOperationBuildsItsWidgetFromItsOperands) {
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0))
      .Op(EV_NEW_SPRITE_WIDGET, {kBackdrop, 11, 12, 3})
      .Op(EV_NEW_BUTTON, {kButtons, 21, 22, 4, 5, 7, 650, 1})
      .Op(EV_NEW_TOGGLE, {kToggle, 31, 32, 0, 1, 2, 8, 656})
      .Op(EV_NEW_LABEL, {kHeader, 41, 42, 0, 9, 660})
      .Op(EV_NEW_LABEL, {-1, 43, 44, 0, 10, 662})
      .Op(EV_NEW_SCROLLBAR, {6,   kSlider, 300, 115, 0,       kSlider, 276, 109, 1,   2, kSlider,
                             564, 109,     3,   4,   kSlider, 300,     109, 540, 109, 5, 0})
      .Op(EV_NEW_ANIM_WIDGET, {12, kHover, 51, 52, AWM_LOOP, 1, 3})
      .Op(EV_NEW_ANIM_WIDGET_OPAQUE, {13, kHover, 61, 62, AWM_BACKWARD, 0, 2});
  Run(builder);

  const Sprite* sprite = game_->sprites[3];
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->pictureId, kBackdrop);
  EXPECT_EQ(sprite->x, 11);
  EXPECT_EQ(sprite->y, 12);
  EXPECT_TRUE(CopiesOpaque(sprite));

  const Button* button = game_->buttons[7];
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->sprite, nullptr);
  EXPECT_EQ(button->sprite->pictureId, kButtons);
  EXPECT_EQ(button->sprite->x, 21);
  EXPECT_EQ(button->sprite->y, 22);
  EXPECT_EQ(button->normalFrame, 4);
  EXPECT_EQ(button->pressedFrame, 5);
  EXPECT_EQ(button->caption, 650);
  EXPECT_EQ(button->clickSound, 1);
  EXPECT_TRUE(CopiesOpaque(button->sprite));

  const ToggleButton* toggle = game_->toggles[8];
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->sprite->x, 31);
  EXPECT_EQ(toggle->disabledFrame, 0);
  EXPECT_EQ(toggle->normalFrame, 1);
  EXPECT_EQ(toggle->selectedFrame, 2);
  EXPECT_EQ(toggle->caption, 656);
  EXPECT_TRUE(CopiesOpaque(toggle->sprite));

  const TextLabel* label = game_->labels[9];
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->sprite, nullptr);
  EXPECT_EQ(label->sprite->x, 41);
  EXPECT_EQ(label->caption, 660);
  EXPECT_EQ(label->captionColour, 0x9CC2D3);
  EXPECT_TRUE(CopiesOpaque(label->sprite));
  const TextLabel* captionOnly = game_->labels[10];
  ASSERT_NE(captionOnly, nullptr);
  EXPECT_EQ(captionOnly->sprite, nullptr);
  EXPECT_EQ(captionOnly->caption, 662);
  EXPECT_EQ(captionOnly->captionColour, 0);  // the owner colours a caption-only label

  const ScrollBar* bar = game_->scrollBars[6];
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->thumb, nullptr);
  ASSERT_NE(bar->track, nullptr);
  EXPECT_EQ(bar->minX, 300);
  EXPECT_EQ(bar->maxX, 540);
  EXPECT_EQ(bar->thumbFrame, 5);
  EXPECT_EQ(bar->decButton->sprite->x, 276);
  EXPECT_EQ(bar->incButton->sprite->x, 564);

  const AnimWidget* anim = game_->anims[12];
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->mode, AWM_LOOP);
  EXPECT_EQ(anim->drawFlag, 1);
  EXPECT_EQ(anim->ticksPerFrame, 3);
  EXPECT_EQ(anim->sprite->x, 51);
  EXPECT_EQ(anim->sprite->drawMode & 0xFFFF, SDM_ALPHA);
  ASSERT_NE(anim->sprite->picture, nullptr);
  EXPECT_EQ(anim->sprite->picture->alphaKernel, g_PixelFuncs.alpha) << "the plain alpha mode";
  const AnimWidget* opaque = game_->anims[13];
  ASSERT_NE(opaque, nullptr);
  EXPECT_EQ(opaque->mode, AWM_BACKWARD);
  EXPECT_EQ(opaque->drawFlag, 0);
  EXPECT_EQ(opaque->sprite->drawMode & 0xFFFF, SDM_OPAQUE);

  EXPECT_TRUE(plat::headless::MessageBoxes().empty());
}

// The sanitizers see the first button of slot 2 leak unless it is deleted;
// slots outside 0-49 would write past the pools.
TEST_F(ScreenOpsTest, AnOccupiedSlotIsReplacedAndSlotsOutsideThePoolAreRefused) {
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0))
      .Op(EV_NEW_BUTTON, {kButtons, 1, 1, 0, 1, 2, -1, 0})
      .Op(EV_NEW_BUTTON, {kButtons, 9, 9, 2, 3, 2, -1, 0})
      .Op(EV_NEW_BUTTON, {kButtons, 1, 1, 0, 1, 50, -1, 0})
      .Op(EV_NEW_SPRITE_WIDGET, {kBackdrop, 0, 0, -1})
      .Op(EV_NEW_ANIM_WIDGET, {WIDGET_POOL_SIZE, kHover, 0, 0, AWM_LOOP, 1, 1})
      .Op(EV_NEW_SCROLLBAR, {-7, kSlider, 0, 0, 0,       kSlider, 0, 0,  1, 2, kSlider,
                             0,  0,       3, 4, kSlider, 0,       0, 10, 0, 5, 0})
      .SetVar(0, 1);
  Run(builder);
  ASSERT_NE(game_->buttons[2], nullptr);
  EXPECT_EQ(game_->buttons[2]->sprite->x, 9);
  EXPECT_EQ(game_->buttons[2]->normalFrame, 2);
  for (int i = 0; i < WIDGET_POOL_SIZE; ++i) {
    if (i != 2) {
      EXPECT_EQ(game_->buttons[i], nullptr) << i;
    }
    EXPECT_EQ(game_->sprites[i], nullptr) << i;
    EXPECT_EQ(game_->anims[i], nullptr) << i;
    EXPECT_EQ(game_->scrollBars[i], nullptr) << i;
  }
  EXPECT_EQ(*FindScriptVar(0), 1);  // refused instructions continue the script
}

// The widgets are kept without their picture. The loader and the cache report
// the file on its first acquire and 900 adds its "Read Error"; the button's
// set-up cannot fail and the animation's second acquire of the same picture
// finds the cache's empty entry, so neither shows a box.
TEST_F(ScreenOpsTest, AMissingPictureKeepsTheWidgetAndIsReported) {
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0))
      .Op(EV_NEW_SPRITE_WIDGET, {kMissing, 0, 0, 0})
      .Op(EV_NEW_BUTTON, {kMissing, 0, 0, 0, 1, 0, -1, 0})
      .Op(EV_NEW_ANIM_WIDGET, {0, kMissing, 0, 0, AWM_LOOP, 1, 1});
  Run(builder);
  EXPECT_NE(game_->sprites[0], nullptr);
  EXPECT_NE(game_->buttons[0], nullptr);
  EXPECT_NE(game_->anims[0], nullptr);
  const auto& boxes = plat::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);  // the loader's, the cache's, then 900's
  EXPECT_EQ(boxes[2].text, "Read Error");
  EXPECT_EQ(boxes[2].caption, "Error 900");
  EXPECT_TRUE(boxes[2].hadOwner);
}

TEST_F(ScreenOpsTest, OpenShopSavesTheStateToReturnTo) {
  game_->state = GS_FIELD;
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0)).Op(EV_OPEN_SHOP, {4}).SetVar(0, 7);
  Run(builder);
  EXPECT_EQ(game_->state, GS_ENTER_SHOP);
  EXPECT_EQ(game_->returnState, GS_FIELD);
  EXPECT_EQ(game_->stateArg, 4);
  EXPECT_EQ(*FindScriptVar(0), 7);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
