/*
 * Tests the fuzz input format for game-script files. AnimScriptInputOf turns a file into a short
 * input, and AnimScriptFileBuilder::Build expands an input back into that exact file, listing
 * through Placed the script numbers whose length is above 0. A file opens with a block of
 * GAME_SCRIPT_COUNT four-byte lengths. One builder is reused across inputs, so each build must
 * start clean. Under AddressSanitizer, the byte after a built file must be poisoned.
 */
#include "targets/anim_script_input.h"

#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datakit/byte_writer.h"
#include "datakit/tables/game_script_writer.h"
#include "engine/game_script.h"
#include "targets/fuzz_session.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// The length block's size in bytes: one four-byte length per script number.
constexpr std::size_t kBlock = GAME_SCRIPT_COUNT * 4;

// The numbers of a file's block whose length is above 0, as a scan finds them.
std::vector<std::int32_t> PositiveLengths(const std::vector<std::uint8_t>& file) {
  std::vector<std::int32_t> numbers;
  for (std::int32_t number = 0; number < GAME_SCRIPT_COUNT; ++number) {
    // A length that lies only partly inside a cut file is skipped, as is every whole length of 0
    // or less. Bytes are read little-endian.
    const std::size_t at = static_cast<std::size_t>(number) * 4;
    if (at + 4 <= file.size()) {
      const auto length =
          static_cast<std::int32_t>(file[at] | file[at + 1] << 8 | file[at + 2] << 16 |
                                    static_cast<std::uint32_t>(file[at + 3]) << 24);
      if (length > 0) {
        numbers.push_back(number);
      }
    }
  }
  return numbers;
}

struct FileCase {
  std::string what;
  std::vector<std::uint8_t> file;
};

std::vector<FileCase> Files() {
  datakit::GameScriptFile scripts;
  // Script 0 holds words, script 4 an odd 3 bytes, and the last number one word. Lengths 5 and 6
  // are negative, the lower of them INT32_MIN.
  scripts.SetWords(0, std::vector<std::int32_t>{4, 0, 0, 0, 1, 1, 1});
  const std::uint8_t odd[] = {1, 2, 3};
  scripts.SetBytes(4, odd);
  scripts.SetWords(GAME_SCRIPT_COUNT - 1, std::vector<std::int32_t>{1});
  scripts.SetLength(5, -7);
  scripts.SetLength(6, INT32_MIN);
  std::vector<std::uint8_t> withScripts = scripts.Bytes();

  datakit::GameScriptFile pastTheEnd;
  pastTheEnd.SetWords(2, std::vector<std::int32_t>{1});
  // Length 9 claims 1000 bytes with none behind it.
  pastTheEnd.SetLength(9, 1000);
  std::vector<std::uint8_t> trailing = withScripts;
  trailing.insert(trailing.end(), {9, 8, 7, 6, 5});

  // 4 x 6 + 2 = 26 bytes stop two bytes into length 6. kBlock - 1 stops inside the last length,
  // and kBlock + 5 stops five bytes into the scripts.
  std::vector<std::uint8_t> cutInBlock(withScripts.begin(), withScripts.begin() + 4 * 6 + 2);
  std::vector<std::uint8_t> cutInScripts(withScripts.begin(), withScripts.begin() + kBlock + 5);
  std::vector<std::uint8_t> cutInLastWord(withScripts.begin(), withScripts.begin() + kBlock - 1);

  return {
      {"only zero lengths", std::vector<std::uint8_t>(kBlock, 0)},
      {"scripts, negative lengths, the last number", withScripts},
      {"a length past the end", pastTheEnd.Bytes()},
      {"bytes after the scripts", trailing},
      {"cut inside the block, inside a length", cutInBlock},
      {"cut inside the last length", cutInLastWord},
      {"cut inside the scripts", cutInScripts},
      {"no bytes at all", {}},
  };
}

