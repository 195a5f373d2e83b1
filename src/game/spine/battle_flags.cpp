#include "game/spine/battle_flags.h"

// Holds the battle escape flag, which starts at 1 and is reset to 1.
std::uint8_t g_EscapeAllowed = 1;

void BattleFlags_Reset() {
  g_EscapeAllowed = 1;
}
