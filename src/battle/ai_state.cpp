/*
 * Holds the AI's shared target and scan lists. AiState_Clear resets all of it, AiState_ClearScan
 * only the three lists, and AiState_Forget nulls each pointer equal to a departing actor, wherever
 * it sits.
 */
#include "battle/ai_state.h"

Actor* g_AiTarget = nullptr;
AiActorSlots g_AiSlotTargets{};
AiActorSlots g_AiLivingTargets{};
AiActorSlots g_AiFallenTargets{};

void AiState_Clear() {
  g_AiTarget = nullptr;
  AiState_ClearScan();
}

void AiState_ClearScan() {
  g_AiSlotTargets.fill(nullptr);
  g_AiLivingTargets.fill(nullptr);
  g_AiFallenTargets.fill(nullptr);
}

void AiState_Forget(const Actor* actor) {
  if (g_AiTarget == actor) {
    g_AiTarget = nullptr;
  }
  for (AiActorSlots* list : {&g_AiSlotTargets, &g_AiLivingTargets, &g_AiFallenTargets}) {
    for (Actor*& entry : *list) {
      if (entry == actor) {
        entry = nullptr;
      }
    }
  }
}
