// Save images: the slot's image file read as the slot screens read it (the
// header, then the thumbnail into the preview surface), then the selected
// slot's header and preview drawn as the screens draw them.
//
// Input: the image file.
#include "datakit/save_writer.h"
#include "game/save/save_load.h"
#include "game/save/save_paths.h"
#include "game/save/save_slot.h"
#include "game/save/slot_list.h"
#include "game/spine/game.h"
#include "game/world/field_frame.h"
#include "platform/file.h"
#include "targets/fuzz_display.h"
#include "targets/fuzz_game.h"
#include "targets/fuzz_target.h"

namespace {

constexpr int kImageSlot = 3;

// The preview surface the image is read into, with the snapshot the screens
// take with it, made once on a fresh game and kept for every input's game.
void KeepFieldSnapshot() {
  Game* game = FuzzGame_Begin();
  TakeFieldSnapshot(game);
  FuzzDisplay_KeepFieldSnapshot(game);
  FuzzGame_End(game);
}

void InitializeSaveImage() {
  FuzzGame_Initialize();
  plat::MakeFolder(SAVE_FOLDER);
  KeepFieldSnapshot();
}

bool RunSaveImage(std::span<const std::uint8_t> input) {
  plat::WriteWholeFile(SaveImageName(kImageSlot), input);
  Game* game = FuzzGame_Begin();
  g_SaveSlot = kImageSlot;
  const bool accepted = LoadSaveSlotImage(game, kImageSlot);
  DrawSaveSlotList(game, SlotScreenButtons{0, 10, 11});
  SaveSlot_Reset();
  FuzzGame_End(game);
  return accepted;
}

std::vector<FuzzSeed> SaveImageSeeds() {
  datakit::SaveState state = datakit::NewSaveState(0, 1, 3, 2);
  state.header.money = 1234;
  state.thumbnail = datakit::RampThumbnail(200, 120, 40);
  std::vector<std::uint8_t> whole = datakit::SaveImageBytes(state);
  std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + SAVE_HEADER_SIZE + 999);
  return {whole, cut};
}

}  // namespace

extern const FuzzTarget FUZZ_SAVE_IMAGE{"save_image", InitializeSaveImage, RunSaveImage,
                                        SaveImageSeeds};
