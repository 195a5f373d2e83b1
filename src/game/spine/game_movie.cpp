/*
 * Drives the opening movie through operations registered at start-up. StartOpeningMovie creates a
 * player and opens the file named by text 8. In GS_OPENING_MOVIE, UpdateOpeningMovie runs each
 * frame until the movie ends or is skipped; then the player is stopped if needed, destroyed, and
 * the title menu entered. RegisterMovieHooks stores only complete sets, so HaveHooks checks create
 * alone. Without hooks, or on any failure, the title comes at once.
 */
#include "game/spine/game_movie.h"

#include "engine/config_options.h"
#include "engine/input.h"
#include "game/spine/game.h"
#include "game/spine/game_display_steps.h"
#include "game/spine/game_title_steps.h"

namespace {

constexpr int kOpeningMovieText = 8;
// The movie fills the 800x500 band from y 50 to 550 of the 800x600 frame.
constexpr MovieRect kMovieDestination{0, 50, 800, 550};

MovieHooks g_MovieHooks{};

bool HaveHooks() {
  return g_MovieHooks.create != nullptr;
}

void DeletePlayer(Game* game) {
  g_MovieHooks.destroy(game->moviePlayer);
  game->moviePlayer = nullptr;
}

void EnterTitle(Game* game) {
  Game_EnterTitleMenu(game);
  game->state = GS_TITLE;
}

}  // namespace

bool RegisterMovieHooks(const MovieHooks& hooks) {
  if (hooks.create == nullptr || hooks.open == nullptr || hooks.start == nullptr ||
      hooks.updateFrame == nullptr || hooks.stop == nullptr || hooks.destroy == nullptr) {
    return false;
  }
  g_MovieHooks = hooks;
  return true;
}

void ResetMovieHooks() {
  g_MovieHooks = MovieHooks{};
}

bool Game_OpenOpeningMovie(Game* game) {
  game->moviePlayer = HaveHooks() ? g_MovieHooks.create(game) : nullptr;
  if (game->moviePlayer == nullptr) {
    return false;
  }
  const char* fileName = TextRes_GetString(&game->textRes, kOpeningMovieText);
  if (fileName != nullptr && g_MovieHooks.open(game->moviePlayer, fileName)) {
    return true;
  }
  // Deleting here leaves game->moviePlayer null, so later calls see no player.
  DeletePlayer(game);
  return false;
}

void Game_StartOpenedMovie(Game* game) {
  g_MovieHooks.start(game->moviePlayer);
  game->state = GS_OPENING_MOVIE;
}

void StartOpeningMovie(Game* game) {
  if (Game_OpenOpeningMovie(game)) {
    Game_StartOpenedMovie(game);
    return;
  }
  EnterTitle(game);
}

bool UpdateOpeningMovie(Game* game) {
  if (game->moviePlayer == nullptr) {
    EnterTitle(game);
    return true;
  }
  const bool ended = g_MovieHooks.updateFrame(game->moviePlayer, Game_IsFullScreen(game),
                                              kMovieDestination) == MOVIE_ENDED;
  // A right click counts only once PlayMovie is 0, and the ended branch below clears it after the
  // first full play.
  const bool skipped = !ended && (game->inputBits & MB_RIGHT_CLICK) != 0 &&
                       ConfigOptions_GetPlayMovie(&g_Config) == 0;
  if (!ended && !skipped) {
    return true;
  }
  ConfigOptions_SetPlayMovie(&g_Config, 0);
  // An ended movie is not stopped again; a skipped one is stopped before its player is destroyed.
  if (!ended) {
    g_MovieHooks.stop(game->moviePlayer);
  }
  DeletePlayer(game);
  EnterTitle(game);
  return true;
}

void Game_DeleteMoviePlayer(Game* game) {
  if (game->moviePlayer == nullptr) {
    return;
  }
  g_MovieHooks.stop(game->moviePlayer);
  DeletePlayer(game);
}
