#pragma once
// The floating label over a member whose escape failed: a shadow and a text
// sprite in the draw list, run by the popup scripts, writing text 570.
#include <cstdint>

struct Sprite;

inline constexpr std::int32_t ESCAPE_FAILED_TEXT = 570;

void ShowEscapeFailedLabel(std::int32_t x, std::int32_t y);
// The sprites' end-of-frame callback: text 570 in the sprite's tint, centred
// on its x.
std::int32_t DrawEscapeFailedLabel(Sprite* sprite);
