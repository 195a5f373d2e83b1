/*
 * Loads and holds compiled event-script banks. ScriptBank_Load reads the file through the length
 * block and hands the bytes to ScriptBank_Parse, which checks the lengths against the data before
 * touching the bank. ScriptBank_Script then serves one script's words.
 */
#include "game/script/script_bank.h"

#include "engine/byte_reader.h"
#include "engine/length_block.h"
#include "platform/allocation.h"
#include "platform/file.h"

bool ScriptBank_Parse(ScriptBank* bank, std::span<const std::uint8_t> bytes) {
  ByteReader reader(bytes);
  // All 1000 lengths must be present; a short header fails before the bank changes.
  std::array<std::int32_t, SCRIPT_BANK_SIZE> lengths{};
  for (std::int32_t& length : lengths) {
    if (!reader.ReadI32(length)) {
      return false;
    }
  }
  // Summed in 64 bits, with negatives counted as 0, so the total cannot overflow; for example,
  // lengths 3 and 5 need 8 words, 32 bytes after the header.
  std::uint64_t words = 0;
  for (const std::int32_t length : lengths) {
    words += length > 0 ? static_cast<std::uint64_t>(length) : 0;
  }
  // Dividing the remaining bytes instead of multiplying the words keeps the check free of
  // overflow; bytes beyond the scripts are allowed.
  if (words > reader.Remaining() / 4) {
    return false;
  }
  // Built in a local array and moved in only on success, so a failed allocation or a short file
  // leaves the bank as it was.
  std::array<std::vector<std::int32_t>, SCRIPT_BANK_SIZE> code;
  for (int i = 0; i < SCRIPT_BANK_SIZE; ++i) {
    if (lengths[i] > 0) {
      if (!plat::TryResize(code[i], static_cast<std::size_t>(lengths[i]))) {
        return false;
      }
      // Cannot run short, because the total was checked above.
      reader.ReadBytes(code[i].data(), code[i].size() * 4);
    }
  }
  bank->length = lengths;
  bank->code = std::move(code);
  return true;
}

void ScriptBank_Construct(ScriptBank* bank) {
  ScriptBank_Free(bank);
  bank->length.fill(0);
  bank->currentScript = 0;
  bank->pc = 0;
}

void ScriptBank_Destruct(ScriptBank* bank) {
  ScriptBank_Free(bank);
}

bool ScriptBank_Load(ScriptBank* bank, const char* fileName) {
  if (fileName == nullptr) {
    return false;
  }
  std::vector<std::uint8_t> bytes;
  // The length block names the words of every script; nothing after them is read.
  const auto named = [](std::span<const std::uint8_t> start) {
    return NamedLengthBlockBytes(start, SCRIPT_BANK_SIZE, sizeof(std::int32_t));
  };
  if (!plat::ReadNamedFile(fileName, named, bytes)) {
    return false;
  }
  return ScriptBank_Parse(bank, bytes);
}

void ScriptBank_Free(ScriptBank* bank) {
  for (std::vector<std::int32_t>& script : bank->code) {
    // Swapping with an empty vector releases the memory, not just the size.
    std::vector<std::int32_t>().swap(script);
  }
}

std::span<const std::int32_t> ScriptBank_Script(const ScriptBank* bank, std::int32_t index) {
  if (index < 0 || index >= SCRIPT_BANK_SIZE) {
    return {};
  }
  return bank->code[index];
}
