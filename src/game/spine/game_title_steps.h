#pragma once
// The title module's entry, reached from start-up and from the end of the
// opening movie.
class Game;

// Builds the title menu (the caller then sets GS_TITLE).
void Game_EnterTitleMenu(Game* game);
