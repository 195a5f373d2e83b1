#pragma once
// Composing a field frame: the map, then the draw list's sprites of layers
// 0-4, each layer in depth order. The day light falls on the map, on layer 0
// and on the map decorations that cover a character; characters, effects and
// the interface keep their colours. Sprites of other layers are not drawn.
#include <cstdint>
#include <span>

class Game;
struct Sprite;

inline constexpr std::int32_t FIELD_DRAW_LAYERS = 5;
// Layer drawn in screen space (camera 0).
inline constexpr std::int32_t FIELD_SCREEN_LAYER = 4;

// Orders by depth key, then by the second key, both signed.
std::int32_t CompareSpriteDepth(const Sprite& a, const Sprite& b);

// Whether the sprite's current frame box touches or overlaps the current
// frame box of one of the characters.
bool IsSpriteOverActor(const Sprite& sprite, std::span<Sprite* const> characters);

// The light row of the field this frame: the day period's row when the day
// tint is on and the scene is lit (a period outside the table counts as
// period 0), else -1.
std::int32_t FieldLightRow(const Game* game);

// Draws the field onto the back surface. Sprites whose scripts end are taken
// out of the draw list once every layer is drawn, except the sprites of the
// scene's characters, which stay until their actors go; a removed portrait of
// the message box clears Game.sayPortraitSprite. Sprites with equal keys keep
// their list order, so a frame repeats exactly. Always true.
bool DrawFieldWorld(Game* game);
