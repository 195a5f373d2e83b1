#pragma once
// Floating numbers and texts: each popup is a pair of sprites on
// Game.drawList, a shadow on layer 3 and the text on layer 4 one pixel apart,
// that run one of the animation scripts 20000-20009 (which rise, fade and
// colour them) and draw their text after each frame in the sprite's tint.
// The popup keeps its number or text in Sprite.userValue and its label
// index in Sprite.userIndex; it goes when its script ends.
#include <cstdint>
#include <string>

class Game;
struct Sprite;

inline constexpr std::int32_t POPUP_SHADOW_LAYER = 3;
inline constexpr std::int32_t POPUP_TEXT_LAYER = 4;
// The scripts of ShowNumberPopup, which the battle's floating labels run too.
inline constexpr std::int32_t POPUP_NUMBER_TEXT_SCRIPT = 20000;
inline constexpr std::int32_t POPUP_NUMBER_SHADOW_SCRIPT = 20001;
// The text that a 0 shows, the miss.
inline constexpr std::int32_t POPUP_MISS_TEXT = 985;
// The labels of ShowLabelledNumberPopup: attack, defence, magic, speed and
// agility from this text on.
inline constexpr std::int32_t POPUP_FIRST_LABEL_TEXT = 700;

// A number at (x, y); 0 shows the miss text.
void ShowNumberPopup(Game* game, std::int32_t value, std::int32_t x, std::int32_t y);
// A number at (x, y), 0 included (MP).
void ShowNumberPopup2(Game* game, std::int32_t value, std::int32_t x, std::int32_t y);
// A stat's label (0..4) followed by the change; a change below 1 runs the
// falling scripts.
void ShowLabelledNumberPopup(Game* game, std::int32_t label, std::int32_t value, std::int32_t x,
                             std::int32_t y);
// Text `textId` drawn from (x, y); a negative id draws nothing.
void ShowResTextPopup(Game* game, std::int32_t textId, std::int32_t x, std::int32_t y);

// The sprites' frame-end callbacks; each answers 1.
std::int32_t DrawNumberOrMissPopup(Sprite* sprite);
std::int32_t DrawNumberPopup(Sprite* sprite);
std::int32_t DrawLabelledNumberPopup(Sprite* sprite);
std::int32_t DrawResTextPopup(Sprite* sprite);
// Keeps a status icon over its owner: at the owner's sprite x and the top of
// its drawn figure. An icon whose owner is gone or has no sprite stays where
// it is; answers 1.
std::int32_t FollowActorCallback(Sprite* sprite);

// What the popups and the battle's floating labels share.
struct PopupPlacement {
  std::int32_t script;  // animation script of the sprite
  std::int32_t x;
  std::int32_t y;
};
// Spawns the shadow and then the text sprite with the callback and value;
// false (nothing spawned) without a draw list. The two sprites go to
// `shadow` and `text` when asked for.
bool SpawnPopupPair(Game* game, PopupPlacement shadow, PopupPlacement text,
                    std::int32_t (*callback)(Sprite*), std::int32_t value,
                    Sprite** shadowOut = nullptr, Sprite** textOut = nullptr);
// "-cRRRGGGBBB" of the sprite's tint.
std::string PopupColourCode(const Sprite& sprite);
// A text resource, or "" when the current file has none.
std::string PopupText(std::int32_t textId);
// Draws the line on the back surface, cut to the popup buffer on a character
// boundary, centred on the sprite's x or from it.
void DrawPopupLine(const Sprite& sprite, const std::string& line, bool centred);
