#pragma once
// One compiled event-script file: up to 1000 scripts of int32 words, with the
// script the interpreter was last entered with and the one program counter of
// the bank (whoever starts a script sets it to 0).
//
// File layout, little-endian, no header: int32 length[1000] (words of script
// i, 0 or less: absent), then the words of every present script in ascending
// order, back to back.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr int SCRIPT_BANK_SIZE = 1000;
inline constexpr int SCRIPT_BANK_HEADER_BYTES = SCRIPT_BANK_SIZE * 4;

struct ScriptBank {
  std::array<std::vector<std::int32_t>, SCRIPT_BANK_SIZE> code;  // empty: no such script
  std::array<std::int32_t, SCRIPT_BANK_SIZE> length{};           // words, as the file gave them
  std::int32_t currentScript = 0;
  std::int32_t pc = 0;
};

void ScriptBank_Construct(ScriptBank* bank);
void ScriptBank_Destruct(ScriptBank* bank);

// Reads the bank file. False, with every script absent, when the name is
// null, the file does not open, or the file is shorter than its lengths
// announce. Called once on a freshly constructed bank.
bool ScriptBank_Load(ScriptBank* bank, const char* fileName);
// The same for a file already read whole; nothing of the bank changes when it
// fails (also when the scripts' memory cannot be had).
bool ScriptBank_Parse(ScriptBank* bank, std::span<const std::uint8_t> bytes);

// Frees every script's words; the lengths stay.
void ScriptBank_Free(ScriptBank* bank);

// The words of script `index`: empty for an absent script, a freed one and a
// number outside 0..999.
std::span<const std::int32_t> ScriptBank_Script(const ScriptBank* bank, std::int32_t index);
