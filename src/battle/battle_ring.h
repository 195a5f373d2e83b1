#pragma once
// The command ring of the selected member (four buttons around a centre) and
// the six party panels: their slide-in from off screen, drawn by animation
// scripts of the program's own that leave afterimages behind the buttons, and
// their hiding off screen.
#include <array>
#include <cstdint>

#include "battle/battle_globals.h"

class Game;
struct Actor;

// Pool entries of the ring buttons.
inline constexpr int RING_MAGIC_BUTTON = 0;
inline constexpr int RING_ESCAPE_BUTTON = 1;
inline constexpr int RING_ITEM_BUTTON = 2;
inline constexpr int RING_ATTACK_BUTTON = 3;
inline constexpr int RING_BUTTON_COUNT = 4;
// Where the widgets go when hidden.
inline constexpr std::int32_t RING_HIDDEN_POS = 1000;

// Start and end positions of the slides, by pool entry.
extern const std::array<BattlePoint, RING_BUTTON_COUNT> g_RingButtonStarts;
extern const std::array<BattlePoint, RING_BUTTON_COUNT> g_RingButtonEnds;
extern const std::array<BattlePoint, BATTLE_SLOT_COUNT> g_PanelStarts;

// Game.ringOpen := 1; the ring buttons and the panels slide in.
void OpenBattleCommandRing(Game* game);
// The ring buttons back to their starts with their slides restarted (the
// panels stay).
void SlideInRingButtons(Game* game);
// Ring buttons and panels to (1000, 1000).
void HideMenuWidgets(Game* game);

// The selected member when it has a record; null otherwise (nobody
// selected, or the selection went with its actor).
Actor* SelectedMember(Game* game);
// A command was chosen: ring and menu closed, the member picks its target
// (AS_TARGETING), the widgets hidden.
void BeginTargeting(Game* game, Actor& member);
