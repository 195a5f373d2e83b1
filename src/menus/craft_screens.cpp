/*
 * Maps the three crafting game states to one dispatcher that reads Game.craftPhase each frame and
 * runs the select or naming frame with that screen's layout. The per-phase entry points skip the
 * phase check and run their phase directly. Every handler returns true, including for an unknown
 * phase, where nothing runs.
 */
#include "menus/craft_screens.h"

#include "game/spine/game.h"
#include "game/spine/game_state_table.h"
#include "menus/craft_screen_layout.h"
#include "menus/craft_screen_naming.h"
#include "menus/craft_screen_select.h"

namespace {

enum : int { kSelectPhase = 0, kNamingPhase = 1 };

bool Select(Game* game, CraftScreen screen) {
  CraftSelect_RunFrame(game, CraftScreenLayoutOf(screen));
  return true;
}

bool Naming(Game* game, CraftScreen screen) {
  CraftNaming_RunFrame(game, CraftScreenLayoutOf(screen));
  return true;
}

bool RunScreen(Game* game, CraftScreen screen) {
  if (game->craftPhase == kSelectPhase) {
    return Select(game, screen);
  }
  if (game->craftPhase == kNamingPhase) {
    return Naming(game, screen);
  }
  return true;
}

}  // namespace

bool RunForgeScreen(Game* game) {
  return RunScreen(game, CraftScreen::Forge);
}
bool RunCraftScreenB(Game* game) {
  return RunScreen(game, CraftScreen::B);
}
bool RunCraftScreenC(Game* game) {
  return RunScreen(game, CraftScreen::C);
}

bool RunForgeSelect(Game* game) {
  return Select(game, CraftScreen::Forge);
}
bool RunCraftSelectB(Game* game) {
  return Select(game, CraftScreen::B);
}
bool RunCraftSelectC(Game* game) {
  return Select(game, CraftScreen::C);
}
bool RunForgeNaming(Game* game) {
  return Naming(game, CraftScreen::Forge);
}
bool RunCraftNamingB(Game* game) {
  return Naming(game, CraftScreen::B);
}
bool RunCraftNamingC(Game* game) {
  return Naming(game, CraftScreen::C);
}

// Only the whole-screen handlers are registered here, not the per-phase ones.
void RegisterCraftStateHandlers() {
  RegisterGameStateHandler(GS_FORGE, RunForgeScreen);
  RegisterGameStateHandler(GS_CRAFT_B, RunCraftScreenB);
  RegisterGameStateHandler(GS_CRAFT_C, RunCraftScreenC);
}
