/*
 * Spawns and draws the floating number and text popups of battle. Each popup is a pair of
 * draw-list sprites, a shadow and a text, each driven by its own game script and layer. The value,
 * and for labelled numbers the label index, is stored on both sprites. The frame-end callback
 * given at spawn formats that value into a coloured line from the sprite's tint and draws it on
 * g_Game's back surface. FollowActorCallback is a separate callback that keeps a sprite at its
 * owner's position, lifted by the current frame's hot-spot y.
 */
#include "battle/battle_popups.h"

#include <cstdio>

#include "engine/formatted_text.h"
#include "engine/game_script.h"
#include "engine/pic_frame.h"
#include "engine/sprite.h"
#include "engine/text_res.h"
#include "engine/text_surface.h"
#include "game/spine/game.h"
#include "game/world/actor.h"
#include "platform/big5_bytes.h"

namespace {

// A popup's text is formatted into a buffer of this many bytes.
constexpr std::size_t kPopupBufferSize = 256;

// Script ids of the pairs other than the main number popup, whose ids come from the header.
enum PopupScript : std::int32_t {
  kNumber2Text = 20002,
  kNumber2Shadow = 20003,
  kGainText = 20004,
  kGainShadow = 20005,
  kLossText = 20006,
  kLossShadow = 20007,
  kResTextShadow = 20008,
  kResText = 20009,
};

// The sign is always shown: 5 gives "+5", -3 gives "-3", 0 gives "+0".
std::string Signed(std::int32_t value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%+d", value);
  return digits;
}

void SpawnNumberPair(Game* game, std::int32_t shadowScript, std::int32_t textScript,
                     std::int32_t (*callback)(Sprite*), std::int32_t value, std::int32_t x,
                     std::int32_t y, std::int32_t labelIndex = 0) {
  Sprite* shadow = nullptr;
  Sprite* text = nullptr;
  // The shadow sits at (x + 1, y + 1), below and to the right of the text.
  if (SpawnPopupPair(game, {shadowScript, WrappingAdd(x, 1), WrappingAdd(y, 1)}, {textScript, x, y},
                     callback, value, &shadow, &text)) {
    // Only written on success; a failed spawn leaves both local pointers null.
    shadow->userIndex = labelIndex;
    text->userIndex = labelIndex;
  }
}

}  // namespace

bool SpawnPopupPair(Game* game, PopupPlacement shadow, PopupPlacement text,
                    std::int32_t (*callback)(Sprite*), std::int32_t value, Sprite** shadowOut,
                    Sprite** textOut) {
  if (game == nullptr || game->drawList == nullptr) {
    return false;
  }
  Sprite* sprites[2] = {nullptr, nullptr};
  const PopupPlacement placements[2] = {shadow, text};
  // Placement, layer and output pointer share an index: 0 is the shadow, 1 the text.
  const std::int32_t layers[2] = {POPUP_SHADOW_LAYER, POPUP_TEXT_LAYER};
  for (int i = 0; i < 2; ++i) {
    Sprite* sprite = SpawnDrawListSprite();
    if (sprite == nullptr) {
      // The out pointers are written only after both sprites exist, so a failure here leaves them
      // untouched.
      return false;
    }
    Sprite_SetScript(*sprite, GameScript_Get(placements[i].script));
    sprite->layer = layers[i];
    sprite->userValue = value;
    sprite->onFrameEnd = callback;
    Sprite_SetPos(*sprite, placements[i].x, placements[i].y);
    sprites[i] = sprite;
  }
  if (shadowOut != nullptr) {
    *shadowOut = sprites[0];
  }
  if (textOut != nullptr) {
    *textOut = sprites[1];
  }
  return true;
}

std::string PopupColourCode(const Sprite& sprite) {
  char code[48];
  // Each channel is padded to three digits: tints 5, 120 and 255 give "-c005120255".
  std::snprintf(code, sizeof code, "-c%03d%03d%03d", sprite.tintR, sprite.tintG, sprite.tintB);
  return code;
}

std::string PopupText(std::int32_t textId) {
  if (g_Game == nullptr) {
    return {};
  }
  const char* text = TextRes_GetString(&g_Game->textRes, textId);
  return text == nullptr ? std::string{} : std::string{text};
}

