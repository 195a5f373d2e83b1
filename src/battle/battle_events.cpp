#include "battle/battle_events.h"

std::int32_t ProcessBattleEvents(Game*, Actor&) {
  return 1;
}

bool Actor_HitTest(const Actor&, std::int32_t, std::int32_t) {
  return false;
}

void ShowNumberPopup(Game*, std::int32_t, std::int32_t, std::int32_t) {}
