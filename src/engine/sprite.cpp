/*
 * Binds a sprite to a picture taken from g_PictureCache and draws its frames. The frame draws
 * first pass FrameDrawMayGoOn and then DrawChecked. The animated draws make their own checks on
 * frameBase + frameIndex, draw, and then step tick, frameIndex and any pending move. Both paths
 * end in DrawByMode, which picks the picture call from the mode bits, whether the frame has alpha,
 * and whether a light is given. AcquireInPlaceOf takes a picture and ReleasePicture gives it back,
 * on a change of picture or in Sprite_Destruct.
 */
#include "engine/sprite.h"

#include <cstdio>

#include "engine/anim_script.h"
#include "engine/engine_hooks.h"
#include "engine/picture.h"
#include "engine/picture_cache.h"
#include "engine/sprite_handle.h"
#include "platform/message_box.h"

namespace {

// 超出範圍的圖檔編號
constexpr const char* kFrameOutOfRange =
    "\xB6\x57\xA5\x58\xBD\x64\xB3\xF2\xAA\xBA\xB9\xCF\xC0\xC9\xBD\x73\xB8\xB9";
constexpr const char* kDrawError = "\xB6\x4B\xB9\xCF\xBF\xF9\xBB\x7E"; /* 貼圖錯誤 */
constexpr const char* kFrameNumberFormat =
    "\xB9\xCF\xC0\xC9\xBD\x73\xB8\xB9%d:%d / %d"; /* 圖檔編號%d:%d / %d */
// 超出圖檔張數的編號
constexpr const char* kFrameBeyondCount =
    "\xB6\x57\xA5\x58\xB9\xCF\xC0\xC9\xB1\x69\xBC\xC6\xAA\xBA\xBD\x73\xB8\xB9";

// A frame the picture cannot return counts as empty, so the draws skip it. This is also what lets
// DrawByMode dereference the frame without a null check.
bool FrameHasNoPixels(const Picture& picture, std::int32_t n) {
  const PicFrame* frame = Picture_Frame(picture, n);
  return frame == nullptr || frame->width == 0 || frame->height == 0;
}

// Frame n by the sprite's draw mode. Frames without alpha are blitted
// (opaque, or keyed in mode 2 unlit); `light` makes modes 0, 1 and 2 lit
// draws. The animated draws leave mode 32 out.
void DrawByMode(Sprite& sprite, std::int32_t n, Surface& destination, std::int32_t x,
                std::int32_t y, const SpriteLight* light, bool withFade) {
  Picture& picture = *sprite.picture;
  const bool hasAlpha = PicFrame_HasAlpha(*Picture_Frame(picture, n));
  // The high 16 bits belong to the owning lists and are masked off: drawMode 0x00010002 draws as
  // mode 2.
  switch (sprite.drawMode & SPRITE_DRAW_MODE_MASK) {
    // In this mode a frame without alpha is blitted opaque even when a light is given.
    case SDM_ALPHA:
      if (!hasAlpha) {
        Picture_BltFrame(picture, n, destination, x, y, 0);
      } else if (light != nullptr) {
        Picture_DrawFrameAlphaLit(picture, n, destination, x, y, light->r, light->g, light->b);
      } else {
        Picture_DrawFrameAlpha(picture, n, destination, x, y);
      }
      return;
    case SDM_OPAQUE:
      if (light != nullptr) {
        Picture_DrawFrameOpaqueLit(picture, n, destination, x, y, light->r, light->g, light->b);
      } else {
        Picture_BltFrame(picture, n, destination, x, y, 0);
      }
      return;
    case SDM_COLOUR_KEY:
      if (light != nullptr) {
        Picture_DrawFrameKeyedLit(picture, n, destination, x, y, light->r, light->g, light->b);
      } else {
        Picture_BltFrame(picture, n, destination, x, y, BLT_KEY_SOURCE);
      }
      return;
    // The tint modes ignore any light, and mode 8 also passes the sprite's fade.
    case SDM_TINT_ADD:
      if (hasAlpha) {
        Picture_DrawFrameAlphaTintAdd(picture, n, destination, x, y, sprite.tintR, sprite.tintG,
                                      sprite.tintB, sprite.fade);
      } else {
        Picture_BltFrame(picture, n, destination, x, y, 0);
      }
      return;
    case SDM_TINT:
      if (hasAlpha) {
        Picture_DrawFrameAlphaTint(picture, n, destination, x, y, sprite.tintR, sprite.tintG,
                                   sprite.tintB);
      } else {
        Picture_BltFrame(picture, n, destination, x, y, 0);
      }
      return;
    // Animated draws pass withFade false, so a mode-32 sprite draws nothing there.
    case SDM_FADE:
      if (!withFade) {
        return;
      }
      if (hasAlpha) {
        Picture_DrawFrameAlphaFade(picture, n, destination, x, y, sprite.fade);
      } else {
        Picture_BltFrame(picture, n, destination, x, y, 0);
      }
      return;
    // Any other mode, such as 3 or 24, draws nothing.
    default:
      return;
  }
}

std::int32_t ScreenX(const Sprite& sprite, std::int32_t cameraX) {
  // This is x - cameraX through wrapping negation, so no value overflows: x 100 with camera 40
  // gives 60.
  return WrappingAdd(sprite.x, static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(cameraX)));
}
std::int32_t ScreenY(const Sprite& sprite, std::int32_t cameraY) {
  return WrappingAdd(sprite.y, static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(cameraY)));
}

