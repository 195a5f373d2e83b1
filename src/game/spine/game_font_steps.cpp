#include "game/spine/game_font_steps.h"

#include "engine/fonts.h"
#include "engine/text_res.h"
#include "game/spine/game.h"

namespace {

// Resource texts are read from whichever text file the game has current.
const char* GameText(int textId) {
  return g_Game != nullptr ? TextRes_GetString(&g_Game->textRes, textId) : nullptr;
}

}  // namespace

void Game_LoadFonts(Game*) {
  LoadFonts(GameText);
}

void Game_FreeFonts() {
  FreeFonts();
}
