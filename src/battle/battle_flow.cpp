/*
 * Runs the GS_BATTLE state once a frame. The frame's mouse position is copied into the battle
 * pointer globals, then Game.battlePhase picks the set-up, running, leave, reward or level-up
 * step. The three category-toggle callbacks share one helper. Registration ties UpdateBattle to
 * GS_BATTLE and DeleteBattle to the game's teardown.
 */
#include "battle/battle_flow.h"

#include "battle/battle_globals.h"
#include "battle/battle_rewards.h"
#include "battle/battle_tick.h"
#include "engine/toggle_button.h"
#include "game/spine/game.h"
#include "game/spine/game_state_table.h"
#include "game/spine/game_teardown_steps.h"

namespace {

void SelectCategory(int chosen) {
  Game* game = g_Game;
  if (game == nullptr) {
    return;
  }
  // Only the chosen index ends up selected, and missing toggles are skipped. A chosen value
  // outside 0..2 clears all three.
  for (int i = 0; i < BATTLE_CATEGORY_TOGGLES; ++i) {
    if (game->toggles[i] != nullptr) {
      game->toggles[i]->selected = i == chosen ? 1 : 0;
    }
  }
  game->inputBits = 0;
}

}  // namespace

bool UpdateBattle(Game* game) {
  // The pointer is copied before any phase runs, so every phase reads this frame's position.
  g_BattlePointerX = game->mouseX;
  g_BattlePointerY = game->mouseY;
  switch (game->battlePhase) {
    case BS_ENTER:
      return EnterBattle(game);
    case BS_RUNNING:
      BattleTick(game);
      break;
    case BS_LEAVE:
      LeaveBattle(game);
      break;
    case BS_REWARDS:
      DrawBattleRewards(game);
      break;
    case BS_LEVEL_UP:
      DrawLevelUpPanel(game);
      break;
    default:
      break;
  }
  // Every phase except BS_ENTER keeps the state alive, and so does an unknown battlePhase value.
  return true;
}

void OnBattleRadio0() {
  SelectCategory(0);
}

void OnBattleRadio1() {
  SelectCategory(1);
}

void OnBattleRadio2() {
  SelectCategory(2);
}

void RegisterBattleStateHandlers() {
  RegisterGameStateHandler(GS_BATTLE, UpdateBattle);
  RegisterTeardownStep(DeleteBattle);
}
