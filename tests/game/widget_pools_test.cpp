/*
 * Exercises the game's widget pools with real widgets. SetUp writes six widget pictures and three
 * caption texts, builds demo fonts for those captions, starts the game on the headless backend and
 * installs a picture cache as g_PictureCache. FillEveryPool puts one widget of each kind into
 * every pool slot. With those filled pools, the first test checks that Game_FreeWidgetPools
 * deletes every widget and empties the cache, and the second checks that Game_ClearWidgetPools
 * only forgets the pointers while the widgets keep working. The third test draws a screen of
 * widgets over two frames, presents it, and compares captured pixels with pixels read from the
 * widgets' own picture frames.
 */
#include "game/ui/widget_pools.h"

#include <cstdlib>
#include <string>

#include "datakit/font_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/fonts.h"
#include "engine/glyph_blend.h"
#include "engine/input.h"
#include "engine/picture.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "engine/scroll_bar.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/toggle_button.h"
#include "game/picture_fixture.h"
#include "game/spine/game_font_steps.h"
#include "game_test_support.h"
#include "platform/headless/frame_capture.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/presented_frame.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace datakit;

// Picture ids passed to WriteNamedPictures. The sizes in the trailing comments fix the pixel
// offsets that the capture test reads.
constexpr std::int32_t kMessageBoxPicture = 7100;  // 600 x 150, a half-transparent body
constexpr std::int32_t kButtonPicture = 7101;      // frame 0 pressed, 1 normal; 120 x 32
constexpr std::int32_t kTogglePicture = 7102;      // disabled, normal, selected; 96 x 28
constexpr std::int32_t kScrollBarPicture = 7103;   // track, thumb, up x 2, down x 2; 16 x 160
constexpr std::int32_t kAnimationPicture = 7104;   // 8 frames of 32 x 32 round their middle
constexpr std::int32_t kPanelPicture = 7105;       // 160 x 28
// Text ids for the captions, each set in SetUp to one of the byte strings below.
constexpr std::int32_t kTextOk = 7110;
constexpr std::int32_t kTextCancel = 7111;
constexpr std::int32_t kTextOptions = 7112;
// These byte strings serve both as captions and as the full character set handed to
// WriteDemoFonts.
constexpr const char* kOk = "\xBD\x54\xA9\x77";      /* 確定 */
constexpr const char* kCancel = "\xA8\xFA\xAE\xF8";  /* 取消 */
constexpr const char* kOptions = "\xBF\xEF\xB6\xB5"; /* 選項 */

// The widget pictures: plain frames, the message box framed by an opaque
// border round a half-transparent body.
bool WriteWidgetPictures(StrResFile& texts) {
  // Rows 4 to 145 and columns 4 to 595 of the 600 x 150 frame get alpha 64. This leaves a 4-pixel
  // border as SolidFrames made it.
  std::vector<PictureFrame> messageBox = SolidFrames(1, 600, 150);
  for (int y = 4; y < 146; ++y) {
    for (int x = 4; x < 596; ++x) {
      // The index is row-major, so pixel (4, 4) is entry 4 x 600 + 4 = 2404.
      messageBox[0].alpha[static_cast<std::size_t>(y) * 600 + x] = 64;
    }
  }
  // Frame order matters: the track is frame 0, the thumb frame 1, and the arrows frames 2 to 5.
  // These match the frame numbers given to ScrollBar_Setup.
  std::vector<PictureFrame> scrollBar = SolidFrames(1, 16, 160);  // the track
  scrollBar.push_back(SolidFrames(1, 16, 24, 1)[0]);              // the thumb
  for (const PictureFrame& arrow : SolidFrames(4, 16, 16, 2)) {
    scrollBar.push_back(arrow);
  }
  std::vector<PictureFrame> ring = SolidFrames(8, 32, 32);
  for (PictureFrame& frame : ring) {
    // The hot spot is the middle of each 32 x 32 frame. A ring set at (600, 300) therefore covers
    // x 584 to 615, which is why the capture test finds it at (600, 289).
    frame.hotX = 16;
    frame.hotY = 16;
  }
  return WriteNamedPictures(
      {
          {kMessageBoxPicture, "msgbox.pic", messageBox},
          {kButtonPicture, "button.pic", SolidFrames(2, 120, 32)},
          {kTogglePicture, "toggle.pic", SolidFrames(3, 96, 28)},
          {kScrollBarPicture, "scroll.pic", scrollBar},
          {kAnimationPicture, "ring.pic", ring},
          {kPanelPicture, "panel.pic", SolidFrames(1, 160, 28)},
      },
      texts);
}

