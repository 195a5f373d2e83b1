/*
 * Runs a toggle button. Setup loads its picture and frames and sizes its hit rectangle from one
 * frame. Each update then handles a left click and draws the face for the current state. Inside
 * Update, a click inside the rectangle only ever sets selected; Setup and disabling clear it. The
 * selected face is drawn with the press offset added to the camera.
 */
#include "engine/toggle_button.h"

#include "engine/input.h"
#include "engine/sprite.h"

namespace {

void SizeRect(ToggleButton& toggle) {
  std::int32_t width = 0;
  std::int32_t height = 0;
  // The rectangle takes the normal frame's size, or the selected frame's when the normal frame is
  // negative. With both negative, it has zero size at the top-left corner.
  const std::int32_t frame = toggle.normalFrame >= 0 ? toggle.normalFrame : toggle.selectedFrame;
  if (frame >= 0) {
    WidgetFrameSize(toggle.sprite, frame, width, height);
  }
  toggle.right = WrappingAdd(toggle.left, width);
  toggle.bottom = WrappingAdd(toggle.top, height);
}

void DrawToggleFace(ToggleButton& toggle, Surface& surface, std::int32_t frame,
                    std::int32_t cameraX, std::int32_t cameraY, std::uint32_t captionColour) {
  // Frame numbers are relative to frameBase. The caption is drawn at the button's corner, with
  // neither the camera nor the press offset.
  Sprite_DrawFrame(*toggle.sprite, WrappingAdd(toggle.frameBase, frame), surface, cameraX, cameraY);
  DrawWidgetCaption(surface, toggle.caption, toggle.left, toggle.top, captionColour);
}

}  // namespace

void ToggleButton_Construct(ToggleButton& toggle) {
  toggle = ToggleButton{};
  toggle.sprite = NewWidgetSprite();
}

void ToggleButton_Destruct(ToggleButton& toggle) {
  Sprite_Delete(toggle.sprite);
  toggle.sprite = nullptr;
}

void ToggleButton_Delete(ToggleButton* toggle) {
  if (toggle != nullptr) {
    ToggleButton_Destruct(*toggle);
    delete toggle;
  }
}

bool ToggleButton_Setup(ToggleButton& toggle, std::int32_t pictureId, std::int32_t x,
                        std::int32_t y, std::int32_t disabledFrame, std::int32_t normalFrame,
                        std::int32_t selectedFrame, std::int32_t caption) {
  // Without a sprite the picture is skipped, but the frames and the rectangle are still set. Setup
  // always clears the selection and returns true.
  if (toggle.sprite != nullptr) {
    LoadWidgetSprite(*toggle.sprite, pictureId, x, y);
  }
  toggle.disabledFrame = disabledFrame;
  toggle.normalFrame = normalFrame;
  toggle.selectedFrame = selectedFrame;
  toggle.caption = caption;
  toggle.selected = 0;
  toggle.left = x;
  toggle.top = y;
  SizeRect(toggle);
  return true;
}

bool ToggleButton_SetFrames(ToggleButton& toggle, std::int32_t normalFrame,
                            std::int32_t selectedFrame) {
  toggle.normalFrame = normalFrame;
  toggle.selectedFrame = selectedFrame;
  // Resizes because the rectangle follows whichever frame is now in use.
  SizeRect(toggle);
  return true;
}

void ToggleButton_Move(ToggleButton& toggle, std::int32_t x, std::int32_t y) {
  if (toggle.sprite != nullptr) {
    Sprite_SetPos(*toggle.sprite, x, y);
  }
  toggle.left = x;
  toggle.top = y;
  // The rectangle is recomputed from the frame at the new corner.
  SizeRect(toggle);
}

void ToggleButton_SetEnabled(ToggleButton& toggle, bool enabled) {
  toggle.enabled = enabled ? 1 : 0;
  if (!enabled) {
    // Disabling clears the selection, so re-enabling shows the normal face.
    toggle.selected = 0;
  }
}

void ToggleButton_Update(ToggleButton& toggle, Surface& surface, std::int32_t mouseX,
                         std::int32_t mouseY, std::int32_t cameraX, std::int32_t cameraY,
                         std::int32_t inputBits) {
  if (toggle.visible == 0 || toggle.sprite == nullptr) {
    return;
  }
  // A disabled button ignores clicks and always draws its disabled frame with the disabled caption
  // colour.
  if (toggle.enabled == 0) {
    DrawToggleFace(toggle, surface, toggle.disabledFrame, cameraX, cameraY,
                   TOGGLE_DISABLED_CAPTION_COLOUR);
    return;
  }
  // The camera is added to the mouse in 64-bit before testing against the rectangle.
  if ((inputBits & MB_LEFT_CLICK) != 0 &&
      IsInsideExclusive(std::int64_t{mouseX} + cameraX, std::int64_t{mouseY} + cameraY, toggle.left,
                        toggle.top, toggle.right, toggle.bottom)) {
    // onClick runs on every click inside the rectangle, even when the button is already selected.
    toggle.selected = 1;
    if (toggle.onClick != nullptr) {
      toggle.onClick();
    }
  }
  if (toggle.selected == 0) {
    // A normal frame of -1 draws nothing, caption included.
    if (toggle.normalFrame != -1) {
      DrawToggleFace(toggle, surface, toggle.normalFrame, cameraX, cameraY, TOGGLE_CAPTION_COLOUR);
    }
    return;
  }
  // The press offset is added to the camera, not to the button, so the sprite shifts while the
  // caption stays where it is.
  DrawToggleFace(toggle, surface, toggle.selectedFrame, WrappingAdd(cameraX, toggle.pressOffsetX),
                 WrappingAdd(cameraY, toggle.pressOffsetY), TOGGLE_CAPTION_COLOUR);
}