std::vector<std::uint8_t> Copy(std::span<const std::uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

// One builder serves every input, in either order, as a fresh one would:
// what an input set leaves nothing in the next file.
TEST(AnimScriptInput, EveryKindOfFileIsTheExpansionOfItsInput) {
  std::vector<FileCase> files = Files();
  AnimScriptFileBuilder builder;
  for (int pass = 0; pass < 2; ++pass) {
    for (const FileCase& c : files) {
      const std::vector<std::uint8_t> input = AnimScriptInputOf(c.file);
      // The input must stay far smaller than the file it expands to: under 1 % of the file's size
      // plus 64 bytes.
      EXPECT_LT(input.size(), c.file.size() / 100 + 64) << c.what;
      const std::span<const std::uint8_t> built = builder.Build(input);
      EXPECT_EQ(Copy(built), c.file) << c.what;
      // Placed is compared only when the whole block is present; PositiveLengths gives the
      // expected numbers in ascending order.
      if (c.file.size() >= kBlock) {
        EXPECT_EQ(std::vector<std::int32_t>(builder.Placed().begin(), builder.Placed().end()),
                  PositiveLengths(c.file))
            << c.what;
      }
#if defined(__SANITIZE_ADDRESS__)
      // Under AddressSanitizer the byte just past the built span must be poisoned, so a reader
      // that overruns the file is caught.
      EXPECT_TRUE(__asan_address_is_poisoned(built.data() + built.size())) << c.what;
#endif
    }
    // The second pass runs the files in reverse, so each file also follows a different predecessor
    // in the same builder.
    std::reverse(files.begin(), files.end());
  }
}

// The input's own rules: a later entry of a number replaces an earlier one,
// numbers wrap at the table's size, an incomplete entry and a cut past the
// end change nothing, and only lengths above 0 count as placed.
TEST(AnimScriptInput, EntriesReplaceWrapAndOnlyPositiveLengthsArePlaced) {
  datakit::ByteWriter entries;
  // Number 3 is set twice and keeps -1, GAME_SCRIPT_COUNT + 7 wraps to 7, 20 gets 0, and 11 ends
  // at 4. Placed is therefore {1, 7, 11}: 3 is negative and 20 is zero.
  const std::pair<std::uint32_t, std::int32_t> list[] = {
      {3, 8}, {3, -1}, {GAME_SCRIPT_COUNT + 7, 2}, {20, 0}, {11, 5}, {11, 4}, {1, 1},
  };
  for (const auto& [number, length] : list) {
    entries.U32(number);
    entries.I32(length);
  }
  entries.U32(30);  // no length: ignored
  const std::vector<std::uint8_t> rest = {0xAA, 0xBB};
  // The bytes after the entries are carried to the end of the built file.
  const std::vector<std::uint8_t> body = JoinFuzzPieces({entries.Data(), rest});

  datakit::GameScriptFile expected;
  expected.SetLength(3, -1);
  expected.SetLength(7, 2);
  expected.SetLength(11, 4);
  expected.SetLength(1, 1);
  std::vector<std::uint8_t> expectedBytes = expected.Bytes();
  expectedBytes.insert(expectedBytes.end(), rest.begin(), rest.end());

  AnimScriptFileBuilder builder;
  // The selector bytes 0x00 and 0xFE both leave the file whole.
  for (const std::uint8_t flags : {0x00, 0xFE}) {  // no cut
    EXPECT_EQ(Copy(builder.Build(WithSelector(flags, body))), expectedBytes) << int{flags};
    EXPECT_EQ(std::vector<std::int32_t>(builder.Placed().begin(), builder.Placed().end()),
              (std::vector<std::int32_t>{1, 7, 11}))
        << int{flags};
  }
  // Selector 0x01 is followed by a four-byte little-endian cut length. A cut of 0x7FFFFFFF lies
  // past the end and changes nothing, while a cut of 13 keeps only the first 13 bytes.
  std::vector<std::uint8_t> cutPastTheEnd = {0x01, 0xFF, 0xFF, 0xFF, 0x7F};
  cutPastTheEnd.insert(cutPastTheEnd.end(), body.begin(), body.end());
  EXPECT_EQ(Copy(builder.Build(cutPastTheEnd)), expectedBytes);
  std::vector<std::uint8_t> cutShort = {0x01, 13, 0, 0, 0};
  cutShort.insert(cutShort.end(), body.begin(), body.end());
  EXPECT_EQ(Copy(builder.Build(cutShort)),
            std::vector<std::uint8_t>(expectedBytes.begin(), expectedBytes.begin() + 13));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
