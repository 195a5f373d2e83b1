#pragma once
// The game states and the game object's state group. Each frame runs the
// handler of the current state (see game_state_table.h); handlers switch
// states by writing Game.state, which takes effect on the next frame.
#include <cstdint>

enum GameState : std::int32_t {
  GS_FIELD = 0,
  // 1 has no name and no handler; its frame only paces.
  GS_BATTLE_START = 2,
  GS_BATTLE = 3,
  GS_BATTLE_END = 4,
  GS_LOAD_SCENE = 5,
  GS_UNLOAD_SCENE = 6,
  GS_TITLE = 7,
  GS_RETURN_TO_TITLE = 8,
  GS_QUIT = 9,
  GS_TITLE_LOAD = 10,
  GS_ENTER_TITLE_LOAD = 11,
  GS_ENTER_SHOP = 12,
  GS_ENTER_TITLE_OPTIONS = 13,
  GS_TITLE_OPTIONS = 14,
  GS_ENTER_OPTIONS = 15,
  GS_OPTIONS = 16,
  GS_ENTER_SAVE = 17,
  GS_ENTER_LOAD = 18,
  GS_SAVE = 19,
  GS_LOAD = 20,
  GS_SHOP = 21,
  GS_ENTER_PARTY_MENU = 22,
  GS_PARTY_MENU = 23,
  GS_FORGE = 24,
  GS_CRAFT_B = 25,
  GS_CRAFT_C = 26,
  GS_IDLE = 27,
  GS_OPENING_MOVIE = 28,
  GS_PICTURE_SHOW = 29,
  GS_START_PICTURE_SHOW = 30,
};

inline constexpr int GAME_STATE_COUNT = 31;

struct GameStateFields {
  std::int32_t state = GS_FIELD;
  std::int32_t returnState = GS_FIELD;  // where a shop or the party menu goes back to
  // Non-zero while the window is active; frames run only then.
  std::int32_t active = 0;
};
