#include "engine/game_script.h"

#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

// The words are copied as stored, little-endian.
static_assert(std::endian::native == std::endian::little);

std::array<GameScript, GAME_SCRIPT_COUNT> g_GameScript;

namespace {

bool IsScriptNumber(std::int32_t number) {
  return number >= 0 && number < GAME_SCRIPT_COUNT;
}

}  // namespace

const GameScript* GameScript_Get(std::int32_t number) {
  if (!IsScriptNumber(number) || g_GameScript[number].words == nullptr) {
    return nullptr;
  }
  return &g_GameScript[number];
}

std::int32_t GameScript_Word(const GameScript* script, std::int32_t index) {
  if (script == nullptr || index < 0 || index >= script->wordCount) {
    return 0;
  }
  return script->words[index];
}

bool GameScript_Set(std::int32_t number, std::span<const std::uint8_t> bytes) {
  if (!IsScriptNumber(number) ||
      bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    return false;
  }
  GameScript& script = g_GameScript[number];
  if (bytes.empty()) {
    script = GameScript{};
    return true;
  }
  const std::size_t wordCount = (bytes.size() + 3) / 4;
  std::unique_ptr<std::int32_t[]> words(new (std::nothrow) std::int32_t[wordCount]());  // zeroed
  if (!words) {
    return false;
  }
  std::memcpy(words.get(), bytes.data(), bytes.size());
  script.words = std::move(words);
  script.byteLength = static_cast<std::int32_t>(bytes.size());
  script.wordCount = static_cast<std::int32_t>(wordCount);
  return true;
}

void FreeGameScripts() {
  for (GameScript& script : g_GameScript) {
    script = GameScript{};
  }
}
