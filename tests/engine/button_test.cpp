/*
 * Checks how the button's update functions turn pointer position, camera and mouse bits into a
 * state, a drawn face, click callbacks and interface sounds. The fixture sets up one 40 x 20
 * button at (50, 60) with a 3-pixel press offset and a callback that counts calls in g_Calls. The
 * tests drive one update per frame through the shared ButtonUpdate signature and read sample
 * pixels back. A derived fixture adds a headless sound device, a channel and written wave files,
 * so a click's sound can be read from the first mixed sample.
 */
#include "engine/button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datakit/wave_writer.h"
#include "engine/config_options.h"
#include "engine/glyph_blend.h"
#include "engine/input.h"
#include "engine/sound_buffer.h"
#include "engine/sound_device.h"
#include "engine/sprite.h"
#include "platform/headless/headless_audio.h"
#include "widget_test_fixture.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using namespace widget_test;

using ButtonUpdate = void (*)(Button&, Surface&, std::int32_t, std::int32_t, std::int32_t,
                              std::int32_t, std::int32_t);

// These are the bits a fresh press passes in: the click bit and the held bit together.
constexpr std::int32_t kLeft = MB_LEFT_CLICK | MB_LEFT_HELD;
constexpr std::int32_t kRight = MB_RIGHT_CLICK | MB_RIGHT_HELD;

// The button sits at (50, 60), 40 x 20; pressed it is drawn 3 pixels further
// left and up.
class ButtonTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    Button_Construct(button_);
    ASSERT_TRUE(Button_Setup(button_, BUTTON_PICTURE, 50, 60, 1, 0, -1, 0));
    button_.pressOffsetX = 3;
    button_.pressOffsetY = 3;
    // Every click callback goes to CountCall, so g_Calls counts the callbacks a sequence
    // triggered.
    button_.onClick = CountCall;
  }
  void TearDown() override {
    Button_Destruct(button_);
    WidgetFixture::TearDown();
  }

  Button button_;
};

enum Face { NONE, NORMAL, PRESSED };

// Describes one run of an update function: the bits for each frame, then the state and face
// recorded after each frame, and the total callbacks expected.
struct SequenceCase {
  const char* name;
  ButtonUpdate update;
  std::vector<std::int32_t> bits;  // one word a frame, pointer inside
  std::vector<std::int32_t> states;
  std::vector<Face> faces;
  int calls;
};

TEST_F(ButtonTest, StateSequencesOfEachUpdate) {
  // With one click the button shows its normal face on the click frame and the pressed face for
  // the next four frames, whatever bits follow. It then shows the normal face again as the state
  // passes 4 and settles on 8.
  const std::vector<Face> once = {NORMAL, PRESSED, PRESSED, PRESSED, PRESSED, NORMAL, NORMAL};
  const std::vector<Face> twice = {NORMAL,  PRESSED, PRESSED, PRESSED, PRESSED,
                                   PRESSED, PRESSED, NORMAL,  NORMAL};
  const std::vector<std::int32_t> clickOnce = {kLeft, 0x10, 0x10, 0x04, 0, 0, 0};
  // A second click two frames later keeps the press going for four frames past it. Button_Update
  // neither calls back nor reports 1 again for it, while Button_UpdateRepeat and
  // Button_UpdateLeftRight do both.
  const std::vector<std::int32_t> clickTwice = {kLeft, 0x04, kLeft, 0x04, 0, 0, 0, 0, 0};
  // Left-right reports 33 for a left click, and 17 for a right click or for both together. Held
  // bits alone change nothing. Button_HitTest reports states like the repeat update but draws
  // nothing and calls nothing.
  const SequenceCase cases[] = {
      {"update", Button_Update, clickOnce, {1, 2, 2, 2, 2, 4, 8}, once, 1},
      {"update, click again", Button_Update, clickTwice, {1, 2, 2, 2, 2, 2, 2, 4, 8}, twice, 1},
      {"repeat", Button_UpdateRepeat, clickOnce, {1, 2, 2, 2, 2, 4, 8}, once, 1},
      {"repeat, click again",
       Button_UpdateRepeat,
       clickTwice,
       {1, 2, 1, 2, 2, 2, 2, 4, 8},
       twice,
       2},
      {"left-right, left", Button_UpdateLeftRight, clickOnce, {33, 2, 2, 2, 2, 4, 8}, once, 1},
      {"left-right, right then left",
       Button_UpdateLeftRight,
       {kRight, 0x08, kLeft, 0x04, 0, 0, 0, 0, 0},
       {17, 2, 33, 2, 2, 2, 2, 4, 8},
       twice,
       2},
      {"left-right, both",
       Button_UpdateLeftRight,
       {kLeft | kRight, 0, 0, 0, 0, 0, 0},
       {17, 2, 2, 2, 2, 4, 8},
       once,
       1},
      {"left-right ignores held buttons",
       Button_UpdateLeftRight,
       {0x30, 0x30},
       {8, 8},
       {NORMAL, NORMAL},
       0},
      {"hit test",
       Button_HitTest,
       clickTwice,
       {1, 2, 1, 2, 2, 2, 2, 4, 8},
       std::vector<Face>(9, NONE),
       0},
      {"update ignores the right button", Button_Update, {kRight, 0}, {8, 8}, {NORMAL, NORMAL}, 0},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an unpressed button, so a press left by the previous case does not
    // carry over.
    button_.pressed = 0;
    g_Calls = 0;
    std::vector<std::int32_t> states;
    std::vector<Face> faces;
    for (const std::int32_t bits : c.bits) {
      Clear();
      c.update(button_, surface_, 70, 70, 0, 0, bits);
      states.push_back(button_.state);
      // (88, 78) is covered by the normal frame only, (48, 58) by the pressed one only.
      const bool normal = Pixel(88, 78) == NORMAL_COLOUR;
      const bool pressed = Pixel(48, 58) == PRESSED_COLOUR;
      // A face counts only if exactly one of the two probes shows its colour; both or neither
      // gives NONE.
      faces.push_back(normal && !pressed ? NORMAL : pressed && !normal ? PRESSED : NONE);
    }
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(faces, c.faces);
    EXPECT_EQ(g_Calls, c.calls);
  }
}

