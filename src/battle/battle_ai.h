#pragma once
// Computer-controlled actors and their AI scripts. Not built yet: a ready
// monster or auto-battling member waits.
class Game;

// One computer-controlled turn of the battle list's cursor actor.
void AiTakeTurn(Game* game);
