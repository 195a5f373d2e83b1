// Loading event-script banks: present and absent scripts, the file's word
// counts, and files that lie about their lengths.
#include "game/script/script_bank.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "datakit/script_bank_writer.h"
#include "platform/backend.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Each test gets a fresh headless backend and an empty bank, and TearDown destructs the bank
// before it shuts the backend down, in the reverse of SetUp's order.
class ScriptBankTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::Backend_InitAs(plat::BackendKind::Headless);
    ScriptBank_Construct(&bank_);
  }
  void TearDown() override {
    ScriptBank_Destruct(&bank_);
    plat::Backend_Shutdown();
  }
  // Truncates any earlier bank.scr so a shorter file in a later case leaves no old bytes behind;
  // the first test loads it as "BANK.SCR", so it also relies on the name matching in any case.
  void Write(const std::vector<std::uint8_t>& bytes) {
    std::ofstream("bank.scr", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // The file opens with one 32-bit length per script, so script n's length sits at byte 4*n;
  // script 3 is at bytes 12 to 15, written in host byte order.
  void SetLength(std::vector<std::uint8_t>& bytes, int script, std::int32_t length) {
    std::memcpy(bytes.data() + 4 * script, &length, 4);
  }
  // Asserts on every one of the SCRIPT_BANK_SIZE slots.
  void ExpectEmpty() {
    for (int i = 0; i < SCRIPT_BANK_SIZE; ++i) {
      ASSERT_TRUE(ScriptBank_Script(&bank_, i).empty()) << "script " << i;
    }
  }

  ScriptBank bank_;
};

// Scripts 0 and 7 present, everything else absent; script 7 is a single
// instruction with one operand: 3 words, 12 bytes.
datakit::ScriptBankImage Fixture() {
  datakit::ScriptBankImage image;
  image.scripts[0] = {15, 2, 100, 5, 69, 0};
  image.scripts[7] = {3, 1, 42};
  return image;
}

TEST_F(ScriptBankTest, LoadsPresentScriptsAndLeavesTheRestAbsent) {
  const std::vector<std::uint8_t> bytes = datakit::EncodeScriptBank(Fixture());
  // 4000 bytes of lengths (one 4-byte length for each of the 1000 indices 0 to 999), then script
  // 0's six words (24 bytes), then script 7's 12 bytes.
  ASSERT_EQ(bytes.size(), 4000u + 4 * 6 + 12);
  Write(bytes);
  ASSERT_TRUE(ScriptBank_Load(&bank_, "BANK.SCR"));

  EXPECT_EQ(std::vector<std::int32_t>(ScriptBank_Script(&bank_, 0).begin(),
                                      ScriptBank_Script(&bank_, 0).end()),
            (std::vector<std::int32_t>{15, 2, 100, 5, 69, 0}));
  EXPECT_EQ(std::vector<std::int32_t>(ScriptBank_Script(&bank_, 7).begin(),
                                      ScriptBank_Script(&bank_, 7).end()),
            (std::vector<std::int32_t>{3, 1, 42}));
  EXPECT_EQ(bank_.length[7], 3);
  // Absent scripts, up to the last valid index 999, give an empty span and a length of 0.
  for (int i : {1, 6, 8, 999}) {
    EXPECT_TRUE(ScriptBank_Script(&bank_, i).empty()) << i;
    EXPECT_EQ(bank_.length[i], 0);
  }
  // Indices below 0 or from 1000 up, even the largest int, are refused and give an empty span.
  for (int i : {-1, 1000, 0x7FFFFFFF}) {
    EXPECT_TRUE(ScriptBank_Script(&bank_, i).empty()) << i;
  }
}

TEST_F(ScriptBankTest, NegativeLengthsAreAbsentAndTakeNoWords) {
  std::vector<std::uint8_t> bytes = datakit::EncodeScriptBank(Fixture());
  // A length of -5 is treated as absent and takes no words, so script 7's words are still read
  // from where the encoder placed them.
  SetLength(bytes, 3, -5);
  Write(bytes);
  ASSERT_TRUE(ScriptBank_Load(&bank_, "bank.scr"));
  EXPECT_TRUE(ScriptBank_Script(&bank_, 3).empty());
  EXPECT_EQ(ScriptBank_Script(&bank_, 7).size(), 3u);
  EXPECT_EQ(ScriptBank_Script(&bank_, 7)[2], 42);
}

TEST_F(ScriptBankTest, FilesShorterThanTheirLengthsAreRefusedWhole) {
  const std::vector<std::uint8_t> good = datakit::EncodeScriptBank(Fixture());
  // Each bad file must fail as a whole: no script may be left loaded, not even script 0, which is
  // complete in both cut files.
  std::vector<std::vector<std::uint8_t>> bad = {
      {},                                                            // empty file
      std::vector<std::uint8_t>(good.begin(), good.begin() + 3999),  // lengths cut
      std::vector<std::uint8_t>(good.begin(), good.end() - 1),       // last word cut
  };
  std::vector<std::uint8_t> huge = good;
  // 0x7FFFFFFF words at 4 bytes each is about 8 GiB, far more than the file holds.
  SetLength(huge, 500, 0x7FFFFFFF);  // announces 8 GiB of words
  bad.push_back(huge);
  // 100 lengths of 2147483647 add up to 214748364700 words; a 32-bit running total would wrap and
  // could look small, so this file must still be refused.
  std::vector<std::uint8_t> sums = good;
  for (int i = 100; i < 200; ++i) {
    SetLength(sums, i, 0x7FFFFFFF);  // the sum passes every 32-bit range
  }
  bad.push_back(sums);
  for (const std::vector<std::uint8_t>& bytes : bad) {
    Write(bytes);
    // A fresh bank for each file, so one bad file's outcome cannot hide another's.
    ScriptBank bank;
    ScriptBank_Construct(&bank);
    EXPECT_FALSE(ScriptBank_Load(&bank, "bank.scr")) << bytes.size() << " bytes";
    for (int i = 0; i < SCRIPT_BANK_SIZE; ++i) {
      ASSERT_TRUE(ScriptBank_Script(&bank, i).empty()) << "script " << i;
    }
    ScriptBank_Destruct(&bank);
  }
}

TEST_F(ScriptBankTest, MissingFileOrNameLoadsNothing) {
  // A null name and a file that does not exist both return false and load no script.
  EXPECT_FALSE(ScriptBank_Load(&bank_, nullptr));
  EXPECT_FALSE(ScriptBank_Load(&bank_, "none.scr"));
  ExpectEmpty();
}

TEST_F(ScriptBankTest, FreeDropsTheWordsButKeepsTheLengths) {
  Write(datakit::EncodeScriptBank(Fixture()));
  ASSERT_TRUE(ScriptBank_Load(&bank_, "bank.scr"));
  // Free drops every script's words, but length[7] still reads 3 afterwards.
  ScriptBank_Free(&bank_);
  ExpectEmpty();
  EXPECT_EQ(bank_.length[7], 3);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