TEST_F(ButtonTest, HitRectangleIsExclusiveOnAllSidesAndTakesTheCamera) {
  const struct {
    std::int32_t x, y, cameraX, cameraY;
    std::int32_t state;
  } points[] = {
      {50, 70, 0, 0, BTN_IDLE},  {51, 70, 0, 0, BTN_HOVER}, {89, 70, 0, 0, BTN_HOVER},
      {90, 70, 0, 0, BTN_IDLE},  {70, 60, 0, 0, BTN_IDLE},  {70, 61, 0, 0, BTN_HOVER},
      {70, 79, 0, 0, BTN_HOVER}, {70, 80, 0, 0, BTN_IDLE},  {40, 50, 20, 20, BTN_HOVER},
      {70, 70, 30, 0, BTN_IDLE},
  };
  // The camera is added to the pointer before testing: (40, 50) with camera (20, 20) is (60, 70),
  // which is inside; (70, 70) with camera x 30 gives x 100, which is outside. Inside means
  // strictly between the edges, so x runs from 51 to 89 and y from 61 to 79.
  for (const auto& p : points) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y << " camera " << p.cameraX);
    Button_HitTest(button_, surface_, p.x, p.y, p.cameraX, p.cameraY, 0);
    EXPECT_EQ(button_.state, p.state);
  }
  // A click on the edge is no click.
  Button_Update(button_, surface_, 50, 70, 0, 0, kLeft);
  EXPECT_EQ(button_.state, BTN_IDLE);
  EXPECT_EQ(g_Calls, 0);
  // The picture is drawn at the sprite position minus the camera.
  Button_Update(button_, surface_, 0, 0, 20, 30, 0);
  // At camera (20, 30) the 40 x 20 picture spans (30, 30) to (69, 49); (70, 50) lies just past its
  // far corner.
  EXPECT_EQ(Pixel(30, 30), NORMAL_COLOUR);
  EXPECT_EQ(Pixel(69, 49), NORMAL_COLOUR);
  EXPECT_EQ(Pixel(70, 50), BACKGROUND);
}

TEST_F(ButtonTest, DisabledButtonsAndButtonsWithoutNormalFrame) {
  // A disabled button is skipped entirely: state, press count and callbacks stay as they were, and
  // nothing is drawn.
  button_.enabled = 0;
  button_.state = BTN_HOVER;
  Button_Update(button_, surface_, 70, 70, 0, 0, kLeft);
  EXPECT_EQ(button_.state, BTN_HOVER);  // untouched
  EXPECT_EQ(button_.pressed, 0);
  EXPECT_EQ(Pixel(70, 70), BACKGROUND);
  EXPECT_EQ(g_Calls, 0);

  button_.enabled = 1;
  // Setting the normal frame to -1 collapses right and bottom to 0, so no point can be inside and
  // neither the picture nor the caption is drawn.
  ASSERT_TRUE(Button_SetFrames(button_, -1, 0));
  EXPECT_EQ(button_.right, 0);
  EXPECT_EQ(button_.bottom, 0);
  button_.caption = CAPTION_TEXT;
  Button_Update(button_, surface_, 70, 70, 0, 0, kLeft);
  EXPECT_EQ(button_.state, BTN_IDLE);
  EXPECT_EQ(Pixel(55, 65), BACKGROUND);  // neither picture nor caption

  // A button that lost its sprite only reports idle.
  Sprite_Delete(button_.sprite);
  button_.sprite = nullptr;
  button_.state = BTN_HOVER;
  Button_Update(button_, surface_, 70, 70, 0, 0, kLeft);
  EXPECT_EQ(button_.state, BTN_IDLE);
}

