/*
 * Builds the movie hook table the game calls. Creation needs a display and draws onto its primary
 * surface. Start ignores its result, and deletion is a plain delete. The other hooks are the
 * player's own functions.
 */
#include "movie/movie_player_hooks.h"

#include "engine/display.h"
#include "game/spine/game.h"
#include "game/spine/game_movie.h"
#include "movie/movie_player.h"

namespace {

MoviePlayer* CreatePlayer(Game* game) {
  // Without a display no player is made, and the game gets null instead.
  if (game->display == nullptr) {
    return nullptr;
  }
  return MoviePlayer_Construct(game->hWnd, Display_GetDirectDraw(*game->display),
                               game->display->primary);
}

void StartPlayer(MoviePlayer* player) {
  // A player that did not start ends on its first step.
  MoviePlayer_Start(player);
}

void DeletePlayer(MoviePlayer* player) {
  delete player;
}

}  // namespace

bool RegisterMoviePlayerHooks() {
  return RegisterMovieHooks(MovieHooks{CreatePlayer, MoviePlayer_OpenFile, StartPlayer,
                                       MoviePlayer_UpdateFrame, MoviePlayer_Stop, DeletePlayer});
}
