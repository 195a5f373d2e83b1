#include "battle/battle_rewards.h"

void ResolveVictory(Game*) {}

void DrawBattleRewards(Game*) {}

void DrawLevelUpPanel(Game*) {}
