/*
 * Checks the ImeInput functions against the headless input method. ImeInput_FormatCandidates is
 * driven with candidate-list blocks from BuildCandidateList, including blocks patched by hand. The
 * fixture tests install a HeadlessIme as the active method before constructing the ImeInput. They
 * then drive composition, name and candidate calls and check the text fields and which strings and
 * lists the headless side records as fetched. TearDown requires that every input context taken was
 * released.
 */
#include "engine/ime_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/headless_ime.h"
#include "platform/ime.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::headless::BuildCandidateList;
using plat::headless::HeadlessIme;

// Each of these is made of whole two-byte pairs; kComposing is exactly one pair, which the
// truncation test repeats.
const std::string kChinese = "\xA4\xA4\xA4\xE5"; /* 中文 */
const std::string kComposing = "\xA4\xA4";       /* 中 */
const std::string kReading = "\xA3\xA4\xA3\xB9"; /* ㄓㄨ */

// Prefilling with 'Z' makes any byte the formatter leaves unwritten show up in the returned string
// instead of passing unnoticed.
std::string Line(const std::vector<std::string>& candidates, std::uint32_t pageStart,
                 std::uint32_t pageSize) {
  char line[IME_TEXT_SIZE];
  std::memset(line, 'Z', sizeof line);
  ImeInput_FormatCandidates(line, BuildCandidateList(candidates, pageStart, pageSize));
  return line;
}

// Returns count one-letter candidates "a", "b", ..., so expected lines can be written out by hand.
std::vector<std::string> Letters(int count) {
  std::vector<std::string> letters;
  for (int i = 0; i < count; ++i) {
    letters.push_back(std::string(1, static_cast<char>('a' + i)));
  }
  return letters;
}

TEST(ImeInputFormatCandidates, NumbersThePageAsFarAsItFits) {
  // Nine Big5 characters: 一 二 三 四 五 六 七 八 九, and 十.
  const std::vector<std::string> digits = {"\xA4\x40", "\xA4\x47", "\xA4\x54", "\xA5\x7C",
                                           "\xA4\xAD", "\xA4\xBB", "\xA4\x43", "\xA4\x4B",
                                           "\xA4\x45", "\xA4\x51"};
  // Each entry "n:" + two bytes + " " is 5 bytes, so nine make 45, the most the line holds; "10:"
  // plus a pair and a blank would make 51.
  std::string nine;
  for (int i = 0; i < 9; ++i) {
    nine += std::to_string(i + 1) + ":" + digits[i] + " ";
  }
  ASSERT_EQ(nine.size(), 45u);
  // Each case goes through BuildCandidateList and must give exactly the expected line. The 42-byte
  // case traces the budget: "1:" + 42 + " " = 45 fits, while 43 bytes gives 46 and nothing is
  // written.
  struct Case {
    const char* name;
    std::vector<std::string> candidates;
    std::uint32_t pageStart;
    std::uint32_t pageSize;
    std::string expected;
  };
  const Case cases[] = {
      {"nine pairs fill 45 bytes, a tenth is left out", digits, 0, 10, nine},
      {"page size 0 shows five", Letters(7), 0, 0, "1:a 2:b 3:c 4:d 5:e "},
      {"a later page numbers from 1 again", Letters(7), 5, 5, "1:f 2:g "},
      {"two-digit numbers overwrite the blank before the next entry", Letters(12), 0, 12,
       "1:a 2:b 3:c 4:d 5:e 6:f 7:g 8:h 9:i 10:j11:k"},
      {"a candidate of 42 bytes fills the line",
       {std::string(42, 'x'), "y"},
       0,
       5,
       "1:" + std::string(42, 'x') + " "},
      {"a lone candidate of 43 bytes would make 46: the line stays empty",
       {std::string(43, 'x')},
       0,
       5,
       ""},
      {"a candidate too long for the line ends it",
       {"a", std::string(300, 'x'), "b"},
       0,
       5,
       "1:a "},
      {"a page start past the count shows nothing", Letters(3), 3, 5, ""},
      {"an empty candidate takes three bytes", {"", "b"}, 0, 5, "1: 2:b "},
      {"no candidates", {}, 0, 5, ""},
  };
  // The case name is streamed so a failure says which row broke.
  for (const Case& c : cases) {
    EXPECT_EQ(Line(c.candidates, c.pageStart, c.pageSize), c.expected) << c.name;
  }
}

