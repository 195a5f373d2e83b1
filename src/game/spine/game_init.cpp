/*
 * Builds, in order, the window, display, surfaces, mouse input, first text file, sound, start
 * gamma and music volume. Game_Init chains the steps and stops at the first one that fails,
 * showing a message box for that step. Nothing made before a failure is released here.
 */
#include "engine/input.h"
#include "engine/log.h"
#include "game/spine/game.h"
#include "game/spine/game_display_steps.h"
#include "game/spine/game_messages.h"
#include "game/spine/game_sound_steps.h"

namespace {

// The window asked for; the platform covers the desktop with it and scales
// the 800x600 frame into it.
constexpr int kWindowWidth = 805;
constexpr int kWindowHeight = 625;

bool CreateInput(Game* game) {
  game->input = new Input;
  Input_Construct(game->input, game->hWnd);
  // Non-exclusive background access reads the mouse even while the window is not in the
  // foreground, without taking the device from other programs.
  if (!Input_InitMouse(game->input, plat::DISCL_NONEXCLUSIVE | plat::DISCL_BACKGROUND)) {
    Log_Printf(&g_Log, "Init DirectInput Mouse Device Error\n");
    Game_MessageBox(game, "\xB7\xC6\xB9\xAB\xB8\xCB\xB8\x6D\xAB\xD8\xA5\xDF\xA5\xA2\xB1\xD1"
                    /* 滑鼠裝置建立失敗 */);
    return false;
  }
  Log_Printf(&g_Log, "Init DirectInput Mouse Device .....OK\n");
  return true;
}

}  // namespace

bool Game_Init(Game* game, const char* title, bool windowed) {
  if (!Game_OpenWindow(game, title)) {
    return false;
  }
  if (!Game_CreateDisplay(game, windowed)) {
    Game_MessageBox(game, "\xC3\xB8\xB9\xCF\xB8\xCB\xB8\x6D\xAB\xD8\xA5\xDF\xA5\xA2\xB1\xD1"
                    /* 繪圖裝置建立失敗 */);
    return false;
  }
  Game_AttachSurfaces(game);
  return Game_InitAfterDisplay(game);
}

bool Game_OpenWindow(Game* game, const char* title) {
  if (!AppBase_CreateWindow(game, title, kWindowWidth, kWindowHeight, MainWndProc)) {
    Game_MessageBox(game, "\xB9\x43\xC0\xB8\xB5\xF8\xB5\xA1\xAB\xD8\xA5\xDF\xA5\xA2\xB1\xD1"
                    /* 遊戲視窗建立失敗 */);
    return false;
  }
  return true;
}

bool Game_InitAfterDisplay(Game* game) {
  game->timeTintOn = 0;
  game->inputBits = 0;
  // Input needs the window handle from Game_OpenWindow, and a mouse failure returns before the
  // text file, sound, gamma and volume are set.
  if (!CreateInput(game)) {
    return false;
  }
  game->textResIndex = 0;
  game->loadingPictureBase = 0;
  // Text file 0 becomes the current text file here; later steps, such as opening the movie and
  // loading fonts, read from game->textRes.
  TextRes_Load(&game->textRes, TextResFileName(0));
  Game_InitSound(game);
  Game_ApplyStartGamma(game);
  Game_ApplyStartVolume(game);
  return true;
}