// The game started on the headless backend with the widget pictures, its
// fonts and a picture cache: every pool slot can be filled with real widgets.
class WidgetPoolsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Both resets make LastPresentedFrame return this test's frame and nothing left from an
    // earlier test.
    plat::headless::ResetHeadlessDisplay();
    plat::headless::ResetPresentedFrames();
    StrResFile texts;
    ASSERT_TRUE(WriteWidgetPictures(texts));
    texts.Set(kTextOk, kOk);
    texts.Set(kTextCancel, kCancel);
    texts.Set(kTextOptions, kOptions);
    ASSERT_TRUE(WriteStrRes("StrRes.bin", texts));
    // Glyphs are built only for the characters of the three caption strings.
    ASSERT_TRUE(WriteDemoFonts(".", std::string(kOk) + kCancel + kOptions));
    g_Config.gamma = 20;  // full brightness: presented pixels equal drawn ones
    ASSERT_TRUE(Game_Init(game_, "Quorvel", false));
    InitPixelFunctions(true);
    g_Is565 = 1;
    Game_LoadFonts(game_);
    // The cache loads pictures through the game's text resource and display device. Widgets find
    // it through g_PictureCache, set on the next line.
    PictureCache_Construct(cache_, &game_->textRes, Display_GetDirectDraw(*game_->display));
    g_PictureCache = &cache_;
  }
  void TearDown() override {
    // The pools are freed before the cache is destructed, because freeing releases pictures into
    // it; the first test sees cache_.count drop to 0.
    Game_FreeWidgetPools(game_);
    PictureCache_Destruct(cache_);
    g_PictureCache = nullptr;
    Game_FreeFonts();
    ResetPixelFuncs();
    plat::headless::ResetPresentedFrames();
    GameTest::TearDown();
  }

  template <typename Widget>
  static Widget* New(void (*construct)(Widget&)) {
    auto* widget = new Widget;
    construct(*widget);
    return widget;
  }

  void FillEveryPool() {
    // Every slot of all six pools gets a widget, with the slot index as position or frame so each
    // widget differs.
    for (int i = 0; i < WIDGET_POOL_SIZE; ++i) {
      game_->sprites[i] = NewWidgetSprite();
      LoadWidgetSprite(*game_->sprites[i], kAnimationPicture, i, i);
      game_->buttons[i] = New(Button_Construct);
      Button_Setup(*game_->buttons[i], kButtonPicture, i, 0, 1, 0, kTextOk, 0);
      game_->toggles[i] = New(ToggleButton_Construct);
      ToggleButton_Setup(*game_->toggles[i], kTogglePicture, i, 0, 0, 1, 2, -1);
      game_->anims[i] = New(AnimWidget_Construct);
      AnimWidget_Setup(*game_->anims[i], kAnimationPicture, i, 0, AWM_LOOP, 1, 1);
      game_->labels[i] = New(TextLabel_Construct);
      // Labels alternate: even slots use the panel picture and odd slots pass -1.
      TextLabel_Setup(*game_->labels[i], i % 2 == 0 ? kPanelPicture : -1, 0, i, 0, -1);
      game_->scrollBars[i] = New(ScrollBar_Construct);
      ScrollBar_Setup(*game_->scrollBars[i], kScrollBarPicture, 0, 0, 0, kScrollBarPicture, 0, 0, 2,
                      3, kScrollBarPicture, 0, 0, 4, 5, kScrollBarPicture, 0, 0, 0, 100, 1, 0);
    }
  }

  // Returns false at the first non-null slot in any of the six pools. It returns true only after
  // every slot has been checked.
  bool EveryPoolEmpty() const {
    for (int i = 0; i < WIDGET_POOL_SIZE; ++i) {
      if (game_->sprites[i] != nullptr || game_->buttons[i] != nullptr ||
          game_->toggles[i] != nullptr || game_->anims[i] != nullptr ||
          game_->labels[i] != nullptr || game_->scrollBars[i] != nullptr) {
        return false;
      }
    }
    return true;
  }

  PictureCache cache_;
};

TEST_F(WidgetPoolsTest, FreeDeletesEveryWidgetAndGivesThePicturesBack) {
  FillEveryPool();
  // Five pictures are cached, not six, because FillEveryPool never loads the message box picture.
  EXPECT_EQ(cache_.count, 5);
  // The picture at the head is shared by more than one widget per slot, so its reference count
  // passes WIDGET_POOL_SIZE.
  EXPECT_GT(cache_.head->refCount, WIDGET_POOL_SIZE);
  Game_FreeWidgetPools(game_);
  EXPECT_TRUE(EveryPoolEmpty());
  EXPECT_EQ(cache_.count, 0);   // every sprite released its picture
  Game_FreeWidgetPools(game_);  // empty pools free nothing
  EXPECT_TRUE(EveryPoolEmpty());
}

