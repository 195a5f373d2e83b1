/*
 * Tests the data kit's animation-script assembler, which turns lines of a keyword and integer
 * operands into a flat vector of words. Each keyword becomes its AOP_ opcode from the engine's
 * header, followed by its operands. A mistake returns false and sets an error naming the line,
 * with lines counted from 1.
 */
#include "datakit/anim_script_assembler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim_script.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using Words = std::vector<std::int32_t>;

TEST(AnimScriptAssemblerTest, KeywordsAndOperandsBecomeWords) {
  Words words;
  std::string error;
  // Text after # is dropped, commas and repeated spaces both separate operands, and negative
  // operands are kept.
  ASSERT_TRUE(
      datakit::AssembleAnimScript("Label 3  # three times\n"
                                  "Play 0 0 0 2 1\n"
                                  "Loop\n"
                                  "CallByDestination 12, 500, -4, 8\n"
                                  "End",
                                  words, error))
      << error;
  EXPECT_EQ(words, (Words{AOP_LABEL, 3, AOP_PLAY, 0, 0, 0, 2, 1, AOP_LOOP, AOP_CALL_BY_DESTINATION,
                          12, 500, -4, 8, AOP_END}));
}

struct BadSource {
  const char* source;
  const char* error;
};

TEST(AnimScriptAssemblerTest, MistakesNameTheirLine) {
  // A wrong count, a non-integer and a value past 32 bits all report as a wrong operand count. An
  // unknown word is quoted back in the error.
  const BadSource cases[] = {
      {"Wait 1\nWiat 2", "line 2: unknown keyword \"Wiat\""},
      {"Show 1", "line 1: Show takes 2 operands"},
      {"Wait x", "line 1: Wait takes 1 operands"},
      {"Pos 1 2.5", "line 1: Pos takes 2 operands"},
      {"Move 1 99999999999", "line 1: Move takes 2 operands"},
      {"Halt", "line 1: unknown keyword \"Halt\""},
  };
  for (const BadSource& c : cases) {
    Words words;
    std::string error;
    EXPECT_FALSE(datakit::AssembleAnimScript(c.source, words, error)) << c.source;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
