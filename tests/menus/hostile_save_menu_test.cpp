// A saved game whose records and bag are damaged but of the right size: after
// its load, every page of the party menu is opened and played a few frames,
// where the sanitizers of this build would report any fault.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "datakit/save_writer.h"
#include "game/save/save_load.h"
#include "game/save/save_slot.h"
#include "menus/party_menu_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr int kTabCount = 7;
constexpr int kSlot = 2;

template <typename Record>
Record NoiseRecord(std::mt19937& noise) {
  Record record;
  auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
  for (std::size_t i = 0; i < sizeof record; ++i) {
    bytes[i] = static_cast<std::uint8_t>(noise());
  }
  return record;
}

class HostileSaveMenuTest : public PartyMenuTest {};

TEST_F(HostileSaveMenuTest, EveryPageOfTheMenuTakesDamagedRecordsAndBag) {
  WriteMenuBank();
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Enter(0);
    std::mt19937 noise(seed);
    datakit::SaveState state = datakit::NewSaveState(0, 1, 7, 8);
    state.party.clear();
    for (int i = 0; i < 3; ++i) {
      state.party.push_back(NoiseRecord<CharacterRecord>(noise));
      state.roster.push_back(NoiseRecord<CharacterRecord>(noise));
    }
    for (ItemRecord& item : state.bag) {
      item = NoiseRecord<ItemRecord>(noise);
    }
    ASSERT_TRUE(datakit::WriteSaveSlot(kSlot, state));
    g_SaveSlot = kSlot;
    ASSERT_TRUE(LoadSaveSlotImage(game_, kSlot));
    ASSERT_TRUE(LoadSaveBody(game_, LeaveGameForLoad));
    game_->returnState = GS_FIELD;
    game_->stateArg = kMenuBankText;
    game_->state = GS_ENTER_PARTY_MENU;
    RunGameState(game_);
    ASSERT_EQ(game_->state, GS_PARTY_MENU);
    for (int tab = 0; tab < kTabCount; ++tab) {
      ClickTab(tab);
      for (int frame = 0; frame < 3; ++frame) {
        Frame(0);
      }
    }
    ClosePartyMenu(game_, false);
    UnloadScene(game_);
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
