#include "battle/battle_commands.h"

void UpdateBattleCommandUi(Game*) {}

void CancelBattleCommand(Game*) {}
