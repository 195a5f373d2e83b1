/*
 * Interprets event scripts: each instruction is read at the bank's pc, its operation is looked up
 * and run, and the returned step decides the rest. Continue moves pc past the operands, Jump
 * restarts another script at word 0, and Hold and End return. The bank holds pc and the current
 * script; the globals here persist across calls until EventScript_Reset.
 */
#include "game/script/event_script.h"

#include "engine/script_vars.h"
#include "game/script/event_script_opcodes.h"
#include "game/script/event_script_ops.h"
#include "game/script/script_bank.h"

std::int32_t g_CurrentScriptIndex = 0;
std::int32_t g_ChoiceIndex = 0;
std::int32_t g_EventScriptInstructionBudget = 0;

bool ScriptInstruction_Read(std::span<const std::int32_t> script, std::int32_t pc,
                            ScriptInstruction& out) {
  const std::int64_t size = static_cast<std::int64_t>(script.size());
  // Summed in 64 bits so a pc near the int32 limit cannot overflow; the opcode and count words
  // must both exist.
  if (pc < 0 || static_cast<std::int64_t>(pc) + 2 > size) {
    return false;
  }
  const std::int32_t count = script[pc + 1];
  // Example: size 5, pc 0: count 3 fits (0+2+3=5), count 4 fails.
  if (count < 0 || static_cast<std::int64_t>(pc) + 2 + count > size) {
    return false;
  }
  out.opcode = script[pc];
  out.operandCount = count;
  out.operands = script.subspan(static_cast<std::size_t>(pc) + 2);
  return true;
}

bool EventScript_ChainsAfter(std::int32_t opcode) {
  return opcode <= LAST_STORY_OPCODE;
}

int RunEventScript(Game* game, ScriptBank* bank, std::int32_t index, bool chained) {
  // A loop, not a call per instruction: a script of any length runs in one
  // stack frame.
  for (std::int32_t run = 0;; ++run) {
    if (index < 0) {
      return 0;
    }
    // Counts instructions of this call only. Budget 3 returns before the fourth with pc unchanged,
    // so the next call resumes there.
    if (g_EventScriptInstructionBudget > 0 && run == g_EventScriptInstructionBudget) {
      return 1;
    }
    bank->currentScript = index;
    const std::span<const std::int32_t> script = ScriptBank_Script(bank, index);
    if (bank->pc < 0 || static_cast<std::size_t>(bank->pc) >= script.size()) {
      return 0;
    }
    ScriptInstruction instruction;
    if (!ScriptInstruction_Read(script, bank->pc, instruction)) {
      return 0;
    }
    const EventOperation operation = FindEventOperation(instruction.opcode);
    if (operation == nullptr) {
      // An unknown opcode holds with pc unchanged, so every later call meets it again.
      return 1;
    }
    EventContext context{game, bank, instruction, chained};
    const EventStep step = operation(context);
    switch (step.outcome) {
      case EventOutcome::Continue:
        // Skips the opcode and count words too: pc 4 with 2 operands becomes 8.
        bank->pc += instruction.operandCount + 2;
        chained = EventScript_ChainsAfter(instruction.opcode);
        break;
      case EventOutcome::Jump:
        // Written so a waiting caller resumes the jumped-to script.
        g_CurrentScriptIndex = step.target;
        bank->pc = 0;
        index = step.target;
        chained = true;
        break;
      case EventOutcome::Hold:
        return 1;
      case EventOutcome::End:
        return 0;
    }
  }
}

std::int32_t* FindScriptVar(std::int32_t number) {
  return number >= 0 && number < SCRIPT_VAR_COUNT ? &g_ScriptVars[number] : nullptr;
}

void EventScript_Reset() {
  g_CurrentScriptIndex = 0;
  g_ChoiceIndex = 0;
  g_EventScriptInstructionBudget = 0;
}