TEST_F(ButtonTest, SetupFramesAndMovesKeepRectangleCaptionAndSpriteTogether) {
  // Setup takes the rectangle from the picture's size at the given position and anchors the
  // caption at the same point, with caption -1, shadow colour -1 and caption colour 0.
  EXPECT_EQ((std::vector{button_.left, button_.top, button_.right, button_.bottom}),
            (std::vector{50, 60, 90, 80}));
  EXPECT_EQ(button_.captionX, 50);
  EXPECT_EQ(button_.captionY, 60);
  EXPECT_EQ(button_.caption, -1);
  EXPECT_EQ(button_.shadowColour, -1);
  EXPECT_EQ(button_.captionColour, 0);

  // Switching to frame 2 resizes the rectangle to that frame's 30 x 10 while keeping its top-left
  // corner.
  ASSERT_TRUE(Button_SetFrames(button_, 2, 0));
  EXPECT_EQ((std::vector{button_.left, button_.top, button_.right, button_.bottom}),
            (std::vector{50, 60, 80, 70}));

  button_.captionX = 55;
  const std::int32_t depthKey = button_.sprite->depthKey;
  // Moving shifts the rectangle, sprite and caption together, keeping the caption's 5-pixel offset
  // (55 to 105) and the sprite's depth key.
  Button_Move(button_, 100, 10);
  EXPECT_EQ((std::vector{button_.left, button_.top, button_.right, button_.bottom}),
            (std::vector{100, 10, 130, 20}));
  EXPECT_EQ(button_.captionX, 105);
  EXPECT_EQ(button_.captionY, 10);
  EXPECT_EQ(button_.sprite->x, 100);
  EXPECT_EQ(button_.sprite->y, 10);
  EXPECT_EQ(button_.sprite->depthKey, depthKey);

  button_.sprite->x = 120;
  button_.sprite->y = 30;
  // SyncToSprite moves the rectangle and caption by the sprite's own shift, here 20 right and 20
  // down from (100, 10).
  Button_SyncToSprite(button_);
  EXPECT_EQ((std::vector{button_.left, button_.top, button_.right, button_.bottom}),
            (std::vector{120, 30, 150, 40}));
  EXPECT_EQ(button_.captionX, 125);

  // A missing picture leaves a button with an empty rectangle that draws nothing.
  Button other;
  Button_Construct(other);
  // Setup still succeeds with a missing picture, but right equals left, so nothing can be hit.
  ASSERT_TRUE(Button_Setup(other, MISSING_PICTURE, 10, 10, 0, 0, -1, 0));
  EXPECT_EQ(other.right, 10);
  Button_Update(other, surface_, 12, 12, 0, 0, kLeft);
  EXPECT_EQ(other.state, BTN_IDLE);
  Button_Delete(new Button{});  // a button without sprite deletes cleanly
  Button_Destruct(other);
}

TEST_F(ButtonTest, CaptionDrawnOverItsShadowAndMovedWhilePressed) {
  button_.caption = CAPTION_TEXT;
  button_.captionX = 100;
  button_.captionY = 120;
  button_.shadowOffset = 1;
  button_.captionColour = 0x0000FF;  // red; the shadow stays -1, white
  // Both colours are full-coverage glyph blends over the background, the same way caption pixels
  // are drawn. They must differ for the probes to tell caption from shadow.
  const std::uint16_t red = BlendGlyphPixel(BACKGROUND, PackTextColour(0x0000FF, true), 255, true);
  const std::uint16_t white =
      BlendGlyphPixel(BACKGROUND, PackTextColour(0xFFFFFFFF, true), 255, true);
  ASSERT_NE(red, white);
  // A fresh click draws the caption at (100, 120) over its 1-pixel shadow. The red block ends at
  // (111, 131), and the shadow reaches one pixel further.
  Button_Update(button_, surface_, 70, 70, 0, 0, kLeft);
  EXPECT_EQ(Pixel(100, 120), red);
  EXPECT_EQ(Pixel(111, 131), red);
  EXPECT_EQ(Pixel(112, 132), white);  // the shadow's far corner
  EXPECT_EQ(Pixel(99, 119), BACKGROUND);

  Clear();
  Button_Update(button_, surface_, 70, 70, 0, 0, 0);  // pressed: 2 right and down
  // The caption and its shadow move together: red now starts at (102, 122) and the shadow ends at
  // (114, 134).
  EXPECT_EQ(Pixel(101, 121), BACKGROUND);
  EXPECT_EQ(Pixel(102, 122), red);
  EXPECT_EQ(Pixel(114, 134), white);
}

