#include "battle/battle_actions.h"

void ExecuteBattleAction(Game*, Actor&) {}
