// GameScript.dat: GAME_SCRIPT_COUNT int32 lengths in BYTES, then the bytes of
// every script whose length is above 0, in number order.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/byte_reader.h"
#include "engine/game_script.h"
#include "engine/length_block.h"
#include "game/tables/table_file.h"
#include "game/tables/table_loaders.h"

namespace {

constexpr std::size_t kLengthBlockSize = GAME_SCRIPT_COUNT * sizeof(std::int32_t);

}  // namespace

bool LoadGameScript(std::string_view txtName) {
  FreeGameScripts();
  std::vector<std::uint8_t> bytes;
  // The length block names every script's bytes; nothing after them is read.
  const auto named = [](std::span<const std::uint8_t> start) {
    return NamedLengthBlockBytes(start, GAME_SCRIPT_COUNT, 1);
  };
  return ReadTableFile(txtName, named, bytes) && ParseGameScript(bytes);
}

bool ParseGameScript(std::span<const std::uint8_t> file) {
  FreeGameScripts();
  if (file.size() < kLengthBlockSize) {
    return false;
  }
  ByteReader lengths(file.first(kLengthBlockSize));
  std::size_t next = kLengthBlockSize;
  for (std::int32_t number = 0; number < GAME_SCRIPT_COUNT; ++number) {
    std::int32_t length = 0;
    lengths.ReadI32(length);
    if (length <= 0) {
      continue;
    }
    const auto size = static_cast<std::size_t>(length);
    if (size > file.size() - next) {
      return false;  // a truncated file: this script and the later ones stay empty
    }
    if (!GameScript_Set(number, file.subspan(next, size))) {
      return false;  // its memory could not be had: the later scripts stay empty
    }
    next += size;
  }
  return true;
}
