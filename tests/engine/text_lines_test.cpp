// Reading text a line at a time and picking blank-separated tokens.
#include "engine/text_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// Holds the buffer's text after a read together with ReadTextLine's return value.
struct Line {
  std::string text;
  std::int32_t result;
};

// Every line ReadTextLine gives for the file's bytes, until and including the
// first -1, with a buffer of `size` bytes.
std::vector<Line> ReadAll(std::string_view bytes, std::size_t size) {
  EXPECT_TRUE(plat::WriteWholeFile(
      "lines.txt", std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
  plat::File file;
  EXPECT_TRUE(file.Open("lines.txt", "rb"));
  std::vector<Line> lines;
  // The buffer is pre-filled with 'x', so a read that left it unterminated would not compare
  // equal.
  std::vector<char> buffer(size, 'x');
  // The loop keeps the first -1 read, so the last entry always carries the end-of-stream result.
  for (std::int32_t result = 0; result == 0;) {
    result = ReadTextLine(file, buffer);
    lines.push_back({std::string(buffer.data()), result});
  }
  return lines;
}

TEST(ReadTextLineTest, ALineFeedEndsEachLineAndTheStreamsEndGivesMinusOne) {
  // Only the line feed ends a line: the "\r" stays in "a\r", and an empty line reads as "" with
  // result 0.
  const std::vector<Line> expected = {
      {"first", 0}, {"\xA4\xA4 \t2", 0}, {"", 0}, {"a\r", 0}, {"last", -1}};
  const std::vector<Line> lines = ReadAll("first\n\xA4\xA4 \t2\n\na\r\nlast", 64);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].text, expected[i].text) << i;
    EXPECT_EQ(lines[i].result, expected[i].result) << i;
  }
  // A file that ends on its line feed has an empty last read.
  const std::vector<Line> ended = ReadAll("only\n", 64);
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[1].text, "");
  EXPECT_EQ(ended[1].result, -1);
}

TEST(ReadTextLineTest, ALongLineIsCutToTheBufferAndTheNextReadStartsOnTheNextLine) {
  // A 4-byte buffer holds "abc" plus the terminator. The rest of "abcdefgh" is skipped, and the
  // final read past "xy\n" returns -1.
  const std::vector<Line> lines = ReadAll("abcdefgh\nxy\n", 4);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "abc");
  EXPECT_EQ(lines[0].result, 0);
  EXPECT_EQ(lines[1].text, "xy");
  EXPECT_EQ(lines[1].result, 0);
  EXPECT_EQ(lines[2].result, -1);
}

TEST(GetNthTokenTest, PicksTheNthTokenBetweenBlanksAndTabs) {
  const struct {
    std::string_view text;
    std::int32_t n;
    bool found;
    std::string token;
  } cases[] = {
      {"  alpha\tbeta  \t gamma ", 0, true, "alpha"},
      {"  alpha\tbeta  \t gamma ", 1, true, "beta"},
      {"  alpha\tbeta  \t gamma ", 2, true, "gamma"},
      {"  alpha\tbeta  \t gamma ", 3, false, ""},
      {"alpha", -1, false, ""},
      {"", 0, false, ""},
      {" \t ", 0, false, ""},
      {"\xA4\xA4\xA4\xE5 x", 0, true, "\xA4\xA4\xA4\xE5"},
      {"one,two three", 1, true, "three"},  // only blanks and tabs separate
  };
  // When no token is found, the buffer holds an empty string. A negative n, empty text and text
  // made only of blanks all fail.
  for (const auto& c : cases) {
    std::array<char, 16> buffer;
    buffer.fill('x');
    EXPECT_EQ(GetNthToken(c.text, c.n, buffer), c.found) << c.text << " " << c.n;
    EXPECT_EQ(std::string(buffer.data()), c.token) << c.text << " " << c.n;
  }
}

TEST(GetNthTokenTest, ATokenLongerThanTheBufferIsCut) {
  std::array<char, 4> buffer;
  // The 4-byte buffer keeps three bytes of "alphabet" plus the terminator and still reports
  // success.
  EXPECT_TRUE(GetNthToken("x alphabet", 1, buffer));
  EXPECT_EQ(std::string(buffer.data()), "alp");
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
