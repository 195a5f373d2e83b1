/*
 * These tests cover the input script parser on its own. Each line is a frame number, then a word
 * for what happens, then its arguments. Blank lines, '#' comments and CRLF endings are accepted.
 * Each event keeps the line it came from, counted from 1 over all lines. A malformed line makes
 * the parse fail with an error naming that line and leaves the output vector as it was.
 */
#include "platform/headless/input_script.h"

#include <gtest/gtest.h>

#include "platform/messages.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using plat::headless::ParseInputScript;
using plat::headless::ScriptEvent;
using plat::headless::ScriptVerb;

TEST(InputScript, ParsesEveryVerb) {
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(
      ParseInputScript("# a session\n"
                       "0 activate\n"
                       "\n"
                       "1 move -5 600   # over the left bar\n"
                       "2 down left\r\n"
                       "2 up RIGHT\n"
                       "3 key F11\n"
                       "3 key vk_left\n"
                       "3 key a\n"
                       "3 key 0x41\n"
                       "4 char A\n"
                       "4 char 0xA4\n"
                       "5 capture\n"
                       "6 deactivate\n"
                       "7 note compose  abc\n"
                       "9 close\n",
                       events, error))
      << error;
  // Sixteen lines give 14 events because the comment line and the blank line produce none.
  ASSERT_EQ(events.size(), 14u);
  EXPECT_EQ(events[0].verb, ScriptVerb::Activate);
  EXPECT_EQ(events[1].verb, ScriptVerb::Move);
  EXPECT_EQ(events[1].frame, 1u);
  EXPECT_EQ(events[1].x, -5);
  EXPECT_EQ(events[1].y, 600);
  EXPECT_EQ(events[1].line, 4);
  EXPECT_EQ(events[2].verb, ScriptVerb::Down);
  EXPECT_EQ(events[2].button, plat::headless::ScriptButton::Left);
  EXPECT_EQ(events[3].verb, ScriptVerb::Up);
  EXPECT_EQ(events[3].button, plat::headless::ScriptButton::Right);
  EXPECT_EQ(events[4].code, plat::VK_F11);
  // Key names are matched without regard to case, with or without the vk_ prefix.
  EXPECT_EQ(events[5].code, plat::VK_LEFT);
  EXPECT_EQ(events[6].code, 'A');
  // A lowercase letter gives its uppercase code, so "a" and the hex number 0x41 both give 'A'.
  EXPECT_EQ(events[7].code, 'A');
  EXPECT_EQ(events[8].verb, ScriptVerb::Char);
  EXPECT_EQ(events[8].code, 'A');
  EXPECT_EQ(events[9].code, 0xA4u);
  EXPECT_EQ(events[10].verb, ScriptVerb::Capture);
  EXPECT_EQ(events[11].verb, ScriptVerb::Deactivate);
  // An unknown word becomes an Extension event. Its arguments are the rest of the line, with inner
  // spaces kept as written.
  EXPECT_EQ(events[12].verb, ScriptVerb::Extension);
  EXPECT_EQ(events[12].word, "note");
  EXPECT_EQ(events[12].arguments, "compose  abc");
  EXPECT_EQ(events[13].verb, ScriptVerb::Close);
}

TEST(InputScript, RejectsMalformedLinesWithTheirNumber) {
  // The move value 70000 is rejected while 600 and -5 pass. "char #" gets the same message as the
  // out-of-range 300.
  const char* const cases[][2] = {
      {"x move 1 2", "line 1: a line starts with its frame number"},
      {"-1 close", "line 1: a line starts with its frame number"},
      {"\n5", "line 2: the frame number is followed by what happens"},
      {"5 move 1", "line 1: move needs two whole numbers X Y"},
      {"5 move 1 70000", "line 1: move needs two whole numbers X Y"},
      {"5 down middle", "line 1: down needs left or right"},
      {"5 tap", "line 1: tap needs left or right"},
      {"5 key NOPE",
       "line 1: key needs a virtual key: a name such as LEFT or F11, a letter, a digit or a "
       "number"},
      {"5 char 300", "line 1: char needs one character or a number from 1 to 255"},
      {"5 char #", "line 1: char needs one character or a number from 1 to 255"},
      {"5 close now", "line 1: close takes no arguments"},
  };
  for (const auto& c : cases) {
    // The output starts with one element, so the test sees that a failed parse neither clears nor
    // appends to it.
    std::vector<ScriptEvent> events(1);
    std::string error;
    EXPECT_FALSE(ParseInputScript(c[0], events, error)) << c[0];
    EXPECT_EQ(error, c[1]);
    EXPECT_EQ(events.size(), 1u) << "output untouched on failure";
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