TEST_F(WidgetPoolsTest, ClearForgetsTheWidgetsWithoutDeletingThem) {
  FillEveryPool();
  Button* kept = game_->buttons[7];
  ScrollBar* keptBar = game_->scrollBars[49];
  // The pool pointers are copied through the GameWidgetFields base, so they can be put back after
  // the clear.
  GameWidgetFields saved = *game_;
  Game_ClearWidgetPools(game_);
  EXPECT_TRUE(EveryPoolEmpty());
  // Clearing releases nothing, so all five pictures stay cached.
  EXPECT_EQ(cache_.count, 5);
  EXPECT_EQ(kept->sprite->pictureId, kButtonPicture);
  ScrollBar_SetRange(*keptBar, 2);
  ScrollBar_SetPosV(*keptBar, 1);
  // The thumb moving after the clear shows a forgotten bar still works. Here range 2 and position
  // 1 put it at y 50.
  EXPECT_EQ(keptBar->thumb->y, 50);
  // The other owner deletes them.
  static_cast<GameWidgetFields&>(*game_) = saved;
  // Restoring the copied fields gives the pools their widgets back, so this free empties the
  // cache.
  Game_FreeWidgetPools(game_);
  EXPECT_EQ(cache_.count, 0);
}

// A screen's worth of widgets from the pools, drawn over two frames on the
// game's back surface and presented: a message box, two buttons (the second
// clicked, so pressed), three tabs (selected, normal, disabled), a label, a
// scroll bar at position 2 of 4 and a turning ring.
TEST_F(WidgetPoolsTest, ASetOfWidgetsInAHeadlessCapture) {
  Surface& back = *game_->backSurface;
  game_->sprites[0] = NewWidgetSprite();
  // The message box is loaded straight from its picture id. Frame 0 of this sprite is the
  // reference for the box checks at the end.
  ASSERT_TRUE(Sprite_Load(*game_->sprites[0], kMessageBoxPicture, nullptr));
  Sprite_SetPos(*game_->sprites[0], 100, 420);
  const std::int32_t buttonX[] = {200, 340};
  const std::int32_t captions[] = {kTextOk, kTextCancel};
  for (int i = 0; i < 2; ++i) {
    Button* button = game_->buttons[i] = New(Button_Construct);
    Button_Setup(*button, kButtonPicture, buttonX[i], 250, 1, 0, captions[i], 0);
    // Caption offsets and colours are set after setup. The white caption with a black shadow at
    // offset 1 yields the white pixels counted under the first button.
    button->captionX += 44;
    button->captionY += 8;
    button->captionColour = 0xFFFFFF;
    button->shadowColour = 0;
    button->shadowOffset = 1;
  }
  for (int i = 0; i < 3; ++i) {
    ToggleButton* tab = game_->toggles[i] = New(ToggleButton_Construct);
    // Frames 0, 1 and 2 are passed in the disabled, normal, selected order of the picture's
    // frames.
    ToggleButton_Setup(*tab, kTogglePicture, 100 + 100 * i, 100, 0, 1, 2, -1);
  }
  game_->toggles[0]->selected = 1;
  ToggleButton_SetEnabled(*game_->toggles[2], false);
  TextLabel* label = game_->labels[0] = New(TextLabel_Construct);
  TextLabel_Setup(*label, kPanelPicture, 500, 100, 0, kTextOptions);
  label->captionColour = 0x80FFFF;
  ScrollBar* bar = game_->scrollBars[0] = New(ScrollBar_Construct);
  ScrollBar_Setup(*bar, kScrollBarPicture, 700, 200, 0, kScrollBarPicture, 700, 184, 2, 3,
                  kScrollBarPicture, 700, 360, 4, 5, kScrollBarPicture, 700, 200, 700, 336, 1, -1);
  ScrollBar_SetRange(*bar, 4);
  // Position 2 of range 4 puts the thumb at y 268, checked after the capture.
  ScrollBar_SetPosV(*bar, 2);
  AnimWidget* ring = game_->anims[0] = New(AnimWidget_Construct);
  ASSERT_TRUE(AnimWidget_Setup(*ring, kAnimationPicture, 600, 300, AWM_LOOP, 1, 1));

  const std::uint16_t background = PackRgb565(30, 60, 45);
  // The pointer at (400, 260) lies inside the second button (x 340 to 459) and outside the first
  // (x 200 to 319). The first frame clicks and the second only holds, so the button is drawn
  // pressed and the ring advances twice.
  const std::int32_t frames[] = {MB_LEFT_CLICK | MB_LEFT_HELD, MB_LEFT_HELD};
  for (const std::int32_t bits : frames) {
    // The back surface is refilled each frame, so nothing from the first frame shows in the
    // capture.
    Surface_Fill(back, background);
    Sprite_DrawFrame(*game_->sprites[0], 0, back, 0, 0);
    for (int i = 0; i < 2; ++i) {
      Button_Update(*game_->buttons[i], back, 400, 260, 0, 0, bits);
    }
    for (int i = 0; i < 3; ++i) {
      ToggleButton_Update(*game_->toggles[i], back, 0, 0, 0, 0, 0);
    }
    TextLabel_Draw(*label, back, 24, 6);
    ScrollBar_UpdateV(*bar, back, 0, 0, 0);
    AnimWidget_Update(*ring, back, nullptr);
  }
  ASSERT_TRUE(Display_Present(*game_->display));
  const plat::headless::PresentedFrame& shot = plat::headless::LastPresentedFrame();
  ASSERT_EQ(shot.width, 800);
  // This is a row-major lookup into the 800-pixel-wide capture.
  const auto at = [&](int x, int y) { return shot.pixels[static_cast<std::size_t>(y) * 800 + x]; };
  // The opaque parts of a frame show its own pixels.
  const auto framePixel = [](const Sprite* sprite, int frame, int x, int y) {
    PicFrame* picFrame = Picture_Frame(*sprite->picture, frame);
    return static_cast<std::uint16_t>(Surface_GetPixel(*picFrame->surface, x, y));
  };

  EXPECT_EQ(game_->buttons[0]->state, BTN_IDLE);
  EXPECT_EQ(game_->buttons[1]->state, BTN_PRESSED);
  // x 260 and 400 are 60 pixels into each button and y 250 is its top row. So each pixel is
  // compared with pixel (60, 0) of frame 1 for idle and frame 0 for pressed.
  EXPECT_EQ(at(260, 250), framePixel(game_->buttons[0]->sprite, 1, 60, 0));  // raised edge
  EXPECT_EQ(at(400, 250), framePixel(game_->buttons[1]->sprite, 0, 60, 0));  // sunk edge
  // The two frames must differ at that pixel, or the two checks above could not tell the states
  // apart.
  EXPECT_NE(framePixel(game_->buttons[1]->sprite, 0, 60, 0),
            framePixel(game_->buttons[1]->sprite, 1, 60, 0));
  // This is the colour a fully covered glyph pixel gets for white, worked out with the same blend
  // the caption drawing uses.
  const std::uint16_t white = BlendGlyphPixel(0, PackTextColour(0xFFFFFF, true), 255, true);
  int captionPixels = 0;
  // The box x 244 to 279 by y 258 to 275 lies under the first button's caption, shifted by 44 and
  // 8 from where setup placed it.
  for (int y = 258; y < 276; ++y) {
    for (int x = 244; x < 280; ++x) {
      captionPixels += at(x, y) == white ? 1 : 0;
    }
  }
  // More than 20 matches shows that the caption was drawn, without pinning down exact glyph
  // shapes.
  EXPECT_GT(captionPixels, 20);

  const int tabFrames[] = {2, 1, 0};  // selected, normal, disabled
  for (int i = 0; i < 3; ++i) {
    // Points (148 + 100i, 114) are 48 and 14 pixels into tabs placed at (100 + 100i, 100).
    EXPECT_EQ(at(148 + 100 * i, 114), framePixel(game_->toggles[i]->sprite, tabFrames[i], 48, 14))
        << "tab " << i;
  }
  // The selected and normal tabs must differ at this spot, or the frame checks above could pass
  // with the wrong frames.
  EXPECT_NE(at(148, 114), at(248, 114));
  // The label sits at (500, 100), so y 114 is row 14 of its panel frame.
  EXPECT_EQ(at(500, 100 + 14), framePixel(label->sprite, 0, 0, 14));
  EXPECT_EQ(bar->thumb->y, 268);
  // This is 12 rows into the thumb drawn at y 268, in column 8 of the bar at x 700.
  EXPECT_EQ(at(708, 268 + 12), framePixel(bar->thumb, 1, 8, 12));
  EXPECT_EQ(at(708, 205), framePixel(bar->track, 0, 8, 5));
  // y 192 is 8 rows into the arrow placed at y 184, compared with frame 2 of its sprite.
  EXPECT_EQ(at(708, 192), framePixel(bar->decButton->sprite, 2, 8, 8));
  // Two updates in loop mode advance the ring to tick 2.
  EXPECT_EQ(ring->tick, 2);
  EXPECT_NE(at(600, 289), background);                                // a light of the ring
  EXPECT_EQ(at(400, 420), framePixel(game_->sprites[0], 0, 300, 0));  // the box's frame
  // The blended body must differ both from the fill and from the frame's own pixel.
  EXPECT_NE(at(400, 495), background);                                // its half-transparent body
  EXPECT_NE(at(400, 495), framePixel(game_->sprites[0], 0, 300, 75));

  // The capture is written as widgets.png only when the variable names a directory. Whether the
  // write succeeds does not affect the test.
  if (const char* dir = std::getenv("QUORVEL_CAPTURE_DIR")) {
    std::string error;
    plat::headless::WriteFramePng(std::string(dir) + "/widgets.png", shot, error);
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
