/*
 * Drives a scroll bar widget one frame at a time. Update draws the track, lets the two arrows step
 * the position, starts or ends a thumb drag, moves the thumb with the pointer and draws it. The
 * vertical and horizontal variants share all code through an Axis record of member pointers, which
 * selects the sprite coordinate, the travel ends and the anchor. The position is an integer from 0
 * to range; PlaceThumb maps it onto the travel between min and max, and Drag maps the thumb's
 * place back. Construct allocates the sprites and buttons, Setup loads them and stores the travel,
 * and Destruct or Delete releases them.
 */
#include "engine/scroll_bar.h"

#include <algorithm>
#include <limits>

#include "engine/button.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "platform/message_box.h"

namespace {

// One direction of travel: the thumb coordinate, the ends and the anchor
// along it, which pointer coordinate drags, and whether a thumb dragged to
// the end of its travel stands for the whole range.
struct Axis {
  // Pointer to the Sprite coordinate the thumb moves along.
  std::int32_t Sprite::*thumbPos;
  std::int32_t ScrollBar::*min;
  std::int32_t ScrollBar::*max;
  std::int32_t ScrollBar::*anchor;
  bool vertical;
  bool endGivesRange;
};

// Only the vertical bar treats a thumb at the end of its travel as the full range; the horizontal
// one relies on the computed steps.
constexpr Axis kVertical{&Sprite::y, &ScrollBar::minY, &ScrollBar::maxY, &ScrollBar::anchorY, true,
                         true};
constexpr Axis kHorizontal{
    &Sprite::x, &ScrollBar::minX, &ScrollBar::maxX, &ScrollBar::anchorX, false, false};

std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Travel per step of position, worked out in double and kept as a float.
float TravelRatio(const ScrollBar& bar, const Axis& axis) {
  // The difference is taken in 64 bits, so far-apart ends cannot overflow. A travel of 100 over
  // range 10 gives 10.
  const double travel = static_cast<double>(std::int64_t{bar.*axis.max} - bar.*axis.min);
  return static_cast<float>(travel / bar.range);
}

void PlaceThumb(ScrollBar& bar, const Axis& axis) {
  std::int32_t place = bar.*axis.min;
  if (bar.range != 0) {
    // The last position goes exactly to max, so float rounding cannot leave the thumb short of the
    // end.
    if (bar.position == bar.range) {
      place = bar.*axis.max;
    } else {
      // With min 20, max 120, range 10 and position 3, the offset is 30 and the thumb lands at 50;
      // the cast truncates toward zero.
      const double offset = static_cast<double>(bar.position) * TravelRatio(bar, axis);
      place = ClampToInt32(bar.*axis.min + static_cast<std::int64_t>(offset));
    }
  }
  if (bar.thumb != nullptr) {
    bar.thumb->*axis.thumbPos = place;
  }
}

void SetPos(ScrollBar& bar, const Axis& axis, std::int64_t position) {
  // A negative range counts as 0. The position arrives as 64 bits, so an arrow step cannot
  // overflow before the clamp.
  bar.position =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(position, 0, std::max(bar.range, 0)));
  PlaceThumb(bar, axis);
}

// An arrow steps the position once per reported click and counts as held
// while its press lasts.
void UpdateArrow(ScrollBar& bar, const Axis& axis, Button* arrow, std::int32_t step,
                 std::uint8_t& held, Surface& surface, std::int32_t mouseX, std::int32_t mouseY,
                 std::int32_t inputBits) {
  if (arrow == nullptr) {
    return;
  }
  Button_UpdateRepeat(*arrow, surface, mouseX, mouseY, 0, 0, inputBits);
  // held stays 1 from the click until the button reports neither clicked nor pressed, and while it
  // is set no thumb drag can start.
  if (arrow->state == BTN_CLICKED) {
    held = 1;
    SetPos(bar, axis, std::int64_t{bar.position} + step);
  } else if (arrow->state != BTN_PRESSED) {
    held = 0;
  }
}