// In the hand-built block the test patches the words at bytes 8, 16 and 20 and the per-candidate
// offsets from byte 24. The same line buffer is reused, so each call must rewrite the line from
// its start even when it shows nothing.
TEST(ImeInputFormatCandidates, EndsTheLineAtAnythingOutsideTheBlock) {
  std::vector<std::uint8_t> block = BuildCandidateList({"a", "b", "c"}, 0, 5);
  // memcpy writes the 32-bit word in host byte order without needing the address to be aligned.
  const auto setWord = [&block](size_t at, std::uint32_t value) {
    std::memcpy(block.data() + at, &value, 4);
  };
  char line[IME_TEXT_SIZE];

  // Every sub-case starts again from this unpatched copy.
  std::vector<std::uint8_t> original = block;
  // Only the first entry survives, so the formatter stops at the first offset that does not point
  // inside the block.
  setWord(24 + 4, static_cast<std::uint32_t>(block.size()));  // second offset just past the block
  ImeInput_FormatCandidates(line, block);
  EXPECT_STREQ(line, "1:a ");

  block = original;
  // Dropping the final byte takes the last candidate's NUL, and that entry is left out.
  block.pop_back();  // the last candidate loses its terminator
  ImeInput_FormatCandidates(line, block);
  EXPECT_STREQ(line, "1:a 2:b ");

  block = original;
  // All three held candidates still show: the huge count does not carry the walk past the offsets
  // the block holds.
  setWord(8, 1000000);  // a count far beyond the offsets held
  setWord(20, 1000000);
  ImeInput_FormatCandidates(line, block);
  EXPECT_STREQ(line, "1:a 2:b 3:c ");

  block = original;
  // A start of 0xFFFFFFFF plus any page size wraps a 32-bit sum, and the expected empty line rules
  // out a wrapped index reaching a candidate.
  setWord(16, 0xFFFFFFFF);  // page start at the top of the range
  setWord(8, 0xFFFFFFFF);
  ImeInput_FormatCandidates(line, block);
  EXPECT_STREQ(line, "");

  // Twenty bytes hold no offset table at all; the result must be an empty line, not a stale one.
  const std::vector<std::uint8_t> headerOnly(original.begin(), original.begin() + 20);
  ImeInput_FormatCandidates(line, headerOnly);
  EXPECT_STREQ(line, "");
}

// SetUp installs the headless method before ImeInput_Construct runs. TearDown checks the release
// count against the take count, then uninstalls the method so later tests start with none.
class ImeInputTest : public testing::Test {
 protected:
  void SetUp() override {
    plat::SetActiveIme(&platform_);
    ImeInput_Construct(ime_);
  }
  void TearDown() override {
    EXPECT_EQ(platform_.contextsReleased, platform_.contextsTaken);
    plat::SetActiveIme(nullptr);
  }

  HeadlessIme platform_;
  ImeInput ime_;
};

TEST_F(ImeInputTest, ConstructsEmptyAndOff) {
  // Filling the struct with 0x5A first means the checks below pass only if ImeInput_Construct sets
  // each field itself.
  std::memset(&ime_, 0x5A, sizeof ime_);
  ImeInput_Construct(ime_);
  EXPECT_EQ(ime_.savedKeyboardLayout, nullptr);
  EXPECT_EQ(ime_.reserved, 0);
  EXPECT_FALSE(ImeInput_IsOn(ime_));
  EXPECT_STREQ(ime_.name, "");
  EXPECT_STREQ(ime_.inputText, "");
  EXPECT_STREQ(ime_.candidateLine, "");
}

