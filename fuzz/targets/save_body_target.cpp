// Save bodies: a saved game resumed from the title as the load screen resumes
// it (the header checked, the body read whole, checked and taken apart, the
// fixed scene built from it), one field frame played, the party menu opened
// on each tab and a battle played a few frames with the loaded party and bag,
// the scene entered again as a scene change enters it, and left.
//
// Input: the 256-byte header (written as the slot's image, without a
// thumbnail), then the body from its roster count on. The variables and the
// bag in front of that count are fixed (every variable 0, a free bag): they
// are plain arrays, and two megabytes of them would only slow the fuzzer.
#include <algorithm>

#include "datakit/map_writer.h"
#include "datakit/save_writer.h"
#include "game/save/save_load.h"
#include "game/save/save_paths.h"
#include "game/save/save_records.h"
#include "game/save/save_slot.h"
#include "game/spine/game.h"
#include "game/title/title_load.h"
#include "game/world/scene.h"
#include "platform/file.h"
#include "targets/fuzz_game.h"
#include "targets/fuzz_party.h"
#include "targets/fuzz_scene.h"
#include "targets/fuzz_target.h"

namespace {

constexpr int kBodySlot = 4;
constexpr std::size_t kFixedBytes = SAVE_VARS_BYTES + SAVE_BAG_BYTES;

std::vector<std::uint8_t> g_Body;  // the fixed bytes, then the input's

datakit::SaveState SeedState() {
  datakit::SaveState state = datakit::NewSaveState(0, 1, 3, 2);
  state.party.front().hp = 40;
  return state;
}

// The battle's pointer input, drawn from the input itself so that a finding
// replays alone.
std::uint32_t InputSeed(std::span<const std::uint8_t> input) {
  std::uint32_t hash = 2166136261U;
  for (const std::uint8_t byte : input) {
    hash = (hash ^ byte) * 16777619U;
  }
  return hash;
}

void InitializeSaveBody() {
  FuzzGame_InitializeWith(FuzzParty_WriteFiles);
  plat::MakeFolder(SAVE_FOLDER);
  plat::MakeFolder("map");
  FuzzScene_WriteBank();
  datakit::WriteMapFile("map\\scene.map", FuzzScene_Map(MAP_OBJECTS_5_WORDS));
  const std::vector<std::uint8_t> body = datakit::SaveBodyBytes(SeedState());
  g_Body.assign(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(kFixedBytes));
}

bool RunSaveBody(std::span<const std::uint8_t> input) {
  const std::size_t headerBytes = std::min(input.size(), SAVE_HEADER_SIZE);
  plat::WriteWholeFile(SaveImageName(kBodySlot), input.first(headerBytes));
  g_Body.resize(kFixedBytes);
  g_Body.insert(g_Body.end(), input.begin() + static_cast<std::ptrdiff_t>(headerBytes),
                input.end());
  plat::WriteWholeFile(SaveBodyName(kBodySlot), g_Body);

  Game* game = FuzzGame_BeginBeforeScene();
  FuzzParty_LoadTables();
  FuzzScene_SetRow(game);
  g_SaveSlot = kBodySlot;
  bool accepted = false;
  if (LoadSaveSlotImage(game, kBodySlot)) {
    accepted = LoadSaveBody(game, LeaveLoadGameScreen);
  }
  // A refused save is refused before the load screen is left: no scene was
  // built, so there is none to leave either.
  if (accepted) {
    if (game->mapView != nullptr) {
      FuzzScene_PlayFrame(game, 0);
      if (game->state == GS_FIELD && game->mapView != nullptr) {
        FuzzParty_VisitMenuTabs(game);
        FuzzParty_PlayBattle(game, InputSeed(input));
      }
      // One scene change, which shows the loading picture of the loaded base.
      UnloadScene(game);
      game->stateArg = g_CurrentScene;
      LoadScene(game);
    }
    UnloadScene(game);
  }
  SaveSlot_Reset();
  FuzzGame_End(game);
  return accepted;
}

// A seed: the header, then the body after the fixed bytes.
FuzzSeed Seed(const datakit::SaveState& state) {
  const std::vector<std::uint8_t> image = datakit::SaveImageBytes(state);
  const std::vector<std::uint8_t> body = datakit::SaveBodyBytes(state);
  FuzzSeed seed(SAVE_HEADER_SIZE + (body.size() - kFixedBytes));
  const auto rest = std::copy_n(image.begin(), SAVE_HEADER_SIZE, seed.begin());
  std::copy(body.begin() + static_cast<std::ptrdiff_t>(kFixedBytes), body.end(), rest);
  return seed;
}

std::vector<FuzzSeed> SaveBodySeeds() {
  datakit::SaveState plain = SeedState();
  datakit::SaveState busy = SeedState();
  busy.roster.push_back(busy.party.front());
  busy.roster.back().id = 2;
  SavedSprite sprite{};
  sprite.id = 7;
  sprite.picture = FUZZ_BOX_PICTURE;
  sprite.script = -1;
  sprite.layer = 2;
  busy.sprites = {sprite};
  SavedActor actor{};
  actor.labelTextId = FUZZ_TEXT;
  busy.actors = {actor};
  return {Seed(plain), Seed(busy)};
}

}  // namespace

extern const FuzzTarget FUZZ_SAVE_BODY{"save_body", InitializeSaveBody, RunSaveBody, SaveBodySeeds};
