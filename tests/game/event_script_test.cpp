// The interpreter: starting, continuing, jumping, holding and ending, and
// scripts that are absent, malformed or very long.
#include <vector>

#include "event_script_test_support.h"
#include "game/script/event_script_opcodes.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using datakit::ScriptBankBuilder;

class InterpreterTest : public EventScriptTest {};

TEST_F(InterpreterTest, AbsentScriptsAndNumbersOutsideTheBankEndAtOnce) {
  SetScript(5, {EV_SET_VAR, 2, 1, 1});
  for (int index : {0, 6, 999, 1000, 1 << 30, -1, -1000}) {
    g_ScriptVars[1] = 0;
    EXPECT_EQ(Start(index), 0) << index;
    EXPECT_EQ(bank_.pc, 0);
    EXPECT_EQ(game_->scriptWaiting, 0);
    EXPECT_EQ(g_ScriptVars[1], 0);
  }
}

// Opcodes without an operation hold where they are, every time, without
// waiting: nothing resumes them, and a waiting flag set elsewhere stays.
TEST_F(InterpreterTest, OpcodesWithoutOperationHoldInPlace) {
  for (std::int32_t opcode : {0, 8, 9, 70, 899, 907, 908, 913, -1}) {
    SetScript(3, {EV_SET_VAR, 2, 7, 1, opcode, 0, EV_SET_VAR, 2, 8, 1});
    g_ScriptVars[7] = g_ScriptVars[8] = 0;
    for (std::uint8_t waiting : {0, 1}) {
      game_->scriptWaiting = waiting;
      EXPECT_EQ(Start(3), 1) << opcode;
      EXPECT_EQ(bank_.pc, 4);
      EXPECT_EQ(RunEventScript(game_, &bank_, 3, false), 1);
      EXPECT_EQ(bank_.pc, 4);
      EXPECT_EQ(game_->scriptWaiting, waiting);
    }
    EXPECT_EQ(g_ScriptVars[7], 1);
    EXPECT_EQ(g_ScriptVars[8], 0) << opcode;
  }
}

TEST_F(InterpreterTest, JumpStartsTheTargetAtItsFirstInstructionAndMakesItTheOneToResume) {
  ScriptBankBuilder builder;
  const datakit::ScriptLabel first = builder.ScriptAt(0);
  const datakit::ScriptLabel target = builder.ScriptAt(40);
  builder.Script(first).IfVarEqual(10, 1, target).SetVar(11, 1);
  builder.Script(target).SetVar(12, 1).WaitVar(13, 1).SetVar(14, 1);
  Install(builder);
  bank_.pc = 0;
  g_CurrentScriptIndex = 0;

  EXPECT_EQ(RunEventScript(game_, &bank_, 0, false), 1);
  EXPECT_EQ(g_CurrentScriptIndex, 40);
  EXPECT_EQ(bank_.currentScript, 40);
  EXPECT_EQ(bank_.pc, 4);  // at the wait, in script 40
  EXPECT_EQ(g_ScriptVars[11], 0);
  EXPECT_EQ(g_ScriptVars[12], 1);
  EXPECT_EQ(game_->scriptWaiting, 1);

  g_ScriptVars[13] = 1;
  EXPECT_EQ(Resume(), 0);
  EXPECT_EQ(g_ScriptVars[14], 1);
  EXPECT_EQ(game_->scriptWaiting, 0);
}

TEST_F(InterpreterTest, JumpsOutsideTheBankEndTheRun) {
  for (std::int32_t target : {-1, -7, 1000, 5000}) {
    SetScript(2, {EV_IF_VAR_EQUAL, 3, 10, 1, target, EV_SET_VAR, 2, 11, 1});
    SetScript(0, {EV_SET_VAR, 2, 12, 1});
    g_ScriptVars[11] = g_ScriptVars[12] = 0;
    EXPECT_EQ(Start(2), 0) << target;
    EXPECT_EQ(bank_.pc, 0);
    EXPECT_EQ(g_CurrentScriptIndex, target);
    EXPECT_EQ(g_ScriptVars[11], 0);
    EXPECT_EQ(g_ScriptVars[12], 0);
  }
}

TEST_F(InterpreterTest, ChangeSceneEndsTheScriptWhereItStands) {
  SetScript(1, {EV_SET_VAR, 2, 20, 1, EV_CHANGE_SCENE, 2, 9, 4, EV_SET_VAR, 2, 21, 1});
  EXPECT_EQ(Start(1), 0);
  EXPECT_EQ(bank_.pc, 4);
  EXPECT_EQ(game_->state, GS_UNLOAD_SCENE);
  EXPECT_EQ(game_->stateArg, 4);
  EXPECT_EQ(g_ScriptVars[20], 1);
  EXPECT_EQ(g_ScriptVars[21], 0);
}

