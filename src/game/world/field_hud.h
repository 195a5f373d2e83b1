#pragma once
// What the field draws over the world: the HUD's button and label, the
// money, the vigor gauge (outdoors) and the clock face.
#include <cstdint>

class Game;
struct Surface;

// Text of the money's unit, drawn after the amount.
inline constexpr std::int32_t FIELD_MONEY_UNIT_TEXT = 995;

// The HUD button again over the world, the label, the money and the clock.
void DrawFieldHud(Game* game);

// Outdoors, with the leader's level in the vigor table and a positive
// maximum: the gauge and its fill for the leader's vigor, then the vigor
// drained while the leader runs or refilled otherwise. Else nothing.
void UpdateVigorGauge(Game* game);
// The fill's first row: 128 rows for no vigor, 0 for a full gauge.
std::int32_t VigorFillRow(std::int64_t vigor, std::int64_t maxVigor);

// The clock sprite's face with the hand and the day-half marker of the hour
// Game.dayTicks is in; an hour outside the day draws the face alone.
void DrawGameClock(Game* game);