// Steps of the frame draws before anything is drawn. Returns true when the
// draw may go on; otherwise `result` is what the draw returns.
bool FrameDrawMayGoOn(const Sprite& sprite, std::int32_t n, bool boxOnRange, bool& result) {
  result = true;
  if (sprite.picture == nullptr) {
    return false;
  }
  // This test comes before the others. An out-of-range n shows the box only for the frame draws
  // (boxOnRange) with debug info on, and returns false there. Sprite_Draw returns true silently.
  if (n >= Picture_FrameCount(*sprite.picture)) {
    if (boxOnRange && g_EngineHooks.debugInfo()) {
      plat::MessageBox(nullptr, kFrameOutOfRange, kDrawError);
    }
    result = !boxOnRange;
    return false;
  }
  // No frames, a negative n, an empty frame or a hidden sprite end the draw with true and nothing
  // drawn.
  return !(Picture_FrameCount(*sprite.picture) == 0 || n < 0 ||
           FrameHasNoPixels(*sprite.picture, n) || sprite.visible == 0);
}

// A frame draw once its checks have passed.
void DrawChecked(Sprite& sprite, std::int32_t n, Surface& destination, std::int32_t cameraX,
                 std::int32_t cameraY, const SpriteLight* light) {
  // lastFrame records only frames that were actually drawn.
  sprite.lastFrame = n;
  DrawByMode(sprite, n, destination, ScreenX(sprite, cameraX), ScreenY(sprite, cameraY), light,
             true);
}

void ReleasePicture(Sprite& sprite) {
  if (sprite.picture != nullptr && g_PictureCache != nullptr) {
    PictureCache_Release(*g_PictureCache, sprite.pictureId);
  }
  sprite.picture = nullptr;
}

// The new picture, acquired before the old one is released so that a picture
// both use stays loaded.
bool AcquireInPlaceOf(Sprite& sprite, std::int32_t pictureId) {
  Picture* picture = nullptr;
  const bool acquired = g_PictureCache != nullptr &&
                        PictureCache_Acquire(*g_PictureCache, pictureId, picture) &&
                        picture != nullptr;
  ReleasePicture(sprite);
  if (!acquired) {
    sprite.pictureId = -1;
    return false;
  }
  sprite.picture = picture;
  sprite.pictureId = pictureId;
  // Only frameCount and frameIndex restart. tick is kept, so the next animated draw steps on from
  // the old tick.
  sprite.frameCount = Picture_FrameCount(*picture);
  sprite.frameIndex = 0;
  return true;
}

}  // namespace

void Sprite_Construct(Sprite& sprite) {
  sprite = Sprite{};
  // One tick per frame, so a plain animation advances on every animated draw.
  sprite.ticksPerFrame = 1;
  sprite.visible = 1;
}

void Sprite_Destruct(Sprite& sprite) {
  ReleasePicture(sprite);
  SpriteHandle_Forget(sprite);
}

void Sprite_Delete(Sprite* sprite) {
  if (sprite != nullptr) {
    Sprite_Destruct(*sprite);
    delete sprite;
  }
}

bool Sprite_Load(Sprite& sprite, std::int32_t pictureId, const GameScript* script) {
  sprite.script = script;
  sprite.pc = 0;
  sprite.loopStart = -1;
  // The script is set even when the picture cannot be acquired.
  return AcquireInPlaceOf(sprite, pictureId);
}

bool Sprite_ChangePicture(Sprite& sprite, std::int32_t pictureId) {
  // When the same picture is already held there is no cache round trip; only the frame count and
  // index are reset.
  if (pictureId == sprite.pictureId && sprite.picture != nullptr) {
    sprite.frameCount = Picture_FrameCount(*sprite.picture);
    sprite.frameIndex = 0;
    return true;
  }
  return AcquireInPlaceOf(sprite, pictureId);
}

bool Sprite_ChangePictureAndScript(Sprite& sprite, std::int32_t pictureId,
                                   const GameScript* script) {
  // A failed change leaves the old script in place on a sprite without a picture.
  if (!Sprite_ChangePicture(sprite, pictureId)) {
    return false;
  }
  sprite.script = script;
  sprite.pc = 0;
  sprite.loopStart = -1;
  return true;
}

void Sprite_SetScript(Sprite& sprite, const GameScript* script) {
  sprite.script = script;
  sprite.pc = 0;
  sprite.loopStart = -1;
  // Unlike the picture changes, a new script also restarts the tick.
  sprite.tick = 0;
  sprite.frameIndex = 0;
}

void Sprite_SetPos(Sprite& sprite, std::int32_t x, std::int32_t y) {
  sprite.x = x;
  sprite.y = y;
  // y fills the high 16 bits and x the low ones: y 3, x 5 gives 0x00030005. For x in 0..65535, a
  // larger key means a larger y, or the same y with a larger x.
  sprite.depthKey = static_cast<std::int32_t>(static_cast<std::uint32_t>(y) << 16 |
                                              static_cast<std::uint32_t>(x));
}