void DrawPopupLine(const Sprite& sprite, const std::string& line, bool centred) {
  if (g_Game == nullptr || g_Game->backSurface == nullptr) {
    return;
  }
  // The line is cut to 255 bytes, one less than the popup buffer, on a Big5 character boundary.
  const std::string bounded = line.substr(0, plat::Big5CutLength(line, kPopupBufferSize - 1));
  const std::int32_t x =
      centred ? WrappingAdd(sprite.x, -MeasureFormattedText(bounded.c_str(), 0) / 2) : sprite.x;
  DrawFormattedText(bounded.c_str(), x, sprite.y, *g_Game->backSurface, 0, 0);
}

void ShowNumberPopup(Game* game, std::int32_t value, std::int32_t x, std::int32_t y) {
  SpawnNumberPair(game, POPUP_NUMBER_SHADOW_SCRIPT, POPUP_NUMBER_TEXT_SCRIPT, DrawNumberOrMissPopup,
                  value, x, y);
}

void ShowNumberPopup2(Game* game, std::int32_t value, std::int32_t x, std::int32_t y) {
  SpawnNumberPair(game, kNumber2Shadow, kNumber2Text, DrawNumberPopup, value, x, y);
}

void ShowLabelledNumberPopup(Game* game, std::int32_t label, std::int32_t value, std::int32_t x,
                             std::int32_t y) {
  // Values of 0 and below use the loss scripts; values of 1 and above use the gain scripts.
  const bool loss = value < 1;
  SpawnNumberPair(game, loss ? kLossShadow : kGainShadow, loss ? kLossText : kGainText,
                  DrawLabelledNumberPopup, value, x, y, label);
}

void ShowResTextPopup(Game* game, std::int32_t textId, std::int32_t x, std::int32_t y) {
  // This pair is the other way round: the shadow at (x, y), the text below
  // and to the right.
  SpawnPopupPair(game, {kResTextShadow, x, y}, {kResText, WrappingAdd(x, 1), WrappingAdd(y, 1)},
                 DrawResTextPopup, textId);
}

std::int32_t DrawNumberOrMissPopup(Sprite* sprite) {
  // A value of 0 shows the miss text instead of "+0".
  const std::string body =
      sprite->userValue == 0 ? PopupText(POPUP_MISS_TEXT) : Signed(sprite->userValue);
  DrawPopupLine(*sprite, PopupColourCode(*sprite) + body, true);
  return 1;
}

std::int32_t DrawNumberPopup(Sprite* sprite) {
  DrawPopupLine(*sprite, PopupColourCode(*sprite) + Signed(sprite->userValue), true);
  return 1;
}

std::int32_t DrawLabelledNumberPopup(Sprite* sprite) {
  // The label text is POPUP_FIRST_LABEL_TEXT plus the index stored on the sprite at spawn.
  const std::string label = PopupText(WrappingAdd(POPUP_FIRST_LABEL_TEXT, sprite->userIndex));
  DrawPopupLine(*sprite, PopupColourCode(*sprite) + label + Signed(sprite->userValue), true);
  return 1;
}

std::int32_t DrawResTextPopup(Sprite* sprite) {
  // A negative text id draws nothing; otherwise the line is left-aligned at the sprite.
  if (sprite->userValue >= 0) {
    DrawPopupLine(*sprite, PopupColourCode(*sprite) + PopupText(sprite->userValue), false);
  }
  return 1;
}

std::int32_t FollowActorCallback(Sprite* sprite) {
  const Actor* owner = sprite->owner;
  // When the owner is dead or has no sprite, the popup stays where it was; the callback returns 1
  // either way.
  if (!Actor_IsAlive(owner) || owner->sprite == nullptr) {
    return 1;
  }
  const Sprite& body = *owner->sprite;
  const PicFrame* frame = Sprite_GetCurrentFrame(body);
  // With no current frame there is no lift, and the sprite sits at the body's own position.
  Sprite_SetPos(*sprite, body.x, WrappingAdd(body.y, frame == nullptr ? 0 : -frame->hotY));
  return 1;
}
