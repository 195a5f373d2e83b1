/*
 * Defines the selected slot, its header and that header's validity, and resets all three.
 */
#include "game/save/save_slot.h"

std::int32_t g_SaveSlot = 0;
SaveHeader g_SaveHeader{};
std::uint8_t g_SaveHeaderValid = 0;

void SaveSlot_Reset() {
  g_SaveSlot = 0;
  g_SaveHeader = SaveHeader{};
  g_SaveHeaderValid = 0;
}
