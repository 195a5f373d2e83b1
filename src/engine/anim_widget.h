#pragma once
// A frame animation on a screen: played once, looped or run backwards, one
// tick per update. Screens wait for AWM_DONE to know that a once-animation
// has finished; its last frame stays.
#include <cstdint>

#include "engine/surface.h"

struct Sprite;

enum AnimWidgetMode : std::int32_t {
  AWM_ONCE = 0,
  AWM_LOOP = 1,
  AWM_ONCE2 = 2,
  AWM_BACKWARD = 3,
  AWM_DONE = 99,
};

struct AnimWidget {
  Sprite* sprite = nullptr;  // owned
  std::int32_t mode = AWM_ONCE;
  std::int32_t ticksPerFrame = 0;
  std::int32_t tick = 0;
  std::int32_t drawFlag = 0;    // 0 neither draws nor steps
  std::int32_t frameCount = 0;  // the picture's frame count
  std::int32_t firstFrame = 0;  // 0 unless the owner sets it
};

void AnimWidget_Construct(AnimWidget& widget);
void AnimWidget_Destruct(AnimWidget& widget);
void AnimWidget_Delete(AnimWidget* widget);

// Loads and places the picture at (x, y) and takes the frame count from it;
// false when the picture cannot be had.
bool AnimWidget_Setup(AnimWidget& widget, std::int32_t pictureId, std::int32_t x, std::int32_t y,
                      std::int32_t mode, std::int32_t drawFlag, std::int32_t ticksPerFrame);
// Draws frame firstFrame + tick / ticksPerFrame (a scripted sprite runs its
// script instead), then steps the tick by the mode over the period
// frameCount x ticksPerFrame. Without frames or ticks per frame nothing
// steps and the first frame is drawn. The pointer is not used.
void AnimWidget_Update(AnimWidget& widget, Surface& surface, const void* unused);
// The tick of the last frame, frameCount x ticksPerFrame - 1, the product
// held to 1..INT32_MAX first: 0 when the counts give no period.
std::int32_t AnimWidget_LastTick(const AnimWidget& widget);
