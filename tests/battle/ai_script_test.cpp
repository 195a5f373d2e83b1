// The AI-script interpreter: selections, branches, conditions with their
// draws, seals, malformed instructions and the instruction limit.
#include "battle/ai_script.h"

#include <vector>

#include "ai_test_support.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using datakit::NO_SCRIPT;
using datakit::ScriptBankBuilder;
using datakit::ScriptLabel;

// Fixture whose acting actor is a side-1 actor in slot 0 with 40 HP (AddActor takes side, slot,
// HP), with one bank that each test loads, runs and frees.
class AiScriptTest : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    actor_ = &AddActor(1, 0, 40);
  }
  // Destructing here frees whatever bank the last run loaded, so a test that stops early on a
  // failed assertion still releases it.
  void TearDown() override {
    ScriptBank_Destruct(&bank_);
    AiTest::TearDown();
  }

  // Builds the labelled scripts into bank_ and runs script 0; the result is 1 when the run ended
  // in an action (a pass counts) and 0 when it ended without one.
  std::int32_t Run(ScriptBankBuilder& builder) {
    LoadBank(builder, bank_);
    return AiRunScript(game_, *actor_, &bank_, 0);
  }
  // Runs raw words as script 0.
  std::int32_t RunWords(const std::vector<std::int32_t>& words) {
    // Raw words skip the builder's operand-count and opcode checks, so malformed instructions
    // reach the interpreter unchanged.
    ScriptBank_Construct(&bank_);
    bank_.code[0] = words;
    bank_.length[0] = static_cast<std::int32_t>(words.size());
    return AiRunScript(game_, *actor_, &bank_, 0);
  }
  // The generator has made `n` draws since the start.
  static void ExpectNextDraw(int n) {
    // Takes the next value, then replays n draws from a reset generator and compares: a match
    // means exactly n draws were taken since the start.
    const std::int32_t next = GameRand();
    ResetGameRand();
    for (int i = 0; i < n; ++i) {
      GameRand();
    }
    EXPECT_EQ(next, GameRand()) << "after " << n << " draws";
  }
  // A pass leaves the actor charging with an empty gauge and marks the action as done.
  void ExpectPassed() {
    EXPECT_EQ(actor_->state, AS_CHARGING);
    EXPECT_EQ(actor_->gauge, 0.0F);
    EXPECT_EQ(game_->actionDone, 1);
  }

  Actor* actor_ = nullptr;
  ScriptBank bank_;
};

// From state 1 the draws are 41, 18467, 6334: the selection takes the second
// of two members (41 mod 2), 406 draws 67 and jumps, and that script's attack
// goes to the selected member. Nothing else draws.
TEST_F(AiScriptTest, DrawOrderOfASelectionAndAChance) {
  // Two opposing members in slots 0 and 1; the random pick's first draw, 41 mod 2 = 1, chooses the
  // one in slot 1.
  AddActor(0, 0, 50);
  Actor& second = AddActor(0, 1, 50);
  ScriptBankBuilder builder;
  const ScriptLabel entry = builder.ScriptAt(0);
  const ScriptLabel other = builder.NewScript();
  builder.Script(entry)
      .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_RANDOM_LIVING, other})
      .AiOp(AI_IF_RANDOM, {30, other})
      .AiOp(AI_PASS, {});
  builder.Script(other).AiOp(AI_ATTACK, {});
  game_->actionDone = 1;
  EXPECT_EQ(Run(builder), 1);
  EXPECT_EQ(g_AiTarget, &second);
  EXPECT_EQ(bank_.currentScript, builder.NumberOf(other));
  // One draw for the selection and one for the chance; the attack takes none.
  ExpectNextDraw(2);
}

// Three living members in slots 0 to 2 give a count of 3: n 2 takes the first branch script, n 3
// the second and n 4 the third.
TEST_F(AiScriptTest, BranchOnTheLastScansLivingCount) {
  for (int slot = 0; slot < 3; ++slot) {
    AddActor(0, slot, 50);
  }
  AddActor(0, 3, 0);  // fallen: not counted
  for (const auto& [n, branch] : {std::pair{2, 0}, std::pair{3, 1}, std::pair{4, 2}}) {
    ScriptBankBuilder builder;
    const ScriptLabel entry = builder.ScriptAt(0);
    const ScriptLabel below = builder.NewScript();
    const ScriptLabel equal = builder.NewScript();
    const ScriptLabel above = builder.NewScript();
    builder.Script(entry)
        .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP, NO_SCRIPT})
        .AiOp(AI_BRANCH_ON_COUNT, {n, below, equal, above});
    for (const ScriptLabel label : {below, equal, above}) {
      builder.Script(label).AiOp(AI_PASS, {});
    }
    ASSERT_EQ(Run(builder), 1) << n;
    EXPECT_EQ(bank_.currentScript, builder.NumberOf(std::array{below, equal, above}[branch])) << n;
    ScriptBank_Destruct(&bank_);
  }
}