// The count comes from the script: operands are read by position as stored,
// past the script's end as 0, and the next instruction is count + 2 words on.
TEST_F(InterpreterTest, OperandCountsComeFromTheScript) {
  SetScript(
      1, {EV_SET_VAR, 3, 20, 9, 99, EV_SET_VAR, 1, 21, EV_RETURN_TO_TITLE, 0, EV_SET_VAR, 1, 22});
  g_ScriptVars[22] = 5;
  EXPECT_EQ(Start(1), 0);
  EXPECT_EQ(g_ScriptVars[20], 9);
  EXPECT_EQ(g_ScriptVars[21], EV_RETURN_TO_TITLE);  // a1 is the next instruction's first word
  EXPECT_EQ(game_->state, GS_RETURN_TO_TITLE);
  EXPECT_EQ(g_ScriptVars[22], 0);
  EXPECT_EQ(bank_.pc, 13);
}

// An instruction that is not whole ends the script there, before it runs.
TEST_F(InterpreterTest, MalformedInstructionsEndTheScript) {
  const std::vector<std::vector<std::int32_t>> tails = {
      {EV_SET_VAR},                     // no count word
      {EV_SET_VAR, -1, 21, 1},          // negative count
      {EV_SET_VAR, 3, 21, 1},           // operands past the end
      {EV_SET_VAR, 0x7FFFFFFF, 21, 1},  // far past the end
      {8, -2},                          // no operation, but malformed first
  };
  for (const std::vector<std::int32_t>& tail : tails) {
    std::vector<std::int32_t> words = {EV_SET_VAR, 2, 20, 1};
    words.insert(words.end(), tail.begin(), tail.end());
    SetScript(1, words);
    g_ScriptVars[20] = g_ScriptVars[21] = 0;
    EXPECT_EQ(Start(1), 0) << tail[0] << " " << words.size();
    EXPECT_EQ(bank_.pc, 4);
    EXPECT_EQ(g_ScriptVars[20], 1);
    EXPECT_EQ(g_ScriptVars[21], 0);
  }
}

TEST_F(InterpreterTest, AProgramCounterOutsideTheScriptEndsIt) {
  SetScript(1, {EV_SET_VAR, 2, 20, 1});
  for (std::int32_t pc : {-1, 4, 1 << 30}) {
    bank_.pc = pc;
    EXPECT_EQ(RunEventScript(game_, &bank_, 1, false), 0) << pc;
    EXPECT_EQ(g_ScriptVars[20], 0);
  }
}

TEST_F(InterpreterTest, FreedBankRunsNothing) {
  SetScript(1, {EV_SET_VAR, 2, 20, 1});
  ScriptBank_Free(&bank_);
  EXPECT_EQ(Start(1), 0);
  EXPECT_EQ(g_ScriptVars[20], 0);
}

// A long run is a loop in one call: 200,000 instructions in a row, then a
// loop of 200,000 jumps.
TEST_F(InterpreterTest, LongRunsNeedNoRecursion) {
  constexpr int kRun = 200000;
  std::vector<std::int32_t> words;
  for (int i = 0; i < kRun; ++i) {
    words.insert(words.end(), {EV_SET_VAR, 2, 30, i});
  }
  words.insert(words.end(), {EV_WAIT_VAR, 2, 31, 1});
  SetScript(0, words);
  EXPECT_EQ(Start(0), 1);
  EXPECT_EQ(g_ScriptVars[30], kRun - 1);
  EXPECT_EQ(bank_.pc, 4 * kRun);

  ScriptBankBuilder builder;
  const datakit::ScriptLabel loop = builder.ScriptAt(7);
  builder.Script(loop).NextSerial(32).IfVarGreater(32, kRun - 1, loop).WaitVar(33, 1);
  Install(builder);
  EXPECT_EQ(Start(7), 1);
  EXPECT_EQ(g_ScriptVars[32], kRun);
  EXPECT_EQ(g_CurrentScriptIndex, 7);
}

// With a budget a call stops after that many instructions, holding where it
// stands, and the next call goes on from there; a script that jumps to itself
// then ends every call. Without one (the game) nothing changes.
TEST_F(InterpreterTest, AnInstructionBudgetBoundsOneCall) {
  SetScript(4, {EV_SET_VAR, 2, 40, 1, EV_SET_VAR, 2, 41, 1, EV_SET_VAR, 2, 42, 1});
  g_EventScriptInstructionBudget = 2;
  EXPECT_EQ(Start(4), 1);
  EXPECT_EQ(bank_.pc, 8);
  EXPECT_EQ(g_ScriptVars[41], 1);
  EXPECT_EQ(g_ScriptVars[42], 0);
  EXPECT_EQ(Resume(), 0);
  EXPECT_EQ(g_ScriptVars[42], 1);

  ScriptBankBuilder builder;
  const datakit::ScriptLabel forever = builder.ScriptAt(9);
  builder.Script(forever).NextSerial(43).IfVarEqual(44, 1, forever);
  Install(builder);
  g_EventScriptInstructionBudget = 1000;
  EXPECT_EQ(Start(9), 1);
  EXPECT_EQ(g_ScriptVars[43], 500);
  EXPECT_EQ(Resume(), 1);
  EXPECT_EQ(g_ScriptVars[43], 1000);

  EventScript_Reset();
  EXPECT_EQ(g_EventScriptInstructionBudget, 0);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
