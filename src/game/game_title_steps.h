#pragma once
// The title module's entry, reached from start-up and from the end of the
// opening movie. Until the title menu exists nothing is built and the title
// state's frames only pace.
class Game;

// Builds the title menu (the caller then sets GS_TITLE).
void Game_EnterTitleMenu(Game* game);
