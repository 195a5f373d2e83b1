#pragma once
// The command ring, menus and HUD of the running battle. Not built yet: no
// ring opens and a right click cancels nothing.
class Game;

// The ring, the party panels and the open menu, once a frame after the actors.
void UpdateBattleCommandUi(Game* game);
// A right click: backs out of the ring, a menu or a target choice.
void CancelBattleCommand(Game* game);
