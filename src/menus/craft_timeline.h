#pragma once
// The crafting screens' confirm countdown and leaving. Confirm sets the
// countdown to 2000 and restarts the crafting animation (anim 13), which runs
// from 20 frames later until it has played to its end; then the result is
// computed and the countdown jumps to 2. At 1 the frame drawn so far is kept
// in the scene surface for the naming phase, which begins at 0. An anim 13
// that cannot play (missing, or its picture without frames) counts as ended.
#include <cstdint>

#include "menus/craft_slots.h"

class Game;

inline constexpr std::int32_t CRAFT_COUNTDOWN_START = 2000;
inline constexpr std::int32_t CRAFT_ANIM_FROM = 1980;  // anim 13 runs below this
inline constexpr int CRAFT_ANIM_WIDGET = 13;
inline constexpr int CRAFT_RESULT_LABEL = 15;
inline constexpr std::int32_t CRAFT_FADE_IN_START = 33;
inline constexpr std::int32_t CRAFT_BURST_START = 128;

// Confirm: the countdown starts, the naming line and typed queue are cleared
// and anim 13 restarts.
void CraftTimeline_Start(Game* game);

// One select-phase frame of a running countdown (nothing while it is 0).
void CraftTimeline_Step(Game* game, CraftScreen screen);

// Leaving a screen: every placed item goes back to the bag, the party menu
// comes back and anim 13 is deleted (its pool slot emptied with it).
void CraftScreen_Leave(Game* game);
