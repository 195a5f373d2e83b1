/*
 * Runs an actor's AI script for one turn. Each loop reads the instruction at bank->pc in the
 * current script and executes it. The resulting Step decides the next position: continue steps
 * past the opcode, count word and operands; jump starts the named script at 0; done steps past the
 * instruction and ends the turn; fail ends the run. Selections store their choice in g_AiTarget,
 * which later conditions and actions of the same run read. Branches read the living count from
 * g_ScriptVars and draw from GameRand, and the turn-cycle test can rewrite a period word in the
 * bank's code.
 */
#include "battle/ai_script.h"

#include <span>
#include <vector>

#include "battle/ai_actions.h"
#include "battle/ai_classes.h"
#include "battle/ai_opcodes.h"
#include "battle/ai_state.h"
#include "battle/ai_targets.h"
#include "engine/random.h"
#include "engine/script_vars.h"
#include "game/script/event_script.h"
#include "game/script/script_bank.h"
#include "game/tables/character_record.h"
#include "game/world/actor.h"

namespace {

// 406 continues when GameRand() mod 100 falls below a(0): a(0) = 30 continues on draws 0..29.
constexpr std::int32_t kPercent = 100;
// 411 divides the turn count by rand() mod period + this.
constexpr std::int32_t kCycleBase = 2;

// kFail stops the run with pc left on the failing instruction.
enum class Outcome { kContinue, kJump, kDone, kFail };

struct Step {
  Outcome outcome = Outcome::kFail;
  std::int32_t script = -1;  // of a jump
};

constexpr Step kContinue{Outcome::kContinue};
constexpr Step kDone{Outcome::kDone};
constexpr Step kFail{Outcome::kFail};

Step JumpTo(std::int32_t script) {
  return Step{Outcome::kJump, script};
}

// A failed condition jumps to the script named by `otherwise`, starting at its first instruction.
Step ContinueIf(bool holds, std::int32_t otherwise) {
  return holds ? kContinue : JumpTo(otherwise);
}

// 411's period below 1 becomes 1 in the loaded words, so the rewrite lasts as
// long as the bank: this turn.
std::int32_t CyclePeriod(ScriptBank* bank, const ScriptInstruction& in) {
  std::int32_t period = in.Operand(0);
  if (period < 1) {
    period = 1;
    // The raised period is written at pc + 2, the first operand after the opcode and count words,
    // so a later reading of the instruction finds 1; a short word list is left unchanged.
    std::vector<std::int32_t>& words = bank->code[static_cast<std::size_t>(bank->currentScript)];
    const std::size_t at = static_cast<std::size_t>(bank->pc) + 2;
    if (at < words.size()) {
      words[at] = period;
    }
  }
  return period;
}

// The instructions that act on g_AiTarget attack a random living opponent
// when there is none and their action needs one.
Step ActOnTarget(Game* game, Actor& actor, bool needsTarget, auto act) {
  // An action that needs no target runs even with g_AiTarget null. The result is always kDone, so
  // 413 decides its outcome from the item call instead.
  if (g_AiTarget == nullptr && needsTarget) {
    AiPlainAttack(game, actor);
  } else {
    act(g_AiTarget);
  }
  return kDone;
}

Step Execute(Game* game, Actor& actor, ScriptBank* bank, const ScriptInstruction& in) {
  const CharacterRecord& record = *actor.record;
  const auto a = [&in](std::int32_t i) { return in.Operand(i); };
  switch (in.opcode) {
    case AI_SELECT_TARGET:
    case AI_SELECT_REACHABLE_TARGET: {
      // 401 is 400 with the front-row bit ORed into the criterion operand.
      const std::int32_t rule = in.opcode == AI_SELECT_REACHABLE_TARGET ? AI_FRONT_ROW_RULE : 0;
      g_AiTarget = AiSelectTarget(game, actor, a(0), a(1) | rule);
      // When no actor qualifies, g_AiTarget stays null and the run jumps to a(2).
      return ContinueIf(g_AiTarget != nullptr, a(2));
    }
    case AI_BRANCH_ON_COUNT: {
      const std::int32_t living = g_ScriptVars[SCRIPT_VAR_AI_LIVING];
      // For example a(0) = 2: with 3 living the run jumps to a(1), with 2 to a(2), with 1 to a(3).
      return JumpTo(a(0) < living ? a(1) : a(0) == living ? a(2) : a(3));
    }
    case AI_IF_KNOWS_MAGIC_CLASS:
      return ContinueIf(AiKnowsMagicOfClass(actor, a(0), a(1)), a(2));
    case AI_ATTACK:
      // The attack seal turns the attack into a pass even when there is a target.
      if (record.attackSealed >= 1) {
        AiPass(game, actor);
        return kDone;
      }
      return ActOnTarget(game, actor, true, [&](Actor* target) { AiAttack(game, actor, target); });
    case AI_CAST_MAGIC_CLASS: {
      // The pick draws whether or not there is a target.
      const std::int32_t magic = AiPickMagicOfClass(actor, a(0), a(1), a(2));
      // When no magic of the class is castable the pick is -1, which counts as the attack and
      // needs a target, so the instruction attacks instead.
      return ActOnTarget(game, actor, AiMagicNeedsTarget(magic),
                         [&](Actor* target) { AiCastMagic(game, actor, magic, target); });
    }
    case AI_IF_RANDOM:
      return ContinueIf(GameRand() % kPercent < a(0), a(1));
    case AI_IF_TARGET_EXPOSED:
      return ContinueIf(AiTargetIsExposed(g_AiTarget), a(0));
    case AI_IF_COLUMN_PARTNER:
      return ContinueIf(AiHasColumnPartner(g_AiTarget), a(0));
    case AI_IF_ROW_SEVERAL:
      return ContinueIf(AiRowHasSeveral(g_AiTarget), a(0));
    case AI_IF_COLUMN_AND_ROW:
      return ContinueIf(AiHasColumnPartner(g_AiTarget) && AiRowHasSeveral(g_AiTarget), a(0));
    case AI_IF_TURN_CYCLE: {
      const std::int32_t period = CyclePeriod(bank, in);
      // The divisor runs from 2 to period + 1. For example period 3 with GameRand() mod 3 = 1
      // gives 3; turn count 7 mod 3 = 1 continues when a(1) is 1.
      return ContinueIf(record.turnCount % (GameRand() % period + kCycleBase) == a(1), a(2));
    }
    case AI_IF_HAS_ITEM_CLASS:
      return ContinueIf(AiHasItemOfClass(game, actor, a(0)), a(2));
    case AI_USE_ITEM_CLASS: {
      const std::int32_t item = AiPickItemOfClass(game, actor, a(0));
      if (item < 0) {
        return kFail;
      }
      std::int32_t used = 0;
      // If the fallback attack runs instead, `used` stays 0 and the turn counts as done.
      ActOnTarget(game, actor, AiItemNeedsTarget(game, actor, item),
                  [&](Actor* target) { used = AiUseItem(game, actor, item, target); });
      return used < 0 ? kFail : kDone;
    }
    case AI_PASS:
      AiPass(game, actor);
      return kDone;
    case AI_CAST_MAGIC:
      return ActOnTarget(game, actor, AiMagicNeedsTarget(a(0)),
                         [&](Actor* target) { AiCastMagic(game, actor, a(0), target); });
    case AI_IF_CAN_CAST:
      return ContinueIf(AiCanCastMagic(actor, a(0)), a(1));
    // Opcodes outside 400..416 fail the run.
    default:
      return kFail;
  }
}

}  // namespace

std::int32_t AiRunScript(Game* game, Actor& actor, ScriptBank* bank, std::int32_t script) {
  for (std::int32_t executed = 0; executed < AI_MAX_INSTRUCTIONS_PER_RUN; ++executed) {
    // An absent script, a negative number and one of 1000 or more read empty.
    const std::span<const std::int32_t> words = ScriptBank_Script(bank, script);
    ScriptInstruction in;
    if (!ScriptInstruction_Read(words, bank->pc, in)) {
      return 0;
    }
    // Stored before executing so CyclePeriod writes into the script actually being run.
    bank->currentScript = script;
    const Step step = Execute(game, actor, bank, in);
    switch (step.outcome) {
      case Outcome::kContinue:
        // Continue and done advance the same pc, which the bank keeps between runs.
        bank->pc += in.operandCount + 2;
        break;
      case Outcome::kJump:
        script = step.script;
        // The jump's target script starts at 0; an absent one reads empty on the next pass and
        // ends the run with 0.
        bank->pc = 0;
        break;
      case Outcome::kDone:
        bank->pc += in.operandCount + 2;
        return 1;
      case Outcome::kFail:
        return 0;
    }
  }
  // Reaching the instruction limit counts as a failed run.
  return 0;
}
