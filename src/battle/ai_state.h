#pragma once
// What the AI scripts remember between instructions, turns and actors: the
// last selection's target and the actors its scan found. One battle at a time.
#include <array>
#include <cstdint>

#include "battle/battle_globals.h"

struct Actor;

// Script variables the scan writes: its living and fallen counts.
inline constexpr int SCRIPT_VAR_AI_LIVING = 9;
inline constexpr int SCRIPT_VAR_AI_FALLEN = 10;

using AiActorSlots = std::array<Actor*, BATTLE_SLOT_COUNT>;

// The target of the last selection; later instructions act on it.
extern Actor* g_AiTarget;
// The scanned side's living actors by formation slot (null: none there).
extern AiActorSlots g_AiSlotTargets;
// The scanned side's living (HP above 0) and fallen actors in battle-list
// order from the front (an actor that leaves is nulled where it stood).
extern AiActorSlots g_AiLivingTargets;
extern AiActorSlots g_AiFallenTargets;

// No target and empty scan lists: at battle entry and exit.
void AiState_Clear();
// Empty scan lists; the target stays until the next selection replaces it.
void AiState_ClearScan();
// Nothing of the AI state points at `actor` any longer (it leaves the
// battle; another actor may later be made at the same address).
void AiState_Forget(const Actor* actor);
