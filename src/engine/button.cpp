/*
 * Push buttons run as a small per-frame state machine. Each of the four public updates hands its
 * own UpdateRules to RunUpdate, which hit-tests the pointer, draws the normal or pressed face,
 * plays the click wave and calls back. The state lives in the Button itself: `pressed` and
 * `countdown` carry a press across calls, and `state` is overwritten on every enabled call. Setup
 * and SetFrames size the hit rectangle from the normal frame, while Move and SyncToSprite keep the
 * caption and rectangle following the sprite. The widget helpers at the end do the drawing, sizing
 * and sound.
 */
#include "engine/button.h"

#include "engine/anim_script.h"
#include "engine/config_options.h"
#include "engine/input.h"
#include "engine/picture.h"
#include "engine/pixel_target.h"
#include "engine/sound_buffer.h"
#include "engine/sprite.h"
#include "engine/text_draw.h"
#include "engine/text_surface.h"

namespace {

constexpr const char* kClickWave = "wav\\1001.wav";
constexpr const char* kLeftRightWave = "wav\\start.wav";

// What sets the four updates apart.
struct UpdateRules {
  bool draws;
  bool takesRightClicks;  // left and right, reported as BTN_LEFT/RIGHT_CLICKED
  const char* wave;       // null: never a sound
  bool waveAlways;        // plays whatever the click-sound value
  bool repeats;           // a click during the press is reported again
  bool callsBack;
};

constexpr UpdateRules kUpdate{true, false, kClickWave, false, false, true};
constexpr UpdateRules kUpdateRepeat{true, false, kClickWave, false, true, true};
constexpr UpdateRules kUpdateLeftRight{true, true, kLeftRightWave, true, true, true};
// No drawing, no wave and no callback, but it repeats, so a click during a press still shows up in
// state.
constexpr UpdateRules kHitTest{false, false, nullptr, false, true, false};

// The state a click reports, or BTN_IDLE when the bits hold none.
std::int32_t ClickState(const UpdateRules& rules, std::int32_t inputBits) {
  // Right wins over left: bits carrying both clicks report BTN_RIGHT_CLICKED. Rules without right
  // clicks ignore the right-click bit entirely.
  if (rules.takesRightClicks) {
    if ((inputBits & MB_RIGHT_CLICK) != 0) {
      return BTN_RIGHT_CLICKED;
    }
    return (inputBits & MB_LEFT_CLICK) != 0 ? BTN_LEFT_CLICKED : BTN_IDLE;
  }
  return (inputBits & MB_LEFT_CLICK) != 0 ? BTN_CLICKED : BTN_IDLE;
}

void DrawFace(Button& button, Surface& surface, std::int32_t frame, std::int32_t cameraX,
              std::int32_t cameraY, std::int32_t captionShift) {
  // The frame drawn is frameBase plus the one given. A scripted sprite runs its script instead and
  // ignores the frame.
  DrawWidgetSprite(*button.sprite, WrappingAdd(button.frameBase, frame), surface, cameraX, cameraY);
  if (button.caption == -1) {
    return;
  }
  // Caption coordinates are not offset by the camera. captionShift moves both axes alike, 2 for a
  // pressed face.
  const std::int32_t x = WrappingAdd(button.captionX, captionShift);
  const std::int32_t y = WrappingAdd(button.captionY, captionShift);
  // The shadow is drawn first so the caption drawn next lands over it; with shadowOffset 0 it is
  // fully covered.
  DrawWidgetCaption(surface, button.caption, WrappingAdd(x, button.shadowOffset),
                    WrappingAdd(y, button.shadowOffset),
                    static_cast<std::uint32_t>(button.shadowColour));
  DrawWidgetCaption(surface, button.caption, x, y,
                    static_cast<std::uint32_t>(button.captionColour));
}

void DrawNormal(Button& button, Surface& surface, std::int32_t cameraX, std::int32_t cameraY) {
  if (button.normalFrame != -1) {
    DrawFace(button, surface, button.normalFrame, cameraX, cameraY, 0);
  }
}

void DrawPressed(Button& button, Surface& surface, std::int32_t cameraX, std::int32_t cameraY) {
  // Adding pressOffset to the camera moves the picture left and up, because drawing subtracts the
  // camera from the sprite position. pressedFrame is drawn even when normalFrame is -1.
  DrawFace(button, surface, button.pressedFrame, WrappingAdd(cameraX, button.pressOffsetX),
           WrappingAdd(cameraY, button.pressOffsetY), BUTTON_PRESSED_CAPTION_SHIFT);
}

void RunUpdate(const UpdateRules& rules, Button& button, Surface& surface, std::int32_t mouseX,
               std::int32_t mouseY, std::int32_t cameraX, std::int32_t cameraY,
               std::int32_t inputBits) {
  // A disabled button returns before touching state, so it keeps whatever state its last enabled
  // call left.
  if (button.enabled == 0) {
    return;
  }
  if (button.sprite == nullptr) {
    button.state = BTN_IDLE;
    return;
  }
  // The sums are taken in 64 bits so mouse plus camera cannot overflow. A point on an edge is
  // outside: left 100 means x must be at least 101.
  const bool inside =
      IsInsideExclusive(std::int64_t{mouseX} + cameraX, std::int64_t{mouseY} + cameraY, button.left,
                        button.top, button.right, button.bottom);
  const std::int32_t click = inside ? ClickState(rules, inputBits) : BTN_IDLE;
  const auto callBack = [&] {
    if (rules.callsBack && button.onClick != nullptr) {
      button.onClick();
    }
  };

  // When not pressed, the normal face is drawn first and then a click starts a press. The click
  // call itself still shows the normal face; the pressed face appears from the next call.
  if (button.pressed == 0) {
    if (rules.draws) {
      DrawNormal(button, surface, cameraX, cameraY);
    }
    if (click == BTN_IDLE) {
      button.state = inside ? BTN_HOVER : BTN_IDLE;
      return;
    }
    button.pressed = 1;
    // Trace with BUTTON_PRESS_FRAMES 5: the click call sets 5 and reports the click. The next four
    // calls count 4, 3, 2, 1 and report BTN_PRESSED. The one after reaches 0, draws the normal
    // face and reports BTN_RELEASED.
    button.countdown = BUTTON_PRESS_FRAMES;
    button.state = click;
    // The wave sounds before the callback runs. A negative clickSound silences it unless the rules
    // play regardless.
    if (rules.wave != nullptr && (rules.waveAlways || button.clickSound >= 0)) {
      PlayWidgetClick(rules.wave);
    }
    callBack();
    return;
  }

  button.countdown -= 1;
  if (button.countdown <= 0) {
    if (rules.draws) {
      DrawNormal(button, surface, cameraX, cameraY);
    }
    button.pressed = 0;
    button.state = BTN_RELEASED;
    return;
  }
  if (rules.draws) {
    DrawPressed(button, surface, cameraX, cameraY);
  }
  button.state = BTN_PRESSED;
  // Any click inside during the press restarts the countdown at 5, prolonging the press. Only
  // repeating rules also report it and call back, and no wave is played on this path.
  if (click != BTN_IDLE) {
    button.countdown = BUTTON_PRESS_FRAMES;
    if (rules.repeats) {
      button.state = click;
      callBack();
    }
  }
}

// Right and bottom after the normal frame's size; 0 and 0 for a negative one.
void SizeRectToNormalFrame(Button& button) {
  std::int32_t width = 0;
  std::int32_t height = 0;
  // A negative normal frame gives right and bottom 0 rather than a rectangle anchored at left and
  // top.
  if (button.normalFrame < 0) {
    button.right = 0;
    button.bottom = 0;
    return;
  }
  // A missing frame leaves width and height 0, so right equals left and the exclusive rectangle
  // holds no point. Example: left 100 and an 80-wide frame give right 180, so columns 101 to 179
  // hit.
  WidgetFrameSize(button.sprite, button.normalFrame, width, height);
  button.right = WrappingAdd(button.left, width);
  button.bottom = WrappingAdd(button.top, height);
}

}  // namespace

