#pragma once
// Tabs and radio choices: a picture with a caption that a left click selects.
// A toggle never deselects itself; screens deselect the others of a group.
#include <cstdint>

#include "engine/button.h"
#include "engine/surface.h"

struct Sprite;

struct ToggleButton {
  Sprite* sprite = nullptr;  // owned
  std::uint8_t selected = 0;
  std::uint8_t enabled = 1;
  std::int32_t frameBase = 0;
  // While selected the picture is drawn this much further left and up.
  std::int32_t pressOffsetX = 0;
  std::int32_t pressOffsetY = 0;
  std::int32_t caption = -1;  // text-resource number; -1 none
  // Hit rectangle, exclusive on all four sides; the caption sits at its
  // top-left corner.
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t selectedFrame = 0;
  std::int32_t normalFrame = 0;  // -1: nothing drawn while not selected
  std::int32_t disabledFrame = 0;
  std::int32_t visible = 1;
  WidgetCallback onClick = nullptr;
};

// Caption colours: enabled toggles and the grey of a disabled one.
inline constexpr std::uint32_t TOGGLE_CAPTION_COLOUR = 0xFF;
inline constexpr std::uint32_t TOGGLE_DISABLED_CAPTION_COLOUR = 0x2F2F2F;

void ToggleButton_Construct(ToggleButton& toggle);
void ToggleButton_Destruct(ToggleButton& toggle);
void ToggleButton_Delete(ToggleButton* toggle);

// Loads and places the picture at (x, y), not selected. The rectangle starts
// there and is as large as the normal frame, else (a negative normal frame)
// the selected frame, else empty.
bool ToggleButton_Setup(ToggleButton& toggle, std::int32_t pictureId, std::int32_t x,
                        std::int32_t y, std::int32_t disabledFrame, std::int32_t normalFrame,
                        std::int32_t selectedFrame, std::int32_t caption);
// Sets both frames and sizes the rectangle as Setup does.
bool ToggleButton_SetFrames(ToggleButton& toggle, std::int32_t normalFrame,
                            std::int32_t selectedFrame);
// Moves the sprite and the rectangle's top-left to (x, y), sized as Setup
// does, so a toggle without normal frame stays clickable.
void ToggleButton_Move(ToggleButton& toggle, std::int32_t x, std::int32_t y);
// Disabling also deselects.
void ToggleButton_SetEnabled(ToggleButton& toggle, bool enabled);

// One frame, only while visible: a disabled toggle draws its disabled frame
// and a grey caption and takes no clicks; an enabled one is selected by a
// left click strictly inside (calling back), then draws its normal or, moved
// by the press offset, its selected frame with the caption.
void ToggleButton_Update(ToggleButton& toggle, Surface& surface, std::int32_t mouseX,
                         std::int32_t mouseY, std::int32_t cameraX, std::int32_t cameraY,
                         std::int32_t inputBits);
