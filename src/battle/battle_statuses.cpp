#include "battle/battle_statuses.h"

void ShowStatusIcon(Game*, Actor&, std::int32_t) {}