void Button_Construct(Button& button) {
  // The button is reset to defaults before allocating, so the assignment cannot wipe the new
  // sprite.
  button = Button{};
  button.sprite = NewWidgetSprite();
}

void Button_Destruct(Button& button) {
  Sprite_Delete(button.sprite);
  // The pointer is cleared so a later Setup or Move, which both check for null, does not reach the
  // freed sprite.
  button.sprite = nullptr;
}

void Button_Delete(Button* button) {
  if (button != nullptr) {
    Button_Destruct(*button);
    delete button;
  }
}

bool Button_Setup(Button& button, std::int32_t pictureId, std::int32_t x, std::int32_t y,
                  std::int32_t normalFrame, std::int32_t pressedFrame, std::int32_t caption,
                  std::int32_t clickSound) {
  // The picture is loaded before sizing, because SizeRectToNormalFrame reads the frame size from
  // the sprite's picture. The true return does not report whether the picture loaded.
  if (button.sprite != nullptr) {
    LoadWidgetSprite(*button.sprite, pictureId, x, y);
  }
  button.normalFrame = normalFrame;
  button.pressedFrame = pressedFrame;
  button.caption = caption;
  button.clickSound = clickSound;
  button.captionX = x;
  button.captionY = y;
  button.left = x;
  button.top = y;
  SizeRectToNormalFrame(button);
  return true;
}

bool Button_SetFrames(Button& button, std::int32_t normalFrame, std::int32_t pressedFrame) {
  button.normalFrame = normalFrame;
  button.pressedFrame = pressedFrame;
  SizeRectToNormalFrame(button);
  return true;
}

