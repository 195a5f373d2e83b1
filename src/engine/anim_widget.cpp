/*
 * Runs a frame animation with one tick per update. Update draws the frame for the current tick,
 * then AdvanceTick moves the tick according to the widget's mode, across the period that Period
 * computes. Construct allocates the sprite, Setup loads it and takes its frame count, and Destruct
 * or Delete frees it. Updates do nothing while the sprite is null or drawFlag is 0.
 */
#include "engine/anim_widget.h"

#include <algorithm>
#include <limits>

#include "engine/button.h"
#include "engine/sprite.h"

namespace {

// The ticks of one pass through every frame; 0 when the counts give none.
// Held to the int32 range so that every tick value stays an int32.
std::int64_t Period(const AnimWidget& widget) {
  if (widget.frameCount <= 0 || widget.ticksPerFrame <= 0) {
    return 0;
  }
  return std::min<std::int64_t>(std::int64_t{widget.frameCount} * widget.ticksPerFrame,
                                std::numeric_limits<std::int32_t>::max());
}

void AdvanceTick(AnimWidget& widget, std::int64_t period) {
  const std::int64_t tick = widget.tick;
  switch (widget.mode) {
    case AWM_ONCE:
    case AWM_ONCE2: {
      // With 3 frames of 2 ticks the period is 6, so ticks go 0 to 5. Where 5 would wrap to 0, the
      // tick stays 5 and the mode becomes AWM_DONE. No case steps that mode, so the last frame
      // stays.
      const std::int64_t next = (tick + 1) % period;
      if (next == 0) {
        widget.tick = static_cast<std::int32_t>(period - 1);
        widget.mode = AWM_DONE;
      } else {
        widget.tick = static_cast<std::int32_t>(next);
      }
      break;
    }
    case AWM_LOOP:
      widget.tick = static_cast<std::int32_t>((tick + 1) % period);
      break;
    case AWM_BACKWARD:
      // C++ keeps the sign of the dividend, so from tick 0 the step gives -1, which max lifts to
      // 0. The backward tick stops at 0 instead of wrapping.
      widget.tick = static_cast<std::int32_t>(std::max<std::int64_t>((tick - 1) % period, 0));
      break;
    default:
      break;
  }
}

}  // namespace

void AnimWidget_Construct(AnimWidget& widget) {
  widget = AnimWidget{};
  widget.sprite = NewWidgetSprite();
}

void AnimWidget_Destruct(AnimWidget& widget) {
  Sprite_Delete(widget.sprite);
  widget.sprite = nullptr;
}

void AnimWidget_Delete(AnimWidget* widget) {
  if (widget != nullptr) {
    AnimWidget_Destruct(*widget);
    delete widget;
  }
}

bool AnimWidget_Setup(AnimWidget& widget, std::int32_t pictureId, std::int32_t x, std::int32_t y,
                      std::int32_t mode, std::int32_t drawFlag, std::int32_t ticksPerFrame) {
  widget.mode = mode;
  widget.drawFlag = drawFlag;
  widget.ticksPerFrame = ticksPerFrame;
  if (widget.sprite == nullptr || !LoadWidgetSprite(*widget.sprite, pictureId, x, y)) {
    return false;
  }
  widget.frameCount = widget.sprite->frameCount;
  return true;
}

void AnimWidget_Update(AnimWidget& widget, Surface& surface, const void* /*unused*/) {
  if (widget.sprite == nullptr || widget.drawFlag == 0) {
    return;
  }
  const std::int32_t index = widget.ticksPerFrame > 0 ? widget.tick / widget.ticksPerFrame : 0;
  Sprite_Draw(*widget.sprite, WrappingAdd(widget.firstFrame, index), surface, 0, 0);
  const std::int64_t period = Period(widget);
  // Stepping only when the period is above 0 keeps AdvanceTick's modulo from dividing by zero.
  if (widget.sprite->script == nullptr && period > 0) {
    AdvanceTick(widget, period);
  }
}

std::int32_t AnimWidget_LastTick(const AnimWidget& widget) {
  return static_cast<std::int32_t>(std::max<std::int64_t>(Period(widget), 1) - 1);
}