PicFrame* Sprite_GetCurrentFrame(const Sprite& sprite) {
  return sprite.picture == nullptr ? nullptr : Picture_Frame(*sprite.picture, sprite.frameIndex);
}

bool Sprite_DrawFrameWith(Sprite& sprite, std::int32_t n, Surface& destination,
                          std::int32_t cameraX, std::int32_t cameraY, const SpriteLight* light) {
  bool result = true;
  if (!FrameDrawMayGoOn(sprite, n, true, result)) {
    return result;
  }
  DrawChecked(sprite, n, destination, cameraX, cameraY, light);
  return true;
}

bool Sprite_DrawFrameLit(Sprite& sprite, std::int32_t n, Surface& destination, std::int32_t cameraX,
                         std::int32_t cameraY, std::int32_t r, std::int32_t g, std::int32_t b) {
  const SpriteLight light{r, g, b};
  return Sprite_DrawFrameWith(sprite, n, destination, cameraX, cameraY, &light);
}

bool Sprite_DrawFrame(Sprite& sprite, std::int32_t n, Surface& destination, std::int32_t cameraX,
                      std::int32_t cameraY) {
  return Sprite_DrawFrameWith(sprite, n, destination, cameraX, cameraY, nullptr);
}

bool Sprite_Draw(Sprite& sprite, std::int32_t n, Surface& destination, std::int32_t cameraX,
                 std::int32_t cameraY) {
  bool result = true;
  if (!FrameDrawMayGoOn(sprite, n, false, result)) {
    return result;
  }
  // A scripted sprite runs its script with -1 instead of drawing n, but only after n has passed
  // the checks above.
  if (sprite.script != nullptr) {
    return Sprite_RunScript(sprite, destination, cameraX, cameraY, -1) != 0;
  }
  DrawChecked(sprite, n, destination, cameraX, cameraY, nullptr);
  return true;
}

bool Sprite_DrawAnimatedWith(Sprite& sprite, Surface& destination, std::int32_t cameraX,
                             std::int32_t cameraY, const SpriteLight* light) {
  // No picture or no frames: returns true, and the animation does not step.
  if (sprite.picture == nullptr || Picture_FrameCount(*sprite.picture) == 0) {
    return true;
  }
  if (sprite.frameIndex >= sprite.frameCount) {
    sprite.frameIndex = 0;
  }
  const std::int32_t count = Picture_FrameCount(*sprite.picture);
  // The drawn frame is frameBase + frameIndex: base 4 with index 2 draws frame 6. With only 6
  // frames this shows the box and returns false without stepping.
  const std::int32_t f = WrappingAdd(sprite.frameBase, sprite.frameIndex);
  if (f >= count) {
    char text[96];
    std::snprintf(text, sizeof text, kFrameNumberFormat, sprite.pictureId, f, count);
    plat::MessageBox(nullptr, text, kFrameBeyondCount);
    return false;
  }
  // These cases return before the step below, so a hidden sprite's animation and move stay where
  // they are.
  if (f < 0 || FrameHasNoPixels(*sprite.picture, f) || sprite.visible == 0) {
    return true;
  }
  sprite.lastFrame = f;
  DrawByMode(sprite, f, destination, ScreenX(sprite, cameraX), ScreenY(sprite, cameraY), light,
             false);
  // Counts and speeds come from data: without frames or ticks nothing steps.
  if (sprite.frameCount > 0 && sprite.ticksPerFrame > 0) {
    // The period is computed in 64 bits so frameCount times ticksPerFrame cannot overflow. With 4
    // frames of 3 ticks the period is 12: tick 5 becomes 6 with frameIndex 2, and tick 11 wraps to
    // 0 with frameIndex 0.
    const std::int64_t period = std::int64_t{sprite.frameCount} * sprite.ticksPerFrame;
    sprite.tick = static_cast<std::int32_t>((std::int64_t{sprite.tick} + 1) % period);
    sprite.frameIndex = sprite.tick / sprite.ticksPerFrame;
  }
  // Each stepped draw moves the sprite once by (moveX, moveY) until moveFrames counts down to 0.
  if (sprite.moveFrames != 0) {
    sprite.x = WrappingAdd(sprite.x, sprite.moveX);
    sprite.y = WrappingAdd(sprite.y, sprite.moveY);
    --sprite.moveFrames;
  }
  return true;
}

bool Sprite_DrawAnimatedLit(Sprite& sprite, Surface& destination, std::int32_t cameraX,
                            std::int32_t cameraY, std::int32_t r, std::int32_t g, std::int32_t b) {
  const SpriteLight light{r, g, b};
  return Sprite_DrawAnimatedWith(sprite, destination, cameraX, cameraY, &light);
}

bool Sprite_DrawAnimated(Sprite& sprite, Surface& destination, std::int32_t cameraX,
                         std::int32_t cameraY) {
  return Sprite_DrawAnimatedWith(sprite, destination, cameraX, cameraY, nullptr);
}
