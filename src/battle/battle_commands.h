#pragma once
// The command ring, the party panels and the menus of the running battle:
// the ring opens around a selected ready member, its four buttons attack,
// open the item or the magic menu, or try to escape, and a right click backs
// out of a target choice, a menu or the ring.
class Game;

// The ring, the party panels and the open menu, once a frame after the actors.
void UpdateBattleCommandUi(Game* game);
// The ring's four commands, acting once a button's press has ended
// (BTN_RELEASED); a sealed command, or one without a selected member, does
// nothing.
void HandleBattleCommands(Game* game);
// A right click: backs out of the target choice (the ring reopens in the
// same frame), else closes the menu (the ring slides in again), else closes
// the ring and lets the clock run. The command requester is forgotten.
void CancelBattleCommand(Game* game);

// The chance in percent that an allowed escape succeeds.
inline constexpr int g_EscapeChance = 50;