// The table shows the return value is true only with 0x800 set. With 0x800 present only that
// string is fetched, even alongside 0x8. A lone 0x1 still fetches the 0x8 string. 0x10 alone
// fetches nothing and leaves the text as it was.
TEST_F(ImeInputTest, TakesTheStringsTheCompositionBitsName) {
  platform_.strings = {{plat::IME_RESULT_STRING, kChinese},
                       {plat::IME_RESULT_READING, kReading},
                       {plat::IME_COMP_STRING, kComposing},
                       {plat::IME_COMP_READING, kReading},
                       {plat::IME_COMP_ATTRIBUTES, "\x01"}};
  struct Case {
    std::uint32_t lParam;
    bool result;
    std::string text;
    std::vector<std::uint32_t> fetched;
  };
  const Case cases[] = {
      {0x800, true, kChinese, {0x800}},
      {0x800 | 0x1000, true, kChinese, {0x800, 0x1000}},
      {0x800 | 0x8, true, kChinese, {0x800}},
      {0x8, false, kComposing, {0x8}},
      {0x1, false, kComposing, {0x8}},
      {0x8 | 0x10, false, kComposing, {0x8, 0x10}},
      {0x10, false, "before", {}},
      {0, false, "before", {}},
  };
  for (const Case& c : cases) {
    // The text and the fetch log are reset each row, so every row is judged on its own call.
    std::strcpy(ime_.inputText, "before");
    platform_.fetchedStrings.clear();
    EXPECT_EQ(ImeInput_OnComposition(ime_, c.lParam), c.result) << std::hex << c.lParam;
    EXPECT_EQ(ime_.inputText, c.text) << std::hex << c.lParam;
    EXPECT_EQ(platform_.fetchedStrings, c.fetched) << std::hex << c.lParam;
  }
}

// Even when nothing is stored, the return value still follows the 0x800 bit alone; the text is
// kept both for empty strings and for a missing context or method.
TEST_F(ImeInputTest, AnEmptyStringOrNoContextChangesNothing) {
  const std::uint32_t bits[] = {0x800, 0x800 | 0x1000, 0x8, 0x1};
  const auto check = [this, &bits](const char* why) {
    for (std::uint32_t lParam : bits) {
      std::strcpy(ime_.inputText, "kept");
      EXPECT_EQ(ImeInput_OnComposition(ime_, lParam), (lParam & 0x800) != 0) << why;
      EXPECT_STREQ(ime_.inputText, "kept") << why;
    }
  };
  platform_.strings = {{plat::IME_RESULT_STRING, ""}, {plat::IME_COMP_STRING, ""}};
  check("empty strings");
  platform_.strings = {{plat::IME_RESULT_STRING, kChinese}, {plat::IME_COMP_STRING, kComposing}};
  platform_.hasContext = false;
  check("no input context");
  EXPECT_TRUE(platform_.fetchedStrings.empty());
  // With no active method, the calls must not touch the platform; the method is put back
  // afterwards for the rest of the fixture.
  plat::SetActiveIme(nullptr);
  check("no input method");
  plat::SetActiveIme(&platform_);
}

// 150 pairs make 300 bytes. At most 255 bytes fit, so bytes 254 and 255 would split a pair and the
// cut falls at 254. With "a" in front the pairs shift by one, a pair ends exactly at byte 255, and
// 255 bytes are kept. The name field works the same way with 63 bytes: 63 with the prefix, 62
// without.
TEST_F(ImeInputTest, CutsLongStringsWithoutSplittingAPair) {
  std::string pairs;
  for (int i = 0; i < 150; ++i) {
    pairs += kComposing;
  }
  platform_.strings[plat::IME_RESULT_STRING] = pairs;  // a pair would straddle byte 255
  ImeInput_OnComposition(ime_, plat::IME_RESULT_STRING);
  EXPECT_EQ(std::string(ime_.inputText), pairs.substr(0, 254));

  platform_.strings[plat::IME_RESULT_STRING] = "a" + pairs;  // a pair ends at byte 255
  ImeInput_OnComposition(ime_, plat::IME_RESULT_STRING);
  EXPECT_EQ(std::string(ime_.inputText), ("a" + pairs).substr(0, 255));

  platform_.name = "x" + pairs;
  EXPECT_TRUE(ImeInput_QueryImeName(ime_));
  EXPECT_EQ(std::string(ime_.name), ("x" + pairs).substr(0, 63));
  platform_.name = pairs;
  EXPECT_TRUE(ImeInput_QueryImeName(ime_));
  EXPECT_EQ(std::string(ime_.name), pairs.substr(0, 62));
}

