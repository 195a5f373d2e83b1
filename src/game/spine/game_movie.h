#pragma once
// The opening movie as the game drives it: created and opened at start, one
// update a frame in GS_OPENING_MOVIE, then the title menu. The player itself
// lives in the movie library, above this one, so the program registers its
// operations here at start-up; without them no movie opens and the title
// comes at once.
class Game;
struct MoviePlayer;

// MoviePlayer_UpdateFrame's result once the movie has ended.
inline constexpr int MOVIE_ENDED = -1;

struct MovieRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct MovieHooks {
  // A new player for the game's window, display and primary surface; null when
  // it cannot be made.
  MoviePlayer* (*create)(Game* game);
  bool (*open)(MoviePlayer* player, const char* fileName);
  void (*start)(MoviePlayer* player);
  // Draws the frame due into `destination`; MOVIE_ENDED when the movie is over.
  int (*updateFrame)(MoviePlayer* player, bool fullScreen, const MovieRect& destination);
  void (*stop)(MoviePlayer* player);
  void (*destroy)(MoviePlayer* player);
};

// False (nothing registered) unless every operation is given.
bool RegisterMovieHooks(const MovieHooks& hooks);
void ResetMovieHooks();

// A new Game.moviePlayer with the movie named by text 8 open in it. False,
// with no player left, when no player can be made or the file does not open.
bool Game_OpenOpeningMovie(Game* game);
// Starts the opened movie and enters GS_OPENING_MOVIE.
void Game_StartOpenedMovie(Game* game);

// Entry point: creates the player and opens the movie named by text 8. Opened:
// starts it and enters GS_OPENING_MOVIE. Otherwise deletes the player, builds
// the title menu and enters GS_TITLE.
void StartOpeningMovie(Game* game);

// Handler of GS_OPENING_MOVIE. A right click skips the movie only once the
// PlayMovie setting has been cleared (the movie has played through once).
bool UpdateOpeningMovie(Game* game);

// Stops and deletes Game.moviePlayer when there is one.
void Game_DeleteMoviePlayer(Game* game);
