#pragma once
// The floating label over a member whose escape failed: a popup pair (the
// shadow, then the text) writing text 570.
#include <cstdint>

class Game;
struct Sprite;

inline constexpr std::int32_t ESCAPE_FAILED_TEXT = 570;

void ShowEscapeFailedLabel(Game* game, std::int32_t x, std::int32_t y);
// The sprites' end-of-frame callback: text 570 in the sprite's tint, centred
// on its x.
std::int32_t DrawEscapeFailedLabel(Sprite* sprite);