// The on flag follows whether a non-empty name came back. Forcing on to 1 with no method installed
// shows that a failed query clears it.
TEST_F(ImeInputTest, QueriesTheName) {
  platform_.name = "\xAA\x60\xAD\xB5" /* 注音 */;
  EXPECT_TRUE(ImeInput_QueryImeName(ime_));
  EXPECT_TRUE(ImeInput_IsOn(ime_));
  EXPECT_STREQ(ime_.name, "\xAA\x60\xAD\xB5");
  // A layout without an input method clears the name and the flag.
  platform_.name.clear();
  EXPECT_FALSE(ImeInput_QueryImeName(ime_));
  EXPECT_FALSE(ImeInput_IsOn(ime_));
  EXPECT_STREQ(ime_.name, "");
  plat::SetActiveIme(nullptr);
  ime_.on = 1;
  EXPECT_FALSE(ImeInput_QueryImeName(ime_));
  EXPECT_FALSE(ImeInput_IsOn(ime_));
  plat::SetActiveIme(&platform_);
}

// The lowest set bit of the mask picks the list: 0b110 gives list 1 and 0b100 gives list 2.
// fetchedLists records each index asked for.
TEST_F(ImeInputTest, ShowsTheCandidatesOfTheLowestListInTheMask) {
  platform_.candidateLists[1] = BuildCandidateList({"a", "b"}, 0, 5);
  platform_.candidateLists[2] = BuildCandidateList({"x"}, 0, 5);
  ImeInput_OnOpenCandidate(ime_, 0b110);
  EXPECT_STREQ(ime_.candidateLine, "1:a 2:b ");
  ImeInput_OnChangeCandidate(ime_, 0b100);
  EXPECT_STREQ(ime_.candidateLine, "1:x ");
  EXPECT_EQ(platform_.fetchedLists, (std::vector<std::uint32_t>{1, 2}));

  // An empty mask or a missing list fetches nothing and keeps the line.
  ImeInput_OnChangeCandidate(ime_, 0);
  // Bit 3 names list 3, which the headless side does not hold.
  ImeInput_OnChangeCandidate(ime_, 0b1000);
  platform_.hasContext = false;
  ImeInput_OnOpenCandidate(ime_, 0b10);
  EXPECT_STREQ(ime_.candidateLine, "1:x ");
  EXPECT_EQ(platform_.fetchedLists.size(), 2u);

  ImeInput_OnCloseCandidate(ime_);
  EXPECT_STREQ(ime_.candidateLine, "");
}

// With lParam 1 the open and change notifications show list 0. SET_OPEN_STATUS is reported handled
// but leaves the line. Codes 6 and 0 are not handled. Close clears the line even with lParam 0.
TEST_F(ImeInputTest, DispatchesNotifications) {
  platform_.candidateLists[0] = BuildCandidateList({"a"}, 0, 5);
  EXPECT_TRUE(ImeInput_OnNotify(ime_, plat::IME_NOTIFY_OPEN_CANDIDATE, 1));
  EXPECT_STREQ(ime_.candidateLine, "1:a ");
  platform_.candidateLists[0] = BuildCandidateList({"b"}, 0, 5);
  EXPECT_TRUE(ImeInput_OnNotify(ime_, plat::IME_NOTIFY_CHANGE_CANDIDATE, 1));
  EXPECT_STREQ(ime_.candidateLine, "1:b ");
  EXPECT_TRUE(ImeInput_OnNotify(ime_, plat::IME_NOTIFY_SET_OPEN_STATUS, 1));
  EXPECT_STREQ(ime_.candidateLine, "1:b ");
  EXPECT_FALSE(ImeInput_OnNotify(ime_, 6, 1));
  EXPECT_FALSE(ImeInput_OnNotify(ime_, 0, 1));
  EXPECT_TRUE(ImeInput_OnNotify(ime_, plat::IME_NOTIFY_CLOSE_CANDIDATE, 0));
  EXPECT_STREQ(ime_.candidateLine, "");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
