/*
 * Keeps teardown steps in a fixed array in registration order; g_StepCount counts the filled
 * leading slots, and RunTeardownSteps calls each of those once without removing any.
 */
#include "game/spine/game_teardown_steps.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

std::array<GameTeardownStep, GAME_TEARDOWN_STEP_CAPACITY> g_Steps{};
int g_StepCount = 0;

}  // namespace

bool RegisterTeardownStep(GameTeardownStep step) {
  const auto end = g_Steps.begin() + g_StepCount;
  // The duplicate search covers only the filled slots.
  if (step == nullptr || g_StepCount == GAME_TEARDOWN_STEP_CAPACITY ||
      std::find(g_Steps.begin(), end, step) != end) {
    return false;
  }
  g_Steps[static_cast<std::size_t>(g_StepCount++)] = step;
  return true;
}

void RunTeardownSteps(Game* game) {
  for (int i = 0; i < g_StepCount; ++i) {
    g_Steps[static_cast<std::size_t>(i)](game);
  }
}

void ResetTeardownSteps() {
  g_Steps.fill(nullptr);
  g_StepCount = 0;
}
