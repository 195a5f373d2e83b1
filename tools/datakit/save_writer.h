#pragma once
// Save slots: the image file (header and thumbnail) and the body file, from a
// described game state. Counts are written as the vectors hold them; a test
// that wants a hostile body changes the bytes afterwards.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/save/map_object_states.h"
#include "game/save/save_records.h"

namespace datakit {

struct SaveState {
  SaveHeader header{};  // magic "KOVA" and version 9 from NewSaveState
  std::vector<std::int32_t> variables = std::vector<std::int32_t>(10000, 0);
  std::vector<ItemRecord> bag;  // 9,999 slots; NewSaveState leaves them free (id -1)
  std::vector<CharacterRecord> roster;
  std::vector<CharacterRecord> party;
  std::array<MapObjectStates, 2> objects;  // layer A, layer B
  std::vector<SavedSprite> sprites;
  std::vector<SavedActor> actors;
  std::vector<std::uint16_t> thumbnail;  // 480 x 360 RGB 565; empty: black
};

// A state of the given scene with one party member (character `id`), the
// leader on (column, row), the clock running and a free bag.
SaveState NewSaveState(std::int32_t scene, std::int32_t id, std::int32_t column, std::int32_t row);

// A thumbnail drawn by code: a diagonal ramp of the colour, darker toward the
// bottom right.
std::vector<std::uint16_t> RampThumbnail(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

std::vector<std::uint8_t> SaveImageBytes(const SaveState& state);
std::vector<std::uint8_t> SaveBodyBytes(const SaveState& state);
// "save\SaveNN.Img" and "save\SaveNN.Dat", making the folder.
bool WriteSaveSlot(int slot, const SaveState& state);

}  // namespace datakit
