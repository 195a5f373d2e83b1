/*
 * Checks LoadGameScript on files built with the data kit's GameScript writer, under the shared
 * GameTablesTest fixture. The file holds a length in bytes for each script, then the bytes of each
 * non-empty script one after another. The tests look at lengths, word reads, zero padding, and
 * which scripts are kept when the file is cut short.
 */
#include <gtest/gtest.h>

#include "datakit/tables/game_script_writer.h"
#include "datakit/tables/table_writer.h"
#include "engine/game_script.h"
#include "game/tables/table_loaders.h"
#include "game/tables/tables_fixture.h"
#include "platform/file.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The loader is given this .txt name, as every table loader is.
constexpr char kGameScriptTxt[] = "_Debug\\GameScript.txt";

using GameScriptLoaderTest = GameTablesTest;

TEST_F(GameScriptLoaderTest, LengthsInBytesAndEmptyScriptsTakeNoBytes) {
  datakit::GameScriptFile file;
  const std::uint8_t first[] = {1, 0, 0, 0, 2, 0, 0, 0};
  // Little-endian bytes of -2.
  const std::uint8_t fourth[] = {0xFE, 0xFF, 0xFF, 0xFF};
  file.SetBytes(0, first);
  file.SetLength(1, 0);
  // Zero and negative lengths both mean no script and take no bytes from the data behind them.
  file.SetLength(2, -5);
  file.SetBytes(3, fourth);
  ASSERT_TRUE(datakit::WriteGameScript("", file));

  EXPECT_TRUE(LoadGameScript(kGameScriptTxt));

  const GameScript* script0 = GameScript_Get(0);
  ASSERT_NE(script0, nullptr);
  EXPECT_EQ(script0->byteLength, 8);
  EXPECT_EQ(GameScript_Word(script0, 0), 1);
  EXPECT_EQ(GameScript_Word(script0, 1), 2);
  EXPECT_EQ(GameScript_Get(1), nullptr);
  EXPECT_EQ(GameScript_Get(2), nullptr);
  // Script 3's bytes follow script 0's directly.
  const GameScript* script3 = GameScript_Get(3);
  ASSERT_NE(script3, nullptr);
  EXPECT_EQ(script3->wordCount, 1);
  EXPECT_EQ(GameScript_Word(script3, 0), -2);
}

TEST_F(GameScriptLoaderTest, LengthNotAMultipleOfFourIsPaddedWithZeros) {
  datakit::GameScriptFile file;
  const std::uint8_t sixBytes[] = {1, 2, 3, 4, 5, 6};
  const std::int32_t next[] = {77};
  file.SetBytes(10, sixBytes);
  file.SetWords(11, next);
  ASSERT_TRUE(datakit::WriteGameScript("", file));

  EXPECT_TRUE(LoadGameScript(kGameScriptTxt));

  const GameScript* script = GameScript_Get(10);
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->byteLength, 6);
  EXPECT_EQ(script->wordCount, 2);
  // Bytes 5 and 6 make the second word's low bytes, 0x0605, with zeros above; wordCount 2 is 6
  // bytes rounded up to whole words, and index 2 past the end reads 0.
  EXPECT_EQ(GameScript_Word(script, 1), 0x0605);
  EXPECT_EQ(GameScript_Word(script, 2), 0);
  EXPECT_EQ(GameScript_Word(GameScript_Get(11), 0), 77);
}

TEST_F(GameScriptLoaderTest, ScriptCutShortFailsAndKeepsTheScriptsBeforeIt) {
  datakit::GameScriptFile file;
  const std::int32_t words[] = {4, 0, 0, 0, 1, 1};
  file.SetWords(5, words);
  // Script 6 claims more bytes than remain, so the load fails there: script 5 is kept, scripts 6
  // and 7 are absent.
  file.SetLength(6, std::numeric_limits<std::int32_t>::max());  // no bytes behind it
  file.SetWords(7, words);
  ASSERT_TRUE(datakit::WriteGameScript("", file));

  EXPECT_FALSE(LoadGameScript(kGameScriptTxt));

  EXPECT_NE(GameScript_Get(5), nullptr);
  EXPECT_EQ(GameScript_Get(6), nullptr);
  EXPECT_EQ(GameScript_Get(7), nullptr);
}

TEST_F(GameScriptLoaderTest, LengthBlockCutShortFailsWithNoScripts) {
  datakit::GameScriptFile file;
  const std::int32_t words[] = {1};
  file.SetWords(0, words);
  std::vector<std::uint8_t> bytes = file.Bytes();
  // The length block is cut to 1000 bytes, so the load fails before any script is read.
  bytes.resize(1000);
  ASSERT_TRUE(datakit::WriteTableFile("", "GameScript", bytes));

  EXPECT_FALSE(LoadGameScript(kGameScriptTxt));

  EXPECT_EQ(GameScript_Get(0), nullptr);
}

TEST_F(GameScriptLoaderTest, LoadingFreesTheScriptsThatWereThere) {
  const std::uint8_t bytes[] = {1, 0, 0, 0};
  // A script set before loading is gone afterwards, even though this load fails for want of a
  // file.
  ASSERT_TRUE(GameScript_Set(42, bytes));

  EXPECT_FALSE(LoadGameScript(kGameScriptTxt));

  EXPECT_EQ(GameScript_Get(42), nullptr);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
