#pragma once
// The push button of every screen: a picture with a caption, a five-frame
// press animation and a click sound, drawn and hit-tested in one call per
// frame. What happened is left in Button.state for the screen to read in the
// same frame; the frame's mouse-button word is never cleared here.
//
// The helpers at the end are shared by every widget: hit rectangles, captions,
// the click sound and the widgets' sprites.
#include <cstdint>

#include "engine/surface.h"

struct Sprite;

// Widget callbacks take no arguments; they reach the game through g_Game.
using WidgetCallback = void (*)();

enum ButtonState : std::int32_t {
  BTN_IDLE = 0,
  BTN_CLICKED = 1,
  BTN_PRESSED = 2,
  BTN_RELEASED = 4,
  BTN_HOVER = 8,
  BTN_RIGHT_CLICKED = 17,
  BTN_LEFT_CLICKED = 33,
};

// Frames a click keeps a button pressed: the click frame and four more show
// it, the next one reports the release.
inline constexpr std::int32_t BUTTON_PRESS_FRAMES = 5;

// A pressed button's caption moves this far right and down with its picture;
// screens that draw their own captions over their buttons move them the same.
inline constexpr std::int32_t BUTTON_PRESSED_CAPTION_SHIFT = 2;

struct Button {
  Sprite* sprite = nullptr;  // owned; draw mode 0
  std::int32_t state = BTN_IDLE;
  std::int32_t frameBase = 0;  // added to both frame numbers when drawing
  // While pressed the picture is drawn this much further left and up.
  std::int32_t pressOffsetX = 0;
  std::int32_t pressOffsetY = 0;
  std::int32_t caption = -1;  // text-resource number; -1 none
  // Hit rectangle, exclusive on all four sides.
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::uint8_t pressed = 0;
  std::int32_t pressedFrame = 0;
  std::int32_t normalFrame = 0;  // -1: nothing drawn while not pressed
  std::int32_t countdown = 0;    // frames left in the press animation
  std::int32_t captionColour = 0;
  std::int32_t shadowColour = -1;  // -1 draws as white
  std::int32_t shadowOffset = 0;
  std::int32_t clickSound = 0;  // negative: silent
  std::int32_t captionX = 0;
  std::int32_t captionY = 0;
  std::uint8_t enabled = 1;  // a disabled button is neither drawn nor updated
  WidgetCallback onClick = nullptr;
};

// A fresh button with its sprite, no caption, no callback, enabled.
void Button_Construct(Button& button);
void Button_Destruct(Button& button);
// Destructs and frees a button made with new; null is allowed.
void Button_Delete(Button* button);

// Loads the picture into the sprite at (x, y); the caption and the hit
// rectangle start there, the rectangle as large as the normal frame (empty
// for a negative normal frame). A picture that does not load leaves a button
// that draws nothing.
bool Button_Setup(Button& button, std::int32_t pictureId, std::int32_t x, std::int32_t y,
                  std::int32_t normalFrame, std::int32_t pressedFrame, std::int32_t caption,
                  std::int32_t clickSound);
// Sets both frames and sizes the rectangle after the normal frame.
bool Button_SetFrames(Button& button, std::int32_t normalFrame, std::int32_t pressedFrame);
// Moves the sprite to (x, y) (its depth key stays) and shifts the caption and
// the rectangle along, the rectangle's top-left becoming (x, y).
void Button_Move(Button& button, std::int32_t x, std::int32_t y);
// Button_Move to where the sprite is now.
void Button_SyncToSprite(Button& button);

// The per-frame updates. The pointer is taken as (mouseX + cameraX,
// mouseY + cameraY); pictures are drawn at the sprite position minus the
// camera. They differ in the clicks they take, the sound they play and what a
// click during the press does:
//   Button_Update          left clicks, "wav\1001.wav" unless silent; a new
//                          click only restarts the press.
//   Button_UpdateRepeat    as Button_Update, but a click during the press is
//                          reported and calls back again (without sound).
//   Button_UpdateLeftRight left or right clicks (BTN_LEFT_CLICKED,
//                          BTN_RIGHT_CLICKED, right winning), always
//                          "wav\start.wav"; repeats like Button_UpdateRepeat.
//   Button_HitTest         the state machine of Button_UpdateRepeat with no
//                          drawing, sound or callback.
void Button_Update(Button& button, Surface& surface, std::int32_t mouseX, std::int32_t mouseY,
                   std::int32_t cameraX, std::int32_t cameraY, std::int32_t inputBits);
void Button_UpdateRepeat(Button& button, Surface& surface, std::int32_t mouseX, std::int32_t mouseY,
                         std::int32_t cameraX, std::int32_t cameraY, std::int32_t inputBits);
void Button_UpdateLeftRight(Button& button, Surface& surface, std::int32_t mouseX,
                            std::int32_t mouseY, std::int32_t cameraX, std::int32_t cameraY,
                            std::int32_t inputBits);
void Button_HitTest(Button& button, Surface& surface, std::int32_t mouseX, std::int32_t mouseY,
                    std::int32_t cameraX, std::int32_t cameraY, std::int32_t inputBits);

// Helpers every widget shares.

// True when (x, y) lies strictly inside the rectangle.
bool IsInsideExclusive(std::int64_t x, std::int64_t y, std::int32_t left, std::int32_t top,
                       std::int32_t right, std::int32_t bottom);

// Draws the text resource `textId` at (x, y) in `colour` (0x00BBGGRR) with no
// extra spacing; nothing for a negative id, a missing text or a surface that
// cannot be locked.
void DrawWidgetCaption(Surface& surface, std::int32_t textId, std::int32_t x, std::int32_t y,
                       std::uint32_t colour);

// Plays a click wave once on g_UiSoundChannel at the sound level in force;
// nothing without that channel.
void PlayWidgetClick(const char* wavePath);

// A new, empty sprite of a widget (Sprite_Delete frees it).
Sprite* NewWidgetSprite();
// Loads the picture into the sprite and places it at (x, y); false when the
// picture could not be had.
bool LoadWidgetSprite(Sprite& sprite, std::int32_t pictureId, std::int32_t x, std::int32_t y);
// Draws frame `frame` at the sprite's position minus the camera; while the
// sprite is scripted (a slide-in, say) it runs one unlit frame of its script
// instead, which may move it, and the widget draws normally once the script
// hands the sprite back.
void DrawWidgetSprite(Sprite& sprite, std::int32_t frame, Surface& surface, std::int32_t cameraX,
                      std::int32_t cameraY);
// The size of frame `frame` of the sprite's picture; false (and 0 x 0) when
// there is no such frame.
bool WidgetFrameSize(const Sprite* sprite, std::int32_t frame, std::int32_t& width,
                     std::int32_t& height);