bool PointerOnThumb(const ScrollBar& bar, std::int32_t mouseX, std::int32_t mouseY) {
  std::int32_t width = 0;
  std::int32_t height = 0;
  // Without a thumb or a known frame size, the pointer never counts as on the thumb.
  if (bar.thumb == nullptr || !WidgetFrameSize(bar.thumb, bar.thumbFrame, width, height)) {
    return false;
  }
  const Sprite& thumb = *bar.thumb;
  // The right and bottom edges are the thumb position plus the frame size, and both are excluded.
  return IsInsideExclusive(mouseX, mouseY, thumb.x, thumb.y, WrappingAdd(thumb.x, width),
                           WrappingAdd(thumb.y, height));
}

// The thumb follows the pointer inside its travel, and the position follows
// the thumb.
void Drag(ScrollBar& bar, const Axis& axis, std::int32_t pointer) {
  Sprite& thumb = *bar.thumb;
  // The thumb moves by the pointer's change since the last frame. Thumb 50, anchor 200 and pointer
  // 210 give 60. The anchor is updated at once, so the same change is not applied twice.
  std::int64_t place = std::int64_t{thumb.*axis.thumbPos} + pointer - bar.*axis.anchor;
  bar.*axis.anchor = pointer;
  place = std::min<std::int64_t>(place, bar.*axis.max);
  place = std::max<std::int64_t>(place, bar.*axis.min);
  thumb.*axis.thumbPos = static_cast<std::int32_t>(place);
  // With range 0 the thumb still moves, but the position stays 0.
  if (bar.range == 0) {
    bar.position = 0;
    return;
  }
  const float ratio = TravelRatio(bar, axis);
  // Zero travel, when the ends coincide, makes the ratio 0; the bar reports it in a message box
  // instead of dividing by it.
  if (ratio == 0.0f) {
    plat::MessageBox(nullptr, kScrollBarNoTravelText, kScrollBarNoTravelCaption);
    bar.position = 0;
    return;
  }
  // With min 20 and ratio 10, place 55 gives 3.5 steps and position 3.
  const double steps = static_cast<double>(place - bar.*axis.min) / ratio;
  const bool atEnd = axis.endGivesRange && place == bar.*axis.max;
  // Steps can pass range through float rounding; the position is then held at range.
  if (atEnd || steps > bar.range) {
    bar.position = bar.range;
    return;
  }
  bar.position = std::max(0, static_cast<std::int32_t>(steps));
}

void Update(ScrollBar& bar, const Axis& axis, Surface& surface, std::int32_t mouseX,
            std::int32_t mouseY, std::int32_t inputBits) {
  if (bar.track != nullptr) {
    Sprite_DrawFrame(*bar.track, bar.trackFrame, surface, 0, 0);
  }
  // The decrease arrow is handled before the increase arrow, and both can move the position in the
  // same frame.
  UpdateArrow(bar, axis, bar.decButton, -1, bar.decHeld, surface, mouseX, mouseY, inputBits);
  UpdateArrow(bar, axis, bar.incButton, 1, bar.incHeld, surface, mouseX, mouseY, inputBits);
  // A drag starts only on a click over the thumb while no arrow is held and no drag is running;
  // both anchors are set so either axis can drag.
  if ((inputBits & MB_LEFT_CLICK) != 0 && bar.decHeld == 0 && bar.incHeld == 0 &&
      bar.dragging == 0 && PointerOnThumb(bar, mouseX, mouseY)) {
    bar.anchorX = mouseX;
    bar.anchorY = mouseY;
    bar.dragging = 1;
  } else if ((inputBits & MB_LEFT_HELD) == 0) {
    bar.dragging = 0;
  }
  // Without a thumb there is nothing to drag or draw.
  if (bar.thumb == nullptr) {
    return;
  }
  if (bar.dragging != 0) {
    // Dragging runs before drawing, so the thumb appears at its new place in this frame.
    Drag(bar, axis, axis.vertical ? mouseY : mouseX);
  }
  Sprite_DrawFrame(*bar.thumb, bar.thumbFrame, surface, 0, 0);
}

