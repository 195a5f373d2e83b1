#include "game/spine/game.h"

#include "engine/input.h"
#include "engine/picture_cache.h"
#include "engine/sound_buffer.h"
#include "game/spine/game_display_steps.h"
#include "game/spine/game_frame.h"
#include "game/spine/game_messages.h"
#include "game/spine/game_movie.h"
#include "game/spine/game_scene_steps.h"
#include "game/spine/game_sound_steps.h"
#include "game/spine/game_table_steps.h"
#include "game/spine/game_teardown_steps.h"
#include "platform/message_box.h"

Game* g_Game = nullptr;

plat::LResult Game::MsgProc(plat::WindowHandle hwnd, std::uint32_t message, plat::WParam wParam,
                            plat::LParam lParam) {
  return Game_MsgProc(this, hwnd, message, wParam, lParam);
}

bool Game::RunFrame() {
  return Game_RunFrame(this);
}

void Game_Construct(Game* game) {
  AppBase_Construct(game);
  TextRes_Construct(&game->textRes);
  g_UiSoundChannel = nullptr;
  g_PictureCache = nullptr;
  // Every device, surface, list, script bank, record pointer and widget pool
  // starts empty (the field groups' initialisers); Game_Init, the entry point
  // and the first state that uses a field give the rest their values.
}

void Game_Destruct(Game* game) {
  // The movie player first: its timer thread must stop before anything goes.
  Game_DeleteMoviePlayer(game);
  // Screens of the libraries above the game that are still open.
  RunTeardownSteps(game);
  Game_FreeCharacterRecords(game);
  Game_FreeSoundChannels(game);
  Game_UnloadScene(game);
  Game_FreeSurfacesAndDisplay(game);
  if (game->input != nullptr) {
    Input_Destruct(game->input);
    delete game->input;
    game->input = nullptr;
  }
  Game_FreeSoundDevice(game);
  TextRes_Destruct(&game->textRes);
}

void Game_MessageBox(Game* game, const char* text) {
  plat::MessageBox(game->hWnd, text, GAME_CAPTION);
}

void Game_SetTimeTintFlag(Game* game, bool on) {
  game->timeTintOn = on ? 1 : 0;
}