void Button_Move(Button& button, std::int32_t x, std::int32_t y) {
  // The deltas are taken before left and top are overwritten. Example: left 10 moved to 30 gives
  // dx 20, so right 90 becomes 110 and the caption moves 20 too.
  const std::int32_t dx = WrappingAdd(x, -button.left);
  const std::int32_t dy = WrappingAdd(y, -button.top);
  if (button.sprite != nullptr) {
    button.sprite->x = x;
    button.sprite->y = y;
  }
  button.captionX = WrappingAdd(button.captionX, dx);
  button.captionY = WrappingAdd(button.captionY, dy);
  button.left = x;
  button.top = y;
  button.right = WrappingAdd(button.right, dx);
  button.bottom = WrappingAdd(button.bottom, dy);
}

void Button_SyncToSprite(Button& button) {
  if (button.sprite != nullptr) {
    // Used after a script has moved the sprite, so the rectangle and caption catch up with it.
    Button_Move(button, button.sprite->x, button.sprite->y);
  }
}

void Button_Update(Button& button, Surface& surface, std::int32_t mouseX, std::int32_t mouseY,
                   std::int32_t cameraX, std::int32_t cameraY, std::int32_t inputBits) {
  RunUpdate(kUpdate, button, surface, mouseX, mouseY, cameraX, cameraY, inputBits);
}

void Button_UpdateRepeat(Button& button, Surface& surface, std::int32_t mouseX, std::int32_t mouseY,
                         std::int32_t cameraX, std::int32_t cameraY, std::int32_t inputBits) {
  RunUpdate(kUpdateRepeat, button, surface, mouseX, mouseY, cameraX, cameraY, inputBits);
}

void Button_UpdateLeftRight(Button& button, Surface& surface, std::int32_t mouseX,
                            std::int32_t mouseY, std::int32_t cameraX, std::int32_t cameraY,
                            std::int32_t inputBits) {
  RunUpdate(kUpdateLeftRight, button, surface, mouseX, mouseY, cameraX, cameraY, inputBits);
}

void Button_HitTest(Button& button, Surface& surface, std::int32_t mouseX, std::int32_t mouseY,
                    std::int32_t cameraX, std::int32_t cameraY, std::int32_t inputBits) {
  RunUpdate(kHitTest, button, surface, mouseX, mouseY, cameraX, cameraY, inputBits);
}

bool IsInsideExclusive(std::int64_t x, std::int64_t y, std::int32_t left, std::int32_t top,
                       std::int32_t right, std::int32_t bottom) {
  // Strict on both ends of each axis, so a rectangle whose right equals its left never matches.
  return left < x && x < right && top < y && y < bottom;
}

void DrawWidgetCaption(Surface& surface, std::int32_t textId, std::int32_t x, std::int32_t y,
                       std::uint32_t colour) {
  if (textId < 0) {
    return;
  }
  DrawResString(textId, x, y, surface, colour, 0, 0);
}

void PlayWidgetClick(const char* wavePath) {
  if (g_UiSoundChannel == nullptr) {
    return;
  }
  // The wave is loaded into the shared channel on every click, replacing whatever it held, then
  // played at g_Config.sound.
  SoundBuffer_LoadWave(*g_UiSoundChannel, wavePath);
  SoundBuffer_Play(*g_UiSoundChannel, false, g_Config.sound);
}

Sprite* NewWidgetSprite() {
  auto* sprite = new Sprite;
  Sprite_Construct(*sprite);
  return sprite;
}

bool LoadWidgetSprite(Sprite& sprite, std::int32_t pictureId, std::int32_t x, std::int32_t y) {
  // The sprite is positioned even when loading fails, and the load result is passed back.
  const bool loaded = Sprite_Load(sprite, pictureId, nullptr);
  Sprite_SetPos(sprite, x, y);
  return loaded;
}

void DrawWidgetSprite(Sprite& sprite, std::int32_t frame, Surface& surface, std::int32_t cameraX,
                      std::int32_t cameraY) {
  if (sprite.script != nullptr) {
    Sprite_RunScript(sprite, surface, cameraX, cameraY, -1);
  } else {
    Sprite_DrawFrame(sprite, frame, surface, cameraX, cameraY);
  }
}

bool WidgetFrameSize(const Sprite* sprite, std::int32_t frame, std::int32_t& width,
                     std::int32_t& height) {
  // Both outputs are zeroed first so every failing path leaves 0 x 0.
  width = 0;
  height = 0;
  const PicFrame* picFrame = sprite == nullptr || sprite->picture == nullptr
                                 ? nullptr
                                 : Picture_Frame(*sprite->picture, frame);
  if (picFrame == nullptr) {
    return false;
  }
  width = picFrame->width;
  height = picFrame->height;
  return true;
}