Button* NewArrow() {
  auto* arrow = new Button;
  Button_Construct(*arrow);
  return arrow;
}

}  // namespace

void ScrollBar_Construct(ScrollBar& bar) {
  // All fields go back to their defaults before the parts are allocated.
  bar = ScrollBar{};
  bar.thumb = NewWidgetSprite();
  bar.track = NewWidgetSprite();
  bar.decButton = NewArrow();
  bar.incButton = NewArrow();
}

void ScrollBar_Destruct(ScrollBar& bar) {
  Sprite_Delete(bar.thumb);
  Sprite_Delete(bar.track);
  Button_Delete(bar.decButton);
  Button_Delete(bar.incButton);
  // The pointers are cleared so that Setup and Update, which test them for null, treat the parts
  // as absent.
  bar.thumb = nullptr;
  bar.track = nullptr;
  bar.decButton = nullptr;
  bar.incButton = nullptr;
}

void ScrollBar_Delete(ScrollBar* bar) {
  if (bar != nullptr) {
    ScrollBar_Destruct(*bar);
    delete bar;
  }
}

bool ScrollBar_Setup(ScrollBar& bar, std::int32_t trackPicture, std::int32_t trackX,
                     std::int32_t trackY, std::int32_t trackFrame, std::int32_t decPicture,
                     std::int32_t decX, std::int32_t decY, std::int32_t decNormal,
                     std::int32_t decPressed, std::int32_t incPicture, std::int32_t incX,
                     std::int32_t incY, std::int32_t incNormal, std::int32_t incPressed,
                     std::int32_t thumbPicture, std::int32_t minX, std::int32_t minY,
                     std::int32_t maxX, std::int32_t maxY, std::int32_t thumbFrame,
                     std::int32_t clickSound) {
  if (bar.thumb != nullptr) {
    LoadWidgetSprite(*bar.thumb, thumbPicture, minX, minY);
  }
  // Track picture -1 removes the track; any other value creates a track sprite if none exists and
  // loads it.
  if (trackPicture == -1) {
    Sprite_Delete(bar.track);
    bar.track = nullptr;
  } else {
    if (bar.track == nullptr) {
      bar.track = NewWidgetSprite();
    }
    LoadWidgetSprite(*bar.track, trackPicture, trackX, trackY);
  }
  if (bar.decButton != nullptr) {
    Button_Setup(*bar.decButton, decPicture, decX, decY, decNormal, decPressed, -1, clickSound);
  }
  if (bar.incButton != nullptr) {
    Button_Setup(*bar.incButton, incPicture, incX, incY, incNormal, incPressed, -1, clickSound);
  }
  // Range and position are left as they are.
  bar.trackFrame = trackFrame;
  bar.thumbFrame = thumbFrame;
  bar.minX = minX;
  bar.minY = minY;
  bar.maxX = maxX;
  bar.maxY = maxY;
  return true;
}

void ScrollBar_SetRange(ScrollBar& bar, std::int32_t range) {
  // A negative range becomes 0. The position is pulled into the new range, but the thumb is not
  // moved until the next SetPos call or drag.
  bar.range = std::max(range, 0);
  bar.position = std::clamp(bar.position, 0, bar.range);
}

void ScrollBar_SetPosV(ScrollBar& bar, std::int32_t position) {
  SetPos(bar, kVertical, position);
}

void ScrollBar_SetPosH(ScrollBar& bar, std::int32_t position) {
  SetPos(bar, kHorizontal, position);
}

void ScrollBar_UpdateV(ScrollBar& bar, Surface& surface, std::int32_t mouseX, std::int32_t mouseY,
                       std::int32_t inputBits) {
  Update(bar, kVertical, surface, mouseX, mouseY, inputBits);
}

void ScrollBar_UpdateH(ScrollBar& bar, Surface& surface, std::int32_t mouseX, std::int32_t mouseY,
                       std::int32_t inputBits) {
  Update(bar, kHorizontal, surface, mouseX, mouseY, inputBits);
}
