// The data kit writes AI banks: each operation with the operand count of its
// opcode, script numbers by label, in the bank file format the game reads.
#include "ai_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using datakit::ScriptBankBuilder;
using datakit::ScriptLabel;

TEST(AiBankWriterTest, OperationsAndLabelsRoundTrip) {
  ScriptBankBuilder builder;
  const ScriptLabel entry = builder.ScriptAt(0);
  const ScriptLabel attack = builder.NewScript();
  builder.Script(entry)
      .AiOp(AI_SELECT_REACHABLE_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP, attack})
      .AiOp(AI_IF_RANDOM, {30, attack})
      .AiOp(AI_PASS, {});
  builder.Script(attack).AiOp(AI_ATTACK, {});
  datakit::ScriptBankImage image;
  std::vector<std::string> errors;
  ASSERT_TRUE(builder.Build(image, errors));
  EXPECT_EQ(builder.NumberOf(attack), 1);
  ScriptBank bank;
  ScriptBank_Construct(&bank);
  ASSERT_TRUE(ScriptBank_Parse(&bank, datakit::EncodeScriptBank(image)));
  const std::span<const std::int32_t> words = ScriptBank_Script(&bank, 0);
  EXPECT_EQ(std::vector<std::int32_t>(words.begin(), words.end()),
            (std::vector<std::int32_t>{401, 3, 1, 3, 1, 406, 2, 30, 1, 414, 0}));
  const std::span<const std::int32_t> second = ScriptBank_Script(&bank, 1);
  EXPECT_EQ(std::vector<std::int32_t>(second.begin(), second.end()),
            (std::vector<std::int32_t>{404, 0}));
  ScriptBank_Destruct(&bank);
}

TEST(AiBankWriterTest, WrongOperandCountsAndUnknownOpcodesFailTheBuild) {
  ScriptBankBuilder builder;
  builder.Script(builder.ScriptAt(0))
      .AiOp(AI_ATTACK, {1})
      .AiOp(AI_BRANCH_ON_COUNT, {2, 0, 0})
      .AiOp(static_cast<AiOpcode>(417), {});
  datakit::ScriptBankImage image;
  std::vector<std::string> errors;
  EXPECT_FALSE(builder.Build(image, errors));
  EXPECT_EQ(errors.size(), 4U);  // three operations, and a script left empty
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
