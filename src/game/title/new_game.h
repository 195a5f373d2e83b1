#pragma once
// title/: the title screens and the new game. The title menu, its options
// screen and what they share (title_menu, title_options, title_screen), their
// state handlers (title_states), and the reset a new game starts from (new_game).
//
// What a new game starts from. The title menu leaves itself first; this then
// asks for scene 0 and resets every part of the game in progress.
class Game;

inline constexpr int NEW_GAME_MONEY = 2000;
inline constexpr int NEW_GAME_FORMATION_SLOT = 5;

// Scene 0 asked for (GS_LOAD_SCENE); the bag emptied (every id -1, count 0);
// money 2000; idle ticks and event serial 0; the clock at hour 0 and running;
// no screen shake; every party and roster record deleted, then party slot 0 a
// copy of g_People row 0 as the table stores it, on formation slot 5; every
// script variable 0; the merchant request cleared, the title-name bonus
// available, the auto-save count restarted.
void StartNewGame(Game* game);
