#pragma once
// Tests that read the built demo world's script banks step through them as
// the interpreter does: instruction after instruction, each one's opcode and
// operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/script/event_script.h"
#include "game/script/script_bank.h"

inline std::filesystem::path BuiltDemoWorld() {
  const char* build = std::getenv("QUORVEL_BUILD_DIR");
  return build != nullptr ? std::filesystem::path(build) / "demo" : std::filesystem::path();
}

struct BankInstruction {
  std::string where;  // "bank.scr script n"
  std::int32_t opcode;
  std::vector<std::int32_t> operands;
};

// Every instruction of a bank file of the built world's script folder.
inline std::vector<BankInstruction> InstructionsOf(const std::string& bankFile) {
  ScriptBank bank;
  ScriptBank_Construct(&bank);
  std::vector<BankInstruction> instructions;
  const std::filesystem::path path = BuiltDemoWorld() / "script" / bankFile;
  EXPECT_TRUE(ScriptBank_Load(&bank, path.string().c_str())) << path;
  for (std::int32_t index = 0; index < SCRIPT_BANK_SIZE; ++index) {
    const std::span<const std::int32_t> script = ScriptBank_Script(&bank, index);
    ScriptInstruction instruction;
    for (std::int32_t pc = 0; ScriptInstruction_Read(script, pc, instruction);
         pc += instruction.operandCount + 2) {
      const auto operands = instruction.operands.first(instruction.operandCount);
      instructions.push_back({bankFile + " script " + std::to_string(index), instruction.opcode,
                              std::vector<std::int32_t>(operands.begin(), operands.end())});
    }
  }
  ScriptBank_Destruct(&bank);
  return instructions;
}