// Twenty runs draw twenty different values, so the outcome at 0 and at 100 holds whatever the
// draw.
TEST_F(AiScriptTest, ChanceAtZeroAlwaysJumpsAndAtAHundredNever) {
  for (const std::int32_t percent : {0, 100}) {
    ScriptBankBuilder builder;
    const ScriptLabel entry = builder.ScriptAt(0);
    const ScriptLabel otherwise = builder.NewScript();
    builder.Script(entry).AiOp(AI_IF_RANDOM, {percent, otherwise}).AiOp(AI_PASS, {});
    builder.Script(otherwise).AiOp(AI_PASS, {});
    for (int draw = 0; draw < 20; ++draw) {
      bank_.pc = 0;
      // Frees the previous load before Run constructs and loads the bank again.
      ScriptBank_Destruct(&bank_);
      ASSERT_EQ(Run(builder), 1);
      EXPECT_EQ(bank_.currentScript, percent == 0 ? 1 : 0) << percent;
    }
    ScriptBank_Destruct(&bank_);
  }
}

// Period 1, phase 0: the divisor is always 2, so even turn counts go on.
TEST_F(AiScriptTest, TurnCycleDividesByTwoAtPeriodOne) {
  // Periods 0 and -3 behave like period 1, because the interpreter rewrites a period below 1 to 1
  // before it uses it.
  for (const std::int32_t period : {1, 0, -3}) {
    for (std::int32_t turn = 0; turn < 6; ++turn) {
      actor_->record->turnCount = turn;
      ScriptBankBuilder builder;
      const ScriptLabel entry = builder.ScriptAt(0);
      const ScriptLabel odd = builder.NewScript();
      builder.Script(entry).AiOp(AI_IF_TURN_CYCLE, {period, 0, odd}).AiOp(AI_PASS, {});
      builder.Script(odd).AiOp(AI_PASS, {});
      ASSERT_EQ(Run(builder), 1);
      // At period 1 every draw mod 1 is 0, so the divisor is 2 and phase 0 matches only even turn
      // counts; an odd turn jumps to script 1.
      EXPECT_EQ(bank_.currentScript, turn % 2 == 0 ? 0 : 1) << period << " turn " << turn;
      // A period below 1 is rewritten in the loaded words only.
      EXPECT_EQ(bank_.code[0][2], 1);
      // A fresh load from the same builder still holds the original period, which shows that only
      // bank_'s words were changed.
      ScriptBank reread;
      LoadBank(builder, reread);
      EXPECT_EQ(reread.code[0][2], period);
      ScriptBank_Destruct(&reread);
      ScriptBank_Destruct(&bank_);
    }
  }
}

TEST_F(AiScriptTest, TurnCycleDrawsEveryTime) {
  // Period 3: divisors 41 mod 3 + 2 = 4, 18467 mod 3 + 2 = 4, 6334 mod 3 + 2 = 3.
  actor_->record->turnCount = 9;
  ScriptBankBuilder builder;
  const ScriptLabel entry = builder.ScriptAt(0);
  const ScriptLabel next = builder.NewScript();
  const ScriptLabel last = builder.NewScript();
  // The test goes on when the turn count mod the divisor equals the phase: phase 2 against 1 jumps
  // to script 1, phase 1 against 1 goes on to the pass.
  builder.Script(entry).AiOp(AI_IF_TURN_CYCLE, {3, 2, next}).AiOp(AI_PASS, {});
  builder.Script(next).AiOp(AI_IF_TURN_CYCLE, {3, 1, last}).AiOp(AI_PASS, {});
  builder.Script(last).AiOp(AI_IF_TURN_CYCLE, {3, 0, entry}).AiOp(AI_PASS, {});
  ASSERT_EQ(Run(builder), 1);
  // 9 mod 4 = 1: jump; 9 mod 4 = 1: go on.
  EXPECT_EQ(bank_.currentScript, 1);
  // Script 2 never runs, so its draw (6334) is not taken.
  ExpectNextDraw(2);
}

