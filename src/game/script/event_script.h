#pragma once
// script/: event scripts. Script banks (script_bank), the interpreter
// (event_script) and its operations by family (event_script_*.cpp: flow and
// variables, dialogue, sound, state changes), and the screen-building operations
// that fill the widget pools (screen_ops).
//
// The event-script interpreter. A script runs instruction after instruction
// within one call until an instruction holds (result 1) or the script ends
// (result 0). Instructions that wait across frames set Game.scriptWaiting;
// while it is set, the owner of the running script calls RunEventScript
// (bank, g_CurrentScriptIndex, false) once a frame and the waiting
// instruction tests its condition again.
//
// To start script n: set the bank's pc to 0 (and g_CurrentScriptIndex to n
// when the script may wait), then RunEventScript (bank, n, false).
#include <cstdint>
#include <span>

class Game;
struct ScriptBank;

// The script to resume while Game.scriptWaiting is set; jumps write it.
extern std::int32_t g_CurrentScriptIndex;
// The answer under the pointer in the open choice box: 0 none, 1-4.
extern std::int32_t g_ChoiceIndex;
// Instructions one call of RunEventScript may run before it returns 1 as if
// the current instruction held. 0, the game's setting, is no bound (a script
// that jumps to itself runs for ever); only tests and fuzz targets set one.
extern std::int32_t g_EventScriptInstructionBudget;

// One instruction: opcode, operand count n, then n operands. The count comes
// from the script; operands are read by position as stored, and a position
// past the end of the script reads 0.
struct ScriptInstruction {
  std::int32_t opcode = 0;
  std::int32_t operandCount = 0;
  std::span<const std::int32_t> operands;  // every word after the count, to the script's end

  std::int32_t Operand(std::int32_t i) const {
    return i >= 0 && static_cast<std::size_t>(i) < operands.size() ? operands[i] : 0;
  }
};

// The instruction at word pc of a script. False when the script has no whole
// instruction there: pc outside it, no count word, a negative count, or
// operands running past the script's end.
bool ScriptInstruction_Read(std::span<const std::int32_t> script, std::int32_t pc,
                            ScriptInstruction& out);

// Runs script `index` of the bank from the bank's pc. `chained` is true only
// when the interpreter goes on from an instruction of the same run; callers
// pass false. 0: the script ended, is absent, or has a malformed instruction
// (the run stops there); 1: it holds at its current instruction.
int RunEventScript(Game* game, ScriptBank* bank, std::int32_t index, bool chained);

// Whether the instruction after one with this opcode runs chained: after the
// story operations (1..69) it does; after the screen operations (900..912) it
// runs as if a caller had entered it, so a message there opens only on a click.
bool EventScript_ChainsAfter(std::int32_t opcode);

// g_CurrentScriptIndex, g_ChoiceIndex and the instruction budget back to 0.
void EventScript_Reset();
