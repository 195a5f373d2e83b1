#pragma once
// A placed, animated instance of a picture: position, layer, draw mode with
// tint, light and fade, a plain frame animation, and optionally an animation
// script (run by Sprite_RunScript). Sprites take their picture from the
// current screen's picture cache and give it back when deleted.
#include <array>
#include <cstdint>

#include "engine/game_script.h"
#include "engine/surface.h"

struct Actor;
struct PicFrame;
struct Picture;
struct Sprite;

// Draw modes: the low 16 bits of Sprite.drawMode.
enum SpriteDrawMode : std::int32_t {
  SDM_ALPHA = 0,
  SDM_OPAQUE = 1,
  SDM_COLOUR_KEY = 2,
  SDM_TINT_ADD = 8,
  SDM_TINT = 16,
  SDM_FADE = 32,
};
inline constexpr std::int32_t SPRITE_DRAW_MODE_MASK = 0xFFFF;
inline constexpr int SPRITE_TARGET_COUNT = 12;

using SpriteFrameEndCallback = std::int32_t (*)(Sprite* sprite);

struct Sprite {
  std::int32_t id = 0;
  std::int32_t pictureId = 0;  // -1 after a failed load
  std::int32_t drawMode = 0;   // low 16 bits the mode, high 16 bits flags of the owning lists
  std::int32_t layer = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t moveX = 0;
  std::int32_t moveY = 0;
  std::int32_t frameBase = 0;
  std::int32_t depthKey = 0;
  std::int32_t sortKey = 0;
  Picture* picture = nullptr;  // borrowed from the picture cache
  // The running script (non-null: the sprite is scripted), the word index of
  // the current instruction in it, and the script to go on with at its End.
  const GameScript* script = nullptr;
  std::int32_t pc = 0;
  const GameScript* pushedScript = nullptr;
  std::int32_t tick = 0;
  std::int32_t lastFrame = 0;
  std::int32_t frameIndex = 0;
  std::int32_t frameCount = 0;
  std::int32_t ticksPerFrame = 1;
  std::int32_t loopStart = -1;  // word index after the last Label; -1 before any
  // Owners' data, never read by the sprite code; saves write the two int32s.
  std::int32_t userValue = 0;
  std::int32_t userIndex = 0;
  void* userPointer = nullptr;  // an object an owner keeps on the sprite
  // A map sprite that an event script placed (or a load restored): the only
  // kind a script may remove by id.
  std::uint8_t placedByScript = 0;
  std::int32_t moveFrames = 0;
  std::int32_t loopCounter = 0;
  std::int32_t playFrame = 0;
  std::int32_t flags = 0;  // 0x4000: an action's animation has finished
  std::int32_t tintR = 0;
  std::int32_t tintG = 0;
  std::int32_t tintB = 0;
  std::int32_t fade = 0;
  std::int32_t savedScript = 0;
  std::array<Actor*, SPRITE_TARGET_COUNT> targets{};
  Sprite* next = nullptr;
  Sprite* prev = nullptr;
  Actor* owner = nullptr;
  SpriteFrameEndCallback onFrameEnd = nullptr;
  std::uint8_t visible = 1;
  std::int32_t handle = 0;  // weak handle once one was asked for (sprite_handle.h)
};

// Light factors of a lit draw, 0..128 (128 leaves a channel unchanged).
struct SpriteLight {
  std::int32_t r = 128;
  std::int32_t g = 128;
  std::int32_t b = 128;
};

// Scripts may move sprites anywhere; positions wrap instead of overflowing.
inline std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

void Sprite_Construct(Sprite& sprite);
// Releases the bound picture through g_PictureCache and forgets the
// sprite's weak handle.
void Sprite_Destruct(Sprite& sprite);
void Sprite_Delete(Sprite* sprite);

bool Sprite_Load(Sprite& sprite, std::int32_t pictureId, const GameScript* script);
// A failed change leaves the sprite without a picture (id -1, the old one
// released) and returns false.
bool Sprite_ChangePicture(Sprite& sprite, std::int32_t pictureId);
bool Sprite_ChangePictureAndScript(Sprite& sprite, std::int32_t pictureId,
                                   const GameScript* script);
void Sprite_SetScript(Sprite& sprite, const GameScript* script);
void Sprite_SetPos(Sprite& sprite, std::int32_t x, std::int32_t y);
// Frame frameIndex of the picture (no frame base), or null.
PicFrame* Sprite_GetCurrentFrame(const Sprite& sprite);

// Draws of frame n at the sprite's position minus the camera.
bool Sprite_DrawFrameLit(Sprite& sprite, std::int32_t n, Surface& destination, std::int32_t cameraX,
                         std::int32_t cameraY, std::int32_t r, std::int32_t g, std::int32_t b);
bool Sprite_DrawFrame(Sprite& sprite, std::int32_t n, Surface& destination, std::int32_t cameraX,
                      std::int32_t cameraY);
// A scripted sprite runs one unlit frame of its script instead.
bool Sprite_Draw(Sprite& sprite, std::int32_t n, Surface& destination, std::int32_t cameraX,
                 std::int32_t cameraY);

// The plain frame animation, stepped once per call.
bool Sprite_DrawAnimatedLit(Sprite& sprite, Surface& destination, std::int32_t cameraX,
                            std::int32_t cameraY, std::int32_t r, std::int32_t g, std::int32_t b);
bool Sprite_DrawAnimated(Sprite& sprite, Surface& destination, std::int32_t cameraX,
                         std::int32_t cameraY);

// The frame draw with an optional light (null: unlit), as the interpreter
// uses it.
bool Sprite_DrawFrameWith(Sprite& sprite, std::int32_t n, Surface& destination,
                          std::int32_t cameraX, std::int32_t cameraY, const SpriteLight* light);
bool Sprite_DrawAnimatedWith(Sprite& sprite, Surface& destination, std::int32_t cameraX,
                             std::int32_t cameraY, const SpriteLight* light);
