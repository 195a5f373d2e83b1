#pragma once
// Victory: money, experience, drops, recruits and level-ups. Not built yet:
// a battle without monsters goes on and the reward frames draw nothing.
class Game;

// Every frame of running clock with no monster left.
void ResolveVictory(Game* game);
// The BS_REWARDS and BS_LEVEL_UP frames.
void DrawBattleRewards(Game* game);
void DrawLevelUpPanel(Game* game);
