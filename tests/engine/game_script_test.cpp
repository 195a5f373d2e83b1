/*
 * Checks the script table: GameScript_Set stores bytes under a number, GameScript_Get returns the
 * entry or null, and GameScript_Word reads 32-bit little-endian words, padding a short last word
 * with zeros. Empty bytes clear an entry, and FreeGameScripts empties them all. TearDown frees the
 * scripts so no entry outlives its test.
 */
#include "engine/game_script.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
namespace QUORVEL_UNITY_FILE {

class GameScriptTest : public testing::Test {
 protected:
  void TearDown() override { FreeGameScripts(); }
};

TEST_F(GameScriptTest, WordsReadAsStoredAndZeroPastTheEnd) {
  const std::uint8_t bytes[] = {0x04, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x10};
  ASSERT_TRUE(GameScript_Set(7, bytes));

  const GameScript* script = GameScript_Get(7);
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->byteLength, 9);
  // Nine bytes round up to three words.
  EXPECT_EQ(script->wordCount, 3);
  EXPECT_EQ(GameScript_Word(script, 0), 4);
  EXPECT_EQ(GameScript_Word(script, 1), -1);
  EXPECT_EQ(GameScript_Word(script, 2), 0x10);  // the missing three bytes read as zero
  EXPECT_EQ(GameScript_Word(script, 3), 0);
  EXPECT_EQ(GameScript_Word(script, -1), 0);
  EXPECT_EQ(GameScript_Word(nullptr, 0), 0);
}

TEST_F(GameScriptTest, NumbersOutsideTheTableAreEmptyAndCannotBeSet) {
  const std::uint8_t bytes[] = {1, 0, 0, 0};
  // Negative numbers, GAME_SCRIPT_COUNT and INT32_MIN are all refused and read as no script.
  for (std::int32_t number : {-1, GAME_SCRIPT_COUNT, INT32_MIN}) {
    EXPECT_FALSE(GameScript_Set(number, bytes)) << number;
    EXPECT_EQ(GameScript_Get(number), nullptr) << number;
  }
  EXPECT_TRUE(GameScript_Set(GAME_SCRIPT_COUNT - 1, bytes));
  EXPECT_NE(GameScript_Get(GAME_SCRIPT_COUNT - 1), nullptr);
}

TEST_F(GameScriptTest, EmptyBytesAndFreeingLeaveNoScript) {
  const std::uint8_t bytes[] = {1, 0, 0, 0};
  ASSERT_TRUE(GameScript_Set(1, bytes));
  ASSERT_TRUE(GameScript_Set(2, bytes));

  // Setting empty bytes succeeds and clears the entry.
  EXPECT_TRUE(GameScript_Set(1, {}));
  EXPECT_EQ(GameScript_Get(1), nullptr);

  FreeGameScripts();
  EXPECT_EQ(GameScript_Get(2), nullptr);
  EXPECT_EQ(g_GameScript[2].words, nullptr);
  EXPECT_EQ(g_GameScript[2].byteLength, 0);
}

// Counts table entries with any field still set, so a free that missed a pointer, length or count
// shows up.
std::int32_t CountHeldEntries() {
  std::int32_t held = 0;
  for (const GameScript& script : g_GameScript) {
    held += script.words != nullptr || script.byteLength != 0 || script.wordCount != 0;
  }
  return held;
}

// The free finds every script however the numbers lie: both ends of the
// table, neighbours across a 64-number boundary, a number set twice, one
// emptied and set again, and scripts set after an earlier free.
TEST_F(GameScriptTest, FreeingEmptiesEveryScriptGiven) {
  const std::uint8_t bytes[] = {1, 0, 0, 0};
  const std::int32_t numbers[] = {0, 63, 64, 127, 900, 30001, GAME_SCRIPT_COUNT - 1};
  for (int round = 0; round < 2; ++round) {
    for (const std::int32_t number : numbers) {
      ASSERT_TRUE(GameScript_Set(number, bytes));
    }
    // Setting a number again and clearing then resetting another must leave nothing behind after
    // the free.
    ASSERT_TRUE(GameScript_Set(64, bytes));
    ASSERT_TRUE(GameScript_Set(900, {}));
    ASSERT_TRUE(GameScript_Set(900, bytes));

    FreeGameScripts();
    for (const std::int32_t number : numbers) {
      EXPECT_EQ(GameScript_Get(number), nullptr) << round << " " << number;
      EXPECT_EQ(g_GameScript[static_cast<std::size_t>(number)].byteLength, 0) << number;
    }
    EXPECT_EQ(CountHeldEntries(), 0) << round;  // nor anything else
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
