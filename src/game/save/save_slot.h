#pragma once
// save/: the save files and what they keep. The record layouts
// (save_records), the selected slot and its header (save_slot), the files'
// names and their recovery (save_paths), the image and body bytes
// (save_image, save_body), the writer and the readers (save_write,
// save_load), the lists of live event objects (map_object_states) and the
// in-game slot screens with the slot list they share with the title
// (slot_screens, slot_list).
//
// The slot the save and load screens have selected and the header they show.
#include <cstdint>

#include "game/save/save_records.h"

// The selected slot, 0-9.
extern std::int32_t g_SaveSlot;
// The header of the selected slot (or of the slot saved last).
extern SaveHeader g_SaveHeader;
// 1 while g_SaveHeader holds the header of an existing slot image.
extern std::uint8_t g_SaveHeaderValid;

// Slot 0, a zero header, not valid (tests, a fresh start).
void SaveSlot_Reset();
