#pragma once
// A picture with a caption, or a caption alone: panels, gauges and the
// labels of every screen. It takes no clicks.
#include <cstdint>

#include "engine/surface.h"

struct Sprite;

struct TextLabel {
  Sprite* sprite = nullptr;  // owned; null for a caption without picture
  std::int32_t frame = 0;
  std::int32_t caption = -1;       // text-resource number; -1 none
  std::int32_t captionColour = 0;  // set by the owner
  std::int32_t x = 0;
  std::int32_t y = 0;
};

void TextLabel_Construct(TextLabel& label);
void TextLabel_Destruct(TextLabel& label);
void TextLabel_Delete(TextLabel* label);

// A picture id of -1 deletes the sprite and leaves a caption-only label;
// any other id loads the picture (into a new sprite when the label had none)
// and places it at (x, y).
bool TextLabel_Setup(TextLabel& label, std::int32_t pictureId, std::int32_t x, std::int32_t y,
                     std::int32_t frame, std::int32_t caption);
// Moves the label and its sprite.
void TextLabel_Move(TextLabel& label, std::int32_t x, std::int32_t y);
// Draws the sprite's frame where the sprite is (a scripted sprite runs its
// script instead, DrawWidgetSprite), and the caption at
// (x + dx, y + dy) in the caption colour.
void TextLabel_Draw(TextLabel& label, Surface& surface, std::int32_t dx, std::int32_t dy);
