// A new game from a game that was played: everything it resets, and the one
// party member it starts with.
#include "game/title/new_game.h"

#include <cstring>

#include "engine/anim_script_globals.h"
#include "game/party/game_clock.h"
#include "game/party/save_flags.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/world/field_merchant.h"
#include "game_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

class NewGameTest : public GameTest {
 protected:
  // The clock, merchant, save flags and tables are globals, so they are reset before and after
  // each test to keep tests apart.
  void SetUp() override {
    GameTest::SetUp();
    ResetGameTables();
    GameClock_Reset();
    FieldMerchant_Reset();
    SaveFlags_Reset();
  }
  void TearDown() override {
    ResetGameTables();
    GameClock_Reset();
    FieldMerchant_Reset();
    SaveFlags_Reset();
    GameTest::TearDown();
  }
};

// A heap record at level 9, placed in a party or roster slot that StartNewGame must empty.
CharacterRecord* NewRecord(std::int32_t id) {
  auto* record = new CharacterRecord{};
  record->id = id;
  record->level = 9;
  return record;
}

TEST_F(NewGameTest, ResetsADirtyGameToItsStart) {
  // Every byte of the first table row becomes 0x5A before id, level and slot are set, so the
  // memcmp below also proves that the other fields were copied as they stand.
  std::memset(&g_People[0], 0x5A, sizeof g_People[0]);
  g_People[0].id = 1;
  g_People[0].level = 1;
  g_People[0].formationSlot = 2;
  // A game in progress.
  g_MerchantShop = 3;
  g_TitleNameBonusAvailable = 0;
  g_Config.autoSaveCounter = 8000;
  game_->state = GS_TITLE;
  game_->stateArg = 7;
  game_->bag[0].id = 12;
  game_->bag[0].count = 4;
  // The first and last slots show that the whole bag is reset.
  game_->bag[BAG_SLOT_COUNT - 1].id = 3;
  game_->bag[BAG_SLOT_COUNT - 1].count = 1;
  game_->bag[5].price = 77;
  game_->money = 123;
  game_->leaderIdleTicks = 40;
  game_->eventSerial = 9;
  game_->clockRunning = 0;
  // The clock is set to 15; the new game restarts it at hour 0 with dayTicks 1.
  SetGameClock(game_, 15);
  g_ScreenShakeX = 4;
  g_ScreenShakeY = -3;
  // Party slot 5, both ends of the roster, and the first and last script variables cover each
  // array's full range.
  game_->party[0] = NewRecord(4);
  game_->party[5] = NewRecord(5);
  game_->roster[0] = NewRecord(6);
  game_->roster[ROSTER_SLOT_COUNT - 1] = NewRecord(7);
  g_ScriptVars[0] = 1;
  g_ScriptVars[SCRIPT_VAR_COUNT - 1] = 2;

  StartNewGame(game_);

  EXPECT_EQ(g_MerchantShop, 0);
  EXPECT_EQ(g_TitleNameBonusAvailable, 1);
  EXPECT_EQ(g_Config.autoSaveCounter, 0);
  EXPECT_EQ(game_->state, GS_LOAD_SCENE);
  EXPECT_EQ(game_->stateArg, 0);
  for (int i = 0; i < BAG_SLOT_COUNT; ++i) {
    ASSERT_EQ(game_->bag[static_cast<std::size_t>(i)].id, -1) << "slot " << i;
    ASSERT_EQ(game_->bag[static_cast<std::size_t>(i)].count, 0) << "slot " << i;
  }
  EXPECT_EQ(game_->bag[5].price, 77);  // only id and count are reset
  EXPECT_EQ(game_->money, 2000);
  EXPECT_EQ(game_->leaderIdleTicks, 0);
  EXPECT_EQ(game_->eventSerial, 0);
  EXPECT_EQ(game_->clockRunning, 1);
  EXPECT_EQ(game_->hour, 0);
  EXPECT_EQ(game_->dayTicks, 1);
  EXPECT_EQ(g_ScreenShakeX, 0);
  EXPECT_EQ(g_ScreenShakeY, 0);
  ASSERT_NE(game_->party[0], nullptr);
  // The leader is a byte-for-byte copy of g_People[0], except formationSlot, which becomes 5 even
  // though the row says 2.
  CharacterRecord expected = g_People[0];
  expected.formationSlot = 5;
  EXPECT_EQ(std::memcmp(game_->party[0], &expected, sizeof expected), 0)
      << "the record is the table's row, not raised or equipped";
  // Only one member starts; every other party slot and every roster slot is empty.
  for (int slot = 1; slot < PARTY_SLOT_COUNT; ++slot) {
    EXPECT_EQ(game_->party[slot], nullptr) << "party slot " << slot;
  }
  for (CharacterRecord* record : game_->roster) {
    EXPECT_EQ(record, nullptr);
  }
  for (int i = 0; i < SCRIPT_VAR_COUNT; ++i) {
    ASSERT_EQ(g_ScriptVars[i], 0) << "variable " << i;
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
