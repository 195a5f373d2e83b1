/*
 * Manages a label that owns at most one sprite. Construct resets the fields and allocates a
 * sprite. Setup loads a picture into that sprite, or deletes it for a caption-only label. Draw
 * paints the sprite's frame and then the caption.
 */
#include "engine/text_label.h"

#include "engine/button.h"
#include "engine/sprite.h"

void TextLabel_Construct(TextLabel& label) {
  label = TextLabel{};
  label.sprite = NewWidgetSprite();
}

void TextLabel_Destruct(TextLabel& label) {
  Sprite_Delete(label.sprite);
  label.sprite = nullptr;
}

void TextLabel_Delete(TextLabel* label) {
  if (label != nullptr) {
    TextLabel_Destruct(*label);
    delete label;
  }
}

bool TextLabel_Setup(TextLabel& label, std::int32_t pictureId, std::int32_t x, std::int32_t y,
                     std::int32_t frame, std::int32_t caption) {
  // Setup always returns true. With -1 the sprite becomes null, so later Move and Draw calls skip
  // it.
  if (pictureId == -1) {
    TextLabel_Destruct(label);
  } else {
    if (label.sprite == nullptr) {
      label.sprite = NewWidgetSprite();
    }
    LoadWidgetSprite(*label.sprite, pictureId, x, y);
  }
  label.x = x;
  label.y = y;
  label.frame = frame;
  label.caption = caption;
  return true;
}

void TextLabel_Move(TextLabel& label, std::int32_t x, std::int32_t y) {
  label.x = x;
  label.y = y;
  if (label.sprite != nullptr) {
    Sprite_SetPos(*label.sprite, x, y);
  }
}

void TextLabel_Draw(TextLabel& label, Surface& surface, std::int32_t dx, std::int32_t dy) {
  if (label.sprite != nullptr) {
    DrawWidgetSprite(*label.sprite, label.frame, surface, 0, 0);
  }
  // The caption is drawn whether or not there is a sprite.
  DrawWidgetCaption(surface, label.caption, WrappingAdd(label.x, dx), WrappingAdd(label.y, dy),
                    static_cast<std::uint32_t>(label.captionColour));
}
