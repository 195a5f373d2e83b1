#include "battle/battle_ai.h"

void AiTakeTurn(Game*) {}