// Interface clicks on a headless channel: the first sample mixed after a
// click tells which wave it played (0: none).
class ButtonSoundTest : public ButtonTest {
 protected:
  void SetUp() override {
    ButtonTest::SetUp();
    // Audio runs on the headless backend, so mixing is stepped by hand and the mixed samples can
    // be read back.
    plat::UseHeadlessAudio(true);
    plat::headless::ResetAudio();
    SoundDevice_Construct(device_);
    ASSERT_EQ(SoundDevice_Init(device_), SOUND_INIT_OK);
    SoundBuffer_Construct(channel_, SoundDevice_GetDirectSound(device_));
    std::filesystem::create_directory("wav");
    // Constant samples of 1001 and 2002 make each wave's output recognisable. The sound level is
    // set to 19 here and restored in TearDown.
    WriteWave("wav/1001.wav", kClick);
    WriteWave("wav/start.wav", kStart);
    savedSound_ = g_Config.sound;
    g_Config.sound = 19;
  }
  void TearDown() override {
    g_Config.sound = savedSound_;
    // The global channel pointer is cleared before the channel is destructed, so no later update
    // can reach a destroyed channel.
    g_UiSoundChannel = nullptr;
    SoundBuffer_Destruct(channel_);
    SoundDevice_Destruct(device_);
    plat::headless::ResetAudio();
    ButtonTest::TearDown();
  }
  static void WriteWave(const std::string& name, std::int16_t sample) {
    const std::vector<std::int16_t> samples(4800, sample);
    ASSERT_TRUE(datakit::WriteBytesFile(
        name, datakit::BuildPcmWave({1, 1, 48000, 16}, datakit::Pcm16Bytes(samples))));
  }
  // Clicks a fresh press and returns the first sample then mixed (0: silence).
  std::int16_t ClickWith(ButtonUpdate update, std::int32_t bits) {
    // Stopping the channel and clearing the press make every call a fresh click whose sound starts
    // in the next mixed step.
    SoundBuffer_Stop(channel_);
    button_.pressed = 0;
    update(button_, surface_, 70, 70, 0, 0, bits);
    const std::size_t before = plat::headless::MixedAudio().size();
    plat::headless::StepAudio(1);
    // The sample at the old length is the first one this step mixed.
    return plat::headless::MixedAudio()[before];
  }

  static constexpr std::int16_t kClick = 1001;
  static constexpr std::int16_t kStart = 2002;
  SoundDevice device_;
  SoundBuffer channel_;
  std::int32_t savedSound_ = 0;
};

TEST_F(ButtonSoundTest, ClickSoundsOnTheInterfaceChannel) {
  // Without the channel nothing plays and nothing breaks.
  g_UiSoundChannel = nullptr;
  EXPECT_EQ(ClickWith(Button_Update, kLeft), 0);
  g_UiSoundChannel = &channel_;
  // With the channel set, Button_Update and Button_UpdateRepeat play the wave written as
  // wav/1001.wav, while Button_HitTest plays nothing.
  EXPECT_NEAR(ClickWith(Button_Update, kLeft), kClick, 1);
  EXPECT_NEAR(ClickWith(Button_UpdateRepeat, kLeft), kClick, 1);
  EXPECT_EQ(ClickWith(Button_HitTest, kLeft), 0);
  // A click sound of -1 silences Button_Update.
  button_.clickSound = -1;
  EXPECT_EQ(ClickWith(Button_Update, kLeft), 0);
  EXPECT_NEAR(ClickWith(Button_UpdateLeftRight, kRight), kStart, 1);  // whatever the click sound
  // A click during the press calls back again without a sound.
  button_.clickSound = 0;
  // A click sound of 0 still plays the wav/1001.wav wave.
  EXPECT_NEAR(ClickWith(Button_UpdateRepeat, kLeft), kClick, 1);
  SoundBuffer_Stop(channel_);
  Button_UpdateRepeat(button_, surface_, 70, 70, 0, 0, kLeft);
  EXPECT_EQ(button_.state, BTN_CLICKED);
  const std::size_t before = plat::headless::MixedAudio().size();
  plat::headless::StepAudio(1);
  EXPECT_EQ(plat::headless::MixedAudio()[before], 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
