/*
 * Serialises a bank of 1000 scripts: first every script's word count, then the words of all the
 * scripts back to back in index order, so an empty script adds only its zero length.
 */
#include "datakit/script_bank_writer.h"

#include <fstream>

#include "datakit/byte_writer.h"

namespace datakit {

std::vector<std::uint8_t> EncodeScriptBank(const ScriptBankImage& bank) {
  ByteWriter out;
  for (const std::vector<std::int32_t>& script : bank.scripts) {
    out.I32(static_cast<std::int32_t>(script.size()));
  }
  for (const std::vector<std::int32_t>& script : bank.scripts) {
    for (const std::int32_t word : script) {
      out.I32(word);
    }
  }
  return out.Data();
}

bool WriteScriptBank(const std::filesystem::path& path, const ScriptBankImage& bank) {
  const std::vector<std::uint8_t> bytes = EncodeScriptBank(bank);
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  // The result is false if the file did not open or the write failed.
  return static_cast<bool>(stream);
}

}  // namespace datakit
