/*
 * Runs one frame of the current game state by picking a handler: the library's built-in handlers
 * for battle start and end, idle and the opening movie come first, and g_Registered supplies the
 * rest. Registration refuses those states and GS_QUIT, so a registered handler never shadows a
 * built-in one.
 */
#include "game/spine/game_state_table.h"

#include "game/spine/game.h"
#include "game/spine/game_movie.h"

namespace {

bool StartBattle(Game* game) {
  // Each battle starts from phase 0.
  game->battlePhase = 0;
  game->state = GS_BATTLE;
  return true;
}

bool EndBattle(Game* game) {
  game->state = GS_FIELD;
  return true;
}

bool StayIdle(Game*) {
  return true;
}

// The game library's own handlers; GS_QUIT is answered by RunGameState itself.
GameStateHandler BuiltInHandler(int state) {
  switch (state) {
    case GS_BATTLE_START:
      return StartBattle;
    case GS_BATTLE_END:
      return EndBattle;
    case GS_IDLE:
      return StayIdle;
    case GS_OPENING_MOVIE:
      return UpdateOpeningMovie;
    default:
      return nullptr;
  }
}

GameStateHandler g_Registered[GAME_STATE_COUNT] = {};

}  // namespace

bool RegisterGameStateHandler(int state, GameStateHandler handler) {
  // A null handler passes these checks and empties the slot, so passing nullptr clears a
  // registration.
  if (state < 0 || state >= GAME_STATE_COUNT || state == GS_QUIT || BuiltInHandler(state)) {
    return false;
  }
  g_Registered[state] = handler;
  return true;
}

void ResetGameStateHandlers() {
  for (GameStateHandler& handler : g_Registered) {
    handler = nullptr;
  }
}

bool RunGameState(Game* game) {
  const int state = game->state;
  if (state == GS_QUIT) {
    return false;
  }
  if (state < 0 || state >= GAME_STATE_COUNT) {
    return true;
  }
  GameStateHandler handler = BuiltInHandler(state);
  if (handler == nullptr) {
    handler = g_Registered[state];
  }
  // A state with no handler skips the call, and only GS_BATTLE acts on a false result.
  if (handler != nullptr && !handler(game) && state == GS_BATTLE) {
    game->state = GS_BATTLE_END;
  }
  return true;
}
