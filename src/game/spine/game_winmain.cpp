/*
 * Runs the program from start to exit: it checks the CPU, builds and initialises g_Game, loads
 * fonts and tables, starts the opening movie and loops on RunFrame. It then releases the game
 * first, the tables next and the fonts last.
 */
#include "game/spine/game_winmain.h"

#include "engine/config_options.h"
#include "game/spine/game.h"
#include "game/spine/game_display_steps.h"
#include "game/spine/game_font_steps.h"
#include "game/spine/game_movie.h"
#include "game/spine/game_table_steps.h"
#include "platform/cpu.h"
#include "platform/message_box.h"

namespace {

// Game_Destruct runs before delete, so the game's resources are released while the object still
// exists; nulling g_Game leaves no dangling global.
void DeleteGame() {
  Game_Destruct(g_Game);
  delete g_Game;
  g_Game = nullptr;
}

}  // namespace

int WinMain() {
  if (!plat::CpuHasMmx()) {
    plat::MessageBox(nullptr,
                     "\xB9\x43\xC0\xB8\xBB\xDD\xAD\x6E\xA6\x62\xA4\xE4\xB4\xA9MMX\xAB\xFC\xA5\x4F"
                     "\xAA\xBA\xB9\x71\xB8\xA3\xA4\x7E\xAF\xE0\xB0\xF5\xA6\xE6"
                     /* 遊戲需要在支援MMX指令的電腦才能執行 */,
                     GAME_CAPTION);
    return 0;
  }
  // The command line is not interpreted.
  Game_WarmUpRandom();
  g_Game = new Game;
  Game_Construct(g_Game);
  if (!Game_Init(g_Game, g_Config.gameName, false)) {
    // Start-up stops here; what was made is released so nothing leaks.
    DeleteGame();
    return 0;
  }
  Game_SelectPixelFuncs(g_Game);
  Game_LoadFonts(g_Game);
  Game_LoadTables();
  StartOpeningMovie(g_Game);
  // The body is empty because RunFrame does the frame's work; the loop ends on its first false
  // result.
  while (g_Game->RunFrame()) {
  }
  DeleteGame();
  Game_FreeTables();
  Game_FreeFonts();
  return 0;
}
