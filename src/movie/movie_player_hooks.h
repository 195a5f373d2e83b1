#pragma once
// Hands the game the movie player's operations (the game sits below the movie
// library and reaches the player only through its movie hooks).
//
// False when the hooks were refused.
bool RegisterMoviePlayerHooks();