TEST_F(AiScriptTest, RunsThatEndWithoutActingFail) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> words;
  };
  // Each case stops the run without an action; in the first, chance 100 does not jump and the
  // script then runs out of words.
  const Case cases[] = {
      {"end of script", {406, 2, 100, 5}},
      {"opcode 417", {417, 0}},
      {"opcode 399", {399, 0}},
      {"negative jump", {406, 2, 0, -1}},
      {"jump to an absent script", {406, 2, 0, 7}},
      {"jump outside the bank", {406, 2, 0, 1000}},
      {"operands past the end", {414, 5}},
      {"negative count", {414, -1}},
      {"no count", {414}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunWords(c.words), 0) << c.what;
    ScriptBank_Destruct(&bank_);
  }
  // Script numbers below zero or past the bank also end the run with 0.
  EXPECT_EQ(AiRunScript(game_, *actor_, &bank_, -1), 0);
  EXPECT_EQ(AiRunScript(game_, *actor_, &bank_, 1000), 0);
}

// The count stored in the script says where the next instruction starts; the
// operands are read by position, here into the next instruction's words.
TEST_F(AiScriptTest, AShortInstructionIsReadByPosition) {
  // The stored count 1 puts the next instruction at word 3; chance 100 does not jump, so its
  // target (read from word 3) is unused, and the pass at words 3 and 4 leaves pc at 5.
  EXPECT_EQ(RunWords({406, 1, 100, 414, 0}), 1);
  ExpectPassed();
  EXPECT_EQ(bank_.pc, 5);
}

TEST_F(AiScriptTest, ASelfJumpStopsAtTheInstructionLimit) {
  ScriptBankBuilder builder;
  const ScriptLabel entry = builder.ScriptAt(0);
  // Chance 0 always jumps, here back to the same instruction, so each executed instruction takes
  // one draw.
  builder.Script(entry).AiOp(AI_IF_RANDOM, {0, entry});
  EXPECT_EQ(Run(builder), 0);
  ExpectNextDraw(AI_MAX_INSTRUCTIONS_PER_RUN);
}

TEST_F(AiScriptTest, PassEmptiesTheGaugeAndRunsTheClock) {
  // A full gauge and a cleared done flag let ExpectPassed show that the pass itself empties the
  // one and sets the other.
  actor_->gauge = 168.0F;
  game_->actionDone = 0;
  EXPECT_EQ(RunWords({414, 0}), 1);
  ExpectPassed();
}

TEST_F(AiScriptTest, AttackUnderAnAttackSealPasses) {
  Actor& member = AddActor(0, 0, 50);
  g_AiTarget = &member;
  actor_->record->attackSealed = 1;
  actor_->gauge = 168.0F;
  game_->actionDone = 0;
  // The sealed attack turns into a pass before any target scan.
  EXPECT_EQ(RunWords({404, 0}), 1);
  ExpectPassed();
  // No scan, no draw.
  ExpectNextDraw(0);
}

// Without a target the conditions on it take their else branch.
TEST_F(AiScriptTest, TargetConditionsWithoutATargetTakeTheirElseBranch) {
  for (const AiOpcode opcode :
       {AI_IF_TARGET_EXPOSED, AI_IF_COLUMN_PARTNER, AI_IF_ROW_SEVERAL, AI_IF_COLUMN_AND_ROW}) {
    ScriptBankBuilder builder;
    const ScriptLabel entry = builder.ScriptAt(0);
    const ScriptLabel otherwise = builder.NewScript();
    builder.Script(entry).AiOp(opcode, {otherwise}).AiOp(AI_PASS, {});
    builder.Script(otherwise).AiOp(AI_PASS, {});
    ASSERT_EQ(Run(builder), 1);
    EXPECT_EQ(bank_.currentScript, 1) << opcode;
    ScriptBank_Destruct(&bank_);
  }
}

// The slot-4 member has the lowest HP and is selected; each case checks whether the condition goes
// on (script 0) or takes its else script (1).
TEST_F(AiScriptTest, FormationConditionsOnTheSelectedTarget) {
  AddActor(0, 0, 50);
  AddActor(0, 1, 50);
  AddActor(0, 4, 10);  // behind slot 1: lowest HP, shielded
  struct Case {
    AiOpcode opcode;
    bool holds;
  };
  for (const Case& c : {Case{AI_IF_TARGET_EXPOSED, false}, Case{AI_IF_COLUMN_PARTNER, true},
                        Case{AI_IF_ROW_SEVERAL, false}, Case{AI_IF_COLUMN_AND_ROW, false}}) {
    ScriptBankBuilder builder;
    const ScriptLabel entry = builder.ScriptAt(0);
    const ScriptLabel otherwise = builder.NewScript();
    builder.Script(entry)
        .AiOp(AI_SELECT_TARGET, {AI_SIDE_OPPOSING, AI_PICK_LOWEST_HP, NO_SCRIPT})
        .AiOp(c.opcode, {otherwise})
        .AiOp(AI_PASS, {});
    builder.Script(otherwise).AiOp(AI_PASS, {});
    ASSERT_EQ(Run(builder), 1);
    EXPECT_EQ(bank_.currentScript, c.holds ? 0 : 1) << c.opcode;
    ScriptBank_Destruct(&bank_);
  }
}

