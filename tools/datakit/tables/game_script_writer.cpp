/*
 * Collects animation scripts by number in a map and writes GameScript.dat. The file holds a length
 * for every number below GAME_SCRIPT_COUNT, with 0 for numbers never set, followed by the stored
 * bytes in ascending number order. Setting a number again replaces its earlier script.
 */
#include "datakit/tables/game_script_writer.h"

#include "datakit/byte_writer.h"
#include "datakit/tables/table_writer.h"
#include "engine/game_script.h"

namespace datakit {

void GameScriptFile::SetWords(std::int32_t number, std::span<const std::int32_t> words) {
  ByteWriter writer;
  for (std::int32_t word : words) {
    writer.I32(word);
  }
  SetBytes(number, writer.Data());
}

void GameScriptFile::SetBytes(std::int32_t number, std::span<const std::uint8_t> bytes) {
  scripts_[number] = Script{static_cast<std::int32_t>(bytes.size()),
                            std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

void GameScriptFile::SetLength(std::int32_t number, std::int32_t length) {
  // Only a length is kept, so the length table can claim more bytes than the body holds.
  scripts_[number] = Script{length, {}};
}

std::vector<std::uint8_t> GameScriptFile::Bytes() const {
  ByteWriter writer;
  for (std::int32_t number = 0; number < GAME_SCRIPT_COUNT; ++number) {
    const auto found = scripts_.find(number);
    writer.I32(found == scripts_.end() ? 0 : found->second.length);
  }
  for (const auto& [number, script] : scripts_) {
    // Numbers outside the table get no length entry, so their bytes are dropped as well, which
    // keeps the lengths and the body in step.
    if (number < 0 || number >= GAME_SCRIPT_COUNT) {
      continue;
    }
    writer.Bytes(script.bytes.data(), script.bytes.size());
  }
  return writer.Data();
}

bool WriteGameScript(std::string_view gameFolder, const GameScriptFile& file) {
  return WriteTableFile(gameFolder, "GameScript", file.Bytes());
}

}  // namespace datakit
