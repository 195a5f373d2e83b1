#pragma once
// What the battle shows of each party member besides its sprite: its row of
// the gauge panel (portrait, gauge marker, battle modifiers) that slides in
// while the clock runs, the HP and MP bars over it and on its party panel,
// and the marker of its formation slot while it waits for a command.
#include <cstdint>
#include <string>

class Game;
struct Actor;
struct CharacterRecord;
struct Sprite;
struct Surface;

// The gauge panel: how far it slides in a frame and at most, each row 20 px
// behind the one above, the first held to 200 px.
inline constexpr std::int32_t HUD_SLIDE_STEP = 30;
inline constexpr std::int32_t HUD_SLIDE_MAX = 300;
inline constexpr std::int32_t HUD_ROW_LAG = 20;
inline constexpr std::int32_t HUD_ROW_OFFSET_MAX = 200;
inline constexpr std::int32_t HUD_FIRST_ROW_Y = 394;
inline constexpr std::int32_t HUD_ROW_HEIGHT = 34;
inline constexpr std::int32_t HUD_GAUGE_FULL = 168;
// The first of the modifiers' texts (attack, defence, magic, speed, agility).
inline constexpr std::int32_t HUD_MODIFIER_TEXT = 710;
// The portrait frame of a summoned creature.
inline constexpr std::int32_t HUD_SUMMON_PORTRAIT = 10;

// Called by the dispatcher for every actor once a frame. A party actor that
// is charging, ready or choosing a target while the clock runs draws its
// gauge row and its bars; any other party actor makes the panel slide in
// again later (g_HudSlide := 0).
void DrawBattleActorHud(Game* game, Actor& actor);
// A party panel's bars and numbers at (x, y): HP and MP, never below 0, the
// bars never beyond full.
void DrawBattleActorStatus(Game* game, std::int32_t x, std::int32_t y,
                           const CharacterRecord& record);
// Shows the marker of the actor's formation slot while a hand-played member
// with HP waits for or gives a command (tinted while it is the selected one),
// else hides it. Monsters and slots outside 0..5 have none.
void UpdatePartyMarker(Game* game, Actor& actor);

// The bars' arithmetic in 64 bits, the value held to 0..max (max above 0):
// the rows cut from the top of an HP bar `height` rows high, and the width
// of a panel bar `width` wide.
std::int32_t HudBarCut(std::int32_t height, std::int32_t value, std::int32_t max);
std::int32_t HudBarWidth(std::int32_t width, std::int32_t value, std::int32_t max);
// The gauge as the panel reads it: truncated, at most full.
std::int32_t HudGaugeValue(float gauge);
// The "-c255255255" line of the non-zero battle modifiers ("%s%+d" each).
std::string HudModifierLine(const CharacterRecord& record);

// Frame `frame` of the sprite's picture placed at (x, y), in the sprite's
// draw mode; nothing without a sprite.
void DrawSpriteFrameAt(Sprite* sprite, std::int32_t frame, std::int32_t x, std::int32_t y,
                       Surface& surface);