// Adds a known poison magic 10 and a carried drop, item 3, that restores HP, so the class
// conditions have something to find.
class AiSealsTest : public AiScriptTest {
 protected:
  void SetUp() override {
    AiScriptTest::SetUp();
    g_ToolFunctionTable[1].kind = 9;
    g_ToolFunctionTable[1].subtype = 8;
    g_MagicTable[10].effect = 1;
    g_MagicTable[10].targetPattern = 1;
    g_MagicTable[10].side = 2;
    actor_->record->magics[0] = 10;
    g_ToolTable[3].hpRestore = 20;
    actor_->record->dropItems[1] = 3;
  }
  // Whether the test goes on: its else script passes as script 1.
  bool Holds(AiOpcode opcode, std::initializer_list<datakit::ScriptOperand> operands) {
    ScriptBankBuilder builder;
    builder.Script(builder.ScriptAt(0)).AiOp(opcode, operands).AiOp(AI_PASS, {});
    builder.Script(builder.ScriptAt(1)).AiOp(AI_PASS, {});
    EXPECT_EQ(Run(builder), 1);
    const bool holds = bank_.currentScript == 0;
    ScriptBank_Destruct(&bank_);
    return holds;
  }
};

TEST_F(AiSealsTest, ConditionsFailUnderTheirSeals) {
  EXPECT_TRUE(Holds(AI_IF_KNOWS_MAGIC_CLASS, {AI_CLASS_POISON, AI_ANY_PATTERN, 1}));
  EXPECT_TRUE(Holds(AI_IF_CAN_CAST, {10, 1}));
  EXPECT_TRUE(Holds(AI_IF_HAS_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, 1}));
  EXPECT_FALSE(Holds(AI_IF_KNOWS_MAGIC_CLASS, {AI_CLASS_STUN, AI_ANY_PATTERN, 1}));
  EXPECT_FALSE(Holds(AI_IF_CAN_CAST, {11, 1}));
  EXPECT_FALSE(Holds(AI_IF_HAS_ITEM_CLASS, {AI_CLASS_MP_RECOVERY, 0, 1}));
  // A seal value of 2 counts as sealed as well as 1.
  actor_->record->magicSealed = 2;
  actor_->record->itemSealed = 1;
  EXPECT_FALSE(Holds(AI_IF_KNOWS_MAGIC_CLASS, {AI_CLASS_POISON, AI_ANY_PATTERN, 1}));
  EXPECT_FALSE(Holds(AI_IF_CAN_CAST, {10, 1}));
  EXPECT_FALSE(Holds(AI_IF_HAS_ITEM_CLASS, {AI_CLASS_HP_RECOVERY, 0, 1}));
}

TEST_F(AiSealsTest, UsingAnItemOfAClassNotCarriedFails) {
  g_AiTarget = actor_;
  // The actor carries only the HP drop, so no MP item is found; the run fails and the drop slot is
  // left as it was.
  EXPECT_EQ(RunWords({413, 3, AI_CLASS_MP_RECOVERY, 0, 0}), 0);
  EXPECT_EQ(actor_->record->dropItems[1], 3);
}

// A magic for allies with a row pattern has no launcher: the turn is a pass.
TEST_F(AiSealsTest, AMagicWithoutALauncherPasses) {
  g_MagicTable[12].side = 1;
  g_MagicTable[12].targetPattern = 2;
  g_MagicTable[13].side = 3;
  g_MagicTable[13].targetPattern = 1;
  g_AiTarget = actor_;
  // Magic 12 targets allies with a row pattern, 13 has side 3, and 5000 lies outside the table;
  // each run is a pass.
  for (const std::int32_t magic : {12, 13, 5000}) {
    g_BattleEffect = 77;
    actor_->gauge = 100.0F;
    game_->actionDone = 0;
    EXPECT_EQ(RunWords({415, 1, magic}), 1);
    ExpectPassed();
    // The battle effect keeps its value, so no effect was started.
    EXPECT_EQ(g_BattleEffect, 77) << magic;
    ScriptBank_Destruct(&bank_);
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
