/*
 * Builds the two files of a save slot from a SaveState: the image file, which is the header
 * followed by a fixed-size thumbnail, and the body file. The body holds, in order, the variables
 * and bag as bare arrays, then count-prefixed lists and the object states of both layers.
 * NewSaveState and RampThumbnail produce starting values that tests then edit, and WriteSaveSlot
 * writes both files under names built from the slot number.
 */
#include "datakit/save_writer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "datakit/byte_writer.h"
#include "platform/file.h"

namespace datakit {

namespace {

// Writes the element count, then each element's raw record bytes.
template <typename Entry>
void Counted(ByteWriter& out, const std::vector<Entry>& entries) {
  out.I32(static_cast<std::int32_t>(entries.size()));
  for (const Entry& entry : entries) {
    out.RecordBytes(entry);
  }
}

// Only one count is written, before the numbers; the cells follow straight after it with no count
// of their own.
void Objects(ByteWriter& out, const MapObjectStates& states) {
  out.I32(static_cast<std::int32_t>(states.numbers.size()));
  for (const std::int32_t number : states.numbers) {
    out.I32(number);
  }
  for (const MapCellPosition& cell : states.cells) {
    out.I32(cell.column);
    out.I32(cell.row);
  }
}

std::string SlotName(int slot, const char* extension) {
  char name[32];
  // The slot is zero-padded to two digits, so slot 3 with "Img" gives save\Save03.Img.
  std::snprintf(name, sizeof name, "save\\Save%02d.%s", slot, extension);
  return name;
}

}  // namespace

SaveState NewSaveState(std::int32_t scene, std::int32_t id, std::int32_t column, std::int32_t row) {
  SaveState state;
  std::memcpy(state.header.magic, SAVE_MAGIC, sizeof state.header.magic);
  state.header.version = SAVE_VERSION;
  state.header.clockRunning = 1;
  state.header.scene = scene;
  state.header.leaderColumn = column;
  state.header.leaderRow = row;
  state.header.leaderLayer = 1;
  state.header.musicId = -1;
  state.header.savedAt = SaveTime{2000, 1, 6, 1, 0, 0, 0, 0};
  ItemRecord free{};
  free.id = -1;
  // 9999 copies of a slot whose id is -1.
  state.bag.assign(9999, free);
  CharacterRecord member{};
  member.id = id;
  state.party.push_back(member);
  return state;
}

std::vector<std::uint16_t> RampThumbnail(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  std::vector<std::uint16_t> pixels(std::size_t{SAVE_THUMB_WIDTH} * SAVE_THUMB_HEIGHT);
  for (std::int32_t y = 0; y < SAVE_THUMB_HEIGHT; ++y) {
    for (std::int32_t x = 0; x < SAVE_THUMB_WIDTH; ++x) {
      // The shade runs from 255 at the top-left down to 128 at the bottom-right; at 480 x 360, x +
      // y reaches 838, and 838 * 128 / 840 is 127. Full red at shade 128 scales to 128, which
      // shifts to 16 in the 5-bit red field.
      const std::int32_t shade = 255 - (x + y) * 128 / (SAVE_THUMB_WIDTH + SAVE_THUMB_HEIGHT);
      const auto scale = [shade](std::uint8_t c) { return c * shade / 255; };
      pixels[static_cast<std::size_t>(y * SAVE_THUMB_WIDTH + x)] = static_cast<std::uint16_t>(
          ((scale(red) >> 3) << 11) | ((scale(green) >> 2) << 5) | (scale(blue) >> 3));
    }
  }
  return pixels;
}

std::vector<std::uint8_t> SaveImageBytes(const SaveState& state) {
  ByteWriter out;
  out.RecordBytes(state.header);
  // A thumbnail shorter than the fixed size is filled out with 0 (black), and any pixels past the
  // fixed size are dropped.
  for (std::size_t i = 0; i < std::size_t{SAVE_THUMB_WIDTH} * SAVE_THUMB_HEIGHT; ++i) {
    out.U16(i < state.thumbnail.size() ? state.thumbnail[i] : 0);
  }
  return out.Data();
}

std::vector<std::uint8_t> SaveBodyBytes(const SaveState& state) {
  ByteWriter out;
  // The variables and the bag are written with no count, so their vector lengths decide the body
  // layout directly.
  for (const std::int32_t value : state.variables) {
    out.I32(value);
  }
  for (const ItemRecord& slot : state.bag) {
    out.RecordBytes(slot);
  }
  Counted(out, state.roster);
  Counted(out, state.party);
  Objects(out, state.objects[0]);
  Objects(out, state.objects[1]);
  Counted(out, state.sprites);
  Counted(out, state.actors);
  return out.Data();
}

bool WriteSaveSlot(int slot, const SaveState& state) {
  // The folder's result is not checked. Because of &&, the body file is written only if the image
  // file was written.
  plat::MakeFolder("save");
  return plat::WriteWholeFile(SlotName(slot, "Img"), SaveImageBytes(state)) &&
         plat::WriteWholeFile(SlotName(slot, "Dat"), SaveBodyBytes(state));
}

}  // namespace datakit
