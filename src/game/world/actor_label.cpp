#include "game/world/actor_label.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/formatted_text.h"
#include "engine/pic_frame.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "engine/text_res.h"
#include "engine/text_surface.h"
#include "game/spine/game.h"
#include "game/world/actor.h"
#include "game/world/map_view.h"

// The label sprite has no picture and no script; it keeps its own state in
// the owner fields: the text in Sprite.userValue, the brightness in
// Sprite.userIndex and the change per frame in Sprite.fade.
namespace {

std::int32_t& LabelText(Sprite& label) {
  return label.userValue;
}
std::int32_t& LabelBrightness(Sprite& label) {
  return label.userIndex;
}
std::int32_t& LabelStep(Sprite& label) {
  return label.fade;
}

void RemoveLabelSprite(Actor& actor) {
  if (actor.labelSprite != nullptr && g_Game != nullptr && g_Game->drawList != nullptr) {
    SpriteList_SetCursor(*g_Game->drawList, actor.labelSprite);
    SpriteList_RemoveCurrent(*g_Game->drawList);
  }
  actor.labelSprite = nullptr;
}

// The text in the brightness's grey. The formatted-text expansion bounds the
// line at its buffer, cutting between whole characters.
std::string LabelLine(std::int32_t brightness, const char* text) {
  char colour[16];
  std::snprintf(colour, sizeof colour, "-c%03d%03d%03d", brightness, brightness, brightness);
  return std::string(colour) + text;
}

void DrawLabel(Sprite& label, const Actor& owner) {
  if (owner.sprite == nullptr || g_Game == nullptr || g_Game->backSurface == nullptr) {
    return;
  }
  const char* text = TextRes_GetString(&g_Game->textRes, LabelText(label));
  if (text == nullptr) {
    return;
  }
  const std::string line = LabelLine(LabelBrightness(label), text);
  const Sprite& body = *owner.sprite;
  const PicFrame* frame = Sprite_GetCurrentFrame(body);
  const MapView* view = g_Game->mapView;
  const std::int32_t cameraX = view == nullptr ? 0 : view->cameraX;
  const std::int32_t cameraY = view == nullptr ? 0 : view->cameraY;
  const int width = MeasureFormattedText(line.c_str(), 0);
  DrawFormattedText(line.c_str(), body.x - width / 2 - cameraX,
                    body.y - (frame == nullptr ? 0 : frame->hotY) - cameraY, *g_Game->backSurface,
                    0, 0);
}

}  // namespace

void Actor_ShowLabel(Actor& actor, std::int32_t textId) {
  RemoveLabelSprite(actor);
  Sprite* label = SpawnDrawListSprite();
  if (label == nullptr) {
    return;
  }
  label->onFrameEnd = DrawActorNameLabel;
  label->layer = ACTOR_LABEL_LAYER;
  label->owner = &actor;
  LabelText(*label) = textId;
  LabelBrightness(*label) = ACTOR_LABEL_FIRST_BRIGHTNESS;
  LabelStep(*label) = ACTOR_LABEL_BRIGHTNESS_STEP;
  actor.labelSprite = label;
  actor.labelTextId = textId;
}

void Actor_HideLabel(Actor& actor) {
  actor.labelTextId = -1;
  if (actor.labelSprite != nullptr) {
    LabelStep(*actor.labelSprite) = -ACTOR_LABEL_BRIGHTNESS_STEP;
  }
}

std::int32_t DrawActorNameLabel(Sprite* label) {
  // A label outlives neither its owner nor its place as the owner's label
  // (an actor built later at the owner's address has another).
  Actor* owner = label->owner;
  if (!Actor_IsAlive(owner) || owner->labelSprite != label) {
    return 0;
  }
  DrawLabel(*label, *owner);
  std::int32_t& brightness = LabelBrightness(*label);
  brightness = std::min(brightness + LabelStep(*label), ACTOR_LABEL_LAST_BRIGHTNESS);
  if (brightness >= ACTOR_LABEL_FIRST_BRIGHTNESS) {
    return 1;
  }
  if (owner->labelSprite == label) {
    owner->labelSprite = nullptr;
  }
  return 0;
}
